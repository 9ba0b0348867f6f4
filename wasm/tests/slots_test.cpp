// The interface's buffers, answers, request reading and per-thread slots.
#include <cstdint>
#include <string>

#include <boost/json.hpp>
#include <gtest/gtest.h>

#include "core_fixture.hpp"
#include "json/write.hpp"
#include "slots.hpp"

namespace vantamere::slots_test {

using namespace vantamere::testing;
namespace lib = vantamere::lib;

TEST(Answers, AValueIsWrittenCompactlyInItsKeyOrderAndMeasured) {
  boost::json::object o;
  o["b"] = 1;
  o["a"] = boost::json::array{true, nullptr};
  EXPECT_EQ(lib::text_out(boost::json::value(std::move(o))), 23);
  EXPECT_EQ(text(), R"({"b":1,"a":[true,null]})");

  // A failure goes to ERROR and leaves TEXT as it was.
  EXPECT_EQ(lib::text_out(sim::err("no such thing")), -1);
  EXPECT_EQ(error(), "no such thing");
  EXPECT_EQ(text(), R"({"b":1,"a":[true,null]})");
}

std::string nested(int levels) {
  return std::string(static_cast<std::size_t>(levels), '[') +
         std::string(static_cast<std::size_t>(levels), ']');
}

TEST(Requests, OneJsonValueWithOnlyWhitespaceAfterIt) {
  struct Case {
    std::string text;
    std::string fault;  // "" when accepted
  };
  const Case cases[] = {
      {"{} ", ""},
      {" \t\r\n{\"a\":[1,2]}\n\r\t ", ""},
      {nested(128), ""},
      {"{} x", "the request is not JSON: trailing characters at line 1 column 3"},
      {"{}\n\n  x", "the request is not JSON: trailing characters at line 3 column 2"},
      {"", "the request is not JSON: EOF while parsing a value at line 1 column 0"},
      {"{\"a\":", "the request is not JSON: EOF while parsing a value at line 1 column 5"},
      {"nul", "the request is not JSON: expected value at line 1 column 0"},
      {"{} {}", "the request is not JSON: trailing characters at line 1 column 3"},
      {"[1,]", "the request is not JSON: trailing comma at line 1 column 3"},
      {"\"\xff\"", "the request is not JSON: invalid unicode code point at line 1 column 3"},
      {nested(129), "the request is not JSON: recursion limit exceeded at line 1 column 129"},
  };
  for (const Case& c : cases) {
    auto v = lib::json_in(c.text);
    if (c.fault.empty())
      EXPECT_TRUE(v) << c.text << ": " << v.error().message;
    else
      EXPECT_EQ(v ? std::string("accepted") : v.error().message, c.fault) << c.text;
  }
  // Keys keep the order they were written in, and a key given twice its first place.
  auto v = lib::json_in(R"({"z":1,"a":2,"z":3})");
  ASSERT_TRUE(v);
  EXPECT_EQ(sim::json::to_text(*v), R"({"z":3,"a":2})");
}

TEST(Buffers, TheZeroLengthPlaceholderIsNeverFreedOrRead) {
  on_fresh_thread([] {
    std::uint8_t* none = core_alloc(0);
    ASSERT_NE(none, nullptr);
    EXPECT_EQ(core_alloc(0), none);
    // An empty request is no JSON, before and after a game is open; the sanitizers would
    // see a free of the placeholder.
    EXPECT_EQ(core_act(none, 0), -1);
    EXPECT_EQ(error(), "the request is not JSON: EOF while parsing a value at line 1 column 0");
    EXPECT_EQ(core_call(none, 0), -1);
    EXPECT_EQ(core_new(none, 0, 1, none, 0), 1);
    EXPECT_EQ(core_load(none, 0, none, 0), -1);
    EXPECT_EQ(open(), "");
    EXPECT_EQ(core_act(none, 0), -1);
    EXPECT_EQ(core_load(give(sample_bundle()), sample_bundle().size(), none, 0), -1);
  });
}

TEST(Slots, ErrorKeepsItsMessageThroughLaterSuccesses) {
  on_fresh_thread([] {
    EXPECT_EQ(core_save(), -1);
    EXPECT_EQ(error(), "no game is open");
    EXPECT_EQ(core_save_release(54), 15);
    EXPECT_EQ(open(), "");
    EXPECT_GT(core_save(), 0);
    EXPECT_EQ(error(), "no game is open");
  });
}

TEST(Slots, TheThreadCountIsAtLeastOneAndCarriesIntoLaterGames) {
  on_fresh_thread([] {
    EXPECT_EQ(core_threads(0), 1u);
    EXPECT_EQ(lib::THREADS, 1u);
    EXPECT_EQ(core_threads(3), 3u);
    ASSERT_EQ(open(), "");
    EXPECT_EQ(lib::PLAY->sim.derived.threads, 3u);
    // Into the open game at once, and again into the next one.
    EXPECT_EQ(core_threads(5), 5u);
    EXPECT_EQ(lib::PLAY->sim.derived.threads, 5u);
    ASSERT_EQ(open("null", 8), "");
    EXPECT_EQ(lib::PLAY->sim.derived.threads, 5u);
  });
  // Another thread starts at one thread.
  on_fresh_thread([] { EXPECT_EQ(lib::THREADS, 1u); });
}

TEST(SlotsDeathTest, ACallInsideACallStopsTheProcess) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_DEATH(
      {
        lib::Call outer;
        core_paused();
      },
      "called again while a call was running");
}

}  // namespace vantamere::slots_test
