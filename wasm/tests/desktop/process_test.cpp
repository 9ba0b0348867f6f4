// The desktop core as its user interface meets it: the built program started with pipes,
// spoken to in frames.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <boost/json.hpp>

#include "core_process.hpp"
#include "desk.hpp"
#include "frames.hpp"
#include "boundary/game.hpp"
#include "day/carry.hpp"
#include "json/read.hpp"
#include "save.hpp"
#include "../../../sim/tests/boundary/played_game.hpp"
#include "../../../sim/tests/sample_world.hpp"

namespace desktop_process_test {

using namespace desktop;
using desktop::testing::core_path;
using desktop::testing::new_game;
using desktop::testing::request;
using Bytes = std::vector<std::uint8_t>;

Bytes le32(std::uint32_t v) {
  return {static_cast<std::uint8_t>(v), static_cast<std::uint8_t>(v >> 8),
          static_cast<std::uint8_t>(v >> 16), static_cast<std::uint8_t>(v >> 24)};
}

Bytes frame(std::string_view json) { return request_frame(json); }

Bytes cat(std::initializer_list<Bytes> parts) {
  Bytes out;
  for (const Bytes& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

// The JSON texts of the answer frames in `out`; a test failure if they do not take it up
// exactly or carry a payload.
std::vector<std::string> answers(const Bytes& out) {
  MemorySource in(out);
  std::vector<std::string> texts;
  for (;;) {
    AnswerFrame a;
    auto next = read_answer(in, a);
    if (!next) {
      ADD_FAILURE() << next.error().message;
      break;
    }
    if (*next == Next::End) break;
    EXPECT_TRUE(a.payload.empty()) << a.json;
    texts.push_back(a.json);
  }
  return texts;
}

TEST(DesktopProcess, FramesAndTheEndsOfInput) {
  struct Case {
    const char* name;
    Bytes input;
    int status;
    std::vector<std::string> answers;
    std::string err;  // what standard error starts with; empty: nothing on it
  };
  const std::string version = R"({"value":65})";
  const Bytes save_version = frame(R"({"method":"saveVersion"})");
  const Case cases[] = {
      {"empty input", {}, 0, {}, ""},
      {"N = 0", le32(0), 0, {R"({"error":"missing request length"})"}, ""},
      {"N below 4", cat({le32(3), {1, 2, 3}}), 0, {R"({"error":"missing request length"})"}, ""},
      {"N = 4, J = 1", cat({le32(4), le32(1)}), 0, {R"({"error":"invalid request length"})"}, ""},
      {"J beyond N", cat({le32(6), le32(3), {'{', '}'}}), 0,
       {R"({"error":"invalid request length"})"}, ""},
      {"the stream goes on after a bad frame", cat({le32(0), save_version}), 0,
       {R"({"error":"missing request length"})", version}, ""},
      {"not JSON", frame("{\"method\":"), 0,
       {R"({"error":"EOF while parsing a value at line 1 column 10"})"}, ""},
      {"N above 2^28", cat({le32(0x10000001), Bytes(16, 0)}), 1, {},
       "Error: desktop request is too large\n"},
      {"answers before N above 2^28 stay", cat({save_version, le32(0xFFFFFFFF)}), 1, {version},
       "Error: desktop request is too large\n"},
      {"cut inside a length", {5, 0}, 1, {}, "Error: "},
      {"cut inside a frame", cat({le32(40), le32(2), {'{', '}'}}), 1, {}, "Error: "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto done = run_once(core_path(), c.input);
    ASSERT_TRUE(done) << done.error().message;
    EXPECT_EQ(done->status, c.status);
    EXPECT_EQ(answers(done->out), c.answers);
    if (c.err.empty()) {
      EXPECT_EQ(done->err, "");
    } else {
      EXPECT_EQ(done->err.substr(0, c.err.size()), c.err);
      EXPECT_EQ(done->err.back(), '\n');
      EXPECT_EQ(std::count(done->err.begin(), done->err.end(), '\n'), 1) << done->err;
    }
  }
}

// Every method's argument forms, and the methods' answers when no game is open. One
// process serves the whole table, as a user interface's session would.
TEST(DesktopProcess, ArgumentFormsAndAnswersWithoutAGame) {
  struct Case {
    std::string request;
    std::string answer;
  };
  const std::string no_game = R"({"error":"no game is open"})";
  const std::string u32 = R"({"error":"expected a u32 argument"})";
  const std::string str = R"({"error":"expected a string argument"})";
  const std::string unknown = R"({"error":"unknown desktop request"})";
  const Case cases[] = {
      {R"({"method":"saveVersion"})", R"({"value":65})"},
      {R"({"method":"clock","args":[]})", R"({"value":4294967295})"},
      {R"({"method":"threads","args":[20]})", R"({"value":8})"},
      {R"({"method":"threads","args":[0]})", R"({"value":1})"},
      {R"({"method":"threads","args":[3]})", R"({"value":3})"},
      {R"({"method":"threads","args":["2"]})", u32},
      {R"({"method":"threads","args":[4294967296]})", u32},
      {R"({"method":"threads"})", u32},
      {R"({"method":"Run","args":[1]})", unknown},
      {R"({"method":5,"args":[1]})", unknown},
      {R"({"args":[1]})", unknown},
      {R"(["run",1])", unknown},
      {R"({"method":"new","args":[5,5]})", str},
      {R"({"method":"new","args":["{}",-1]})", u32},
      {R"({"method":"new","args":["{}",1.0]})", u32},
      {R"({"method":"new","args":["{}"]})", u32},
      {R"({"method":"load","args":[]})", str},
      {R"({"method":"saveRelease","args":[54]})", R"({"value":"0.1.4–0.1.9"})"},
      {R"({"method":"saveRelease","args":[65]})", R"({"value":null})"},
      {R"({"method":"saveRelease","args":[-54]})", u32},
      {R"({"method":"run","args":[1e0]})", u32},
      {R"({"method":"run","args":[1]})", no_game},
      {R"({"method":"tick","args":[null]})", u32},
      {R"({"method":"tick","args":[1]})", no_game},
      {R"({"method":"save"})", no_game},
      {R"({"method":"snapshot"})", no_game},
      {R"({"method":"act","args":[{"order":null}]})", no_game},
      {R"({"method":"act"})", no_game},
      {R"({"method":"call","args":[{"m":"status"}]})", no_game},
      {R"({"method":"takeLog","args":[]})", no_game},
      {R"({"method":"passEvents","args":[1]})", R"({"value":null})"},
      {R"({"method":"passEvents","args":[true]})", R"({"value":null})"},
      {R"({"method":"keepWorld","args":[1]})", str},
      {R"({"method":"worldKey","args":[null,{}]})", str},
      {R"({"method":"worldBegin","args":[]})", str},
      {R"({"method":"worldSeats","args":[[]]})", str},
      {R"({"method":"worldRun","args":["1"]})", u32},
      {R"({"method":"worldStop"})", R"({"value":null})"},
  };
  auto core = CoreProcess::start(core_path());
  ASSERT_TRUE(core) << core.error().message;
  for (const Case& c : cases) {
    auto a = core->ask(c.request);
    ASSERT_TRUE(a) << c.request << ": " << a.error().message;
    EXPECT_EQ(a->json, c.answer) << c.request;
    EXPECT_TRUE(a->payload.empty()) << c.request;
  }
  // An interface call that fails answers its message: a bundle that is not an era.
  auto bad = core->ask(request("new", {"not an era", 1, nullptr}));
  ASSERT_TRUE(bad);
  EXPECT_EQ(bad->json.rfind(R"({"error":")", 0), 0u) << bad->json;
  EXPECT_EQ(*core->finish(), 0);
}

boost::json::value value_of(const AnswerFrame& a) {
  auto v = sim::json::parse(a.json);
  EXPECT_TRUE(v) << a.json;
  if (!v || !v->is_object() || !v->as_object().contains("value")) {
    ADD_FAILURE() << "not a value answer: " << a.json.substr(0, 300);
    return nullptr;
  }
  return v->as_object().at("value");
}

boost::json::value bundle() { return boost::json::string(desktop::testing::sample_bundle()); }

TEST(DesktopProcess, PlaysSavesAndLoadsAGame) {
  auto started = CoreProcess::start(core_path());
  ASSERT_TRUE(started) << started.error().message;
  CoreProcess& core = *started;
  auto ask = [&](const std::string& req, const Bytes& payload = {}) {
    auto a = core.ask(req, payload);
    if (!a) {
      ADD_FAILURE() << a.error().message;
      return AnswerFrame{};
    }
    return *a;
  };

  ASSERT_EQ(ask(new_game()).json, R"({"value":null})");
  const boost::json::value clock = value_of(ask(request("clock")));
  ASSERT_TRUE(clock.is_number());

  // The snapshot: its text, the seven arrays' counts, and their elements as the payload.
  const AnswerFrame snap = ask(request("snapshot"));
  const boost::json::value s = value_of(snap);
  ASSERT_TRUE(s.is_object());
  EXPECT_TRUE(s.as_object().at("json").is_object());
  const boost::json::array& sizes = s.as_object().at("sizes").as_array();
  ASSERT_EQ(sizes.size(), 7u);
  std::uint64_t count = 0;
  for (const auto& n : sizes) count += n.as_uint64();
  EXPECT_EQ(snap.payload.size(), count * 8);
  // A second snapshot with no step between gives the same bytes.
  const AnswerFrame again = ask(request("snapshot"));
  EXPECT_EQ(again.json, snap.json);
  EXPECT_EQ(again.payload, snap.payload);

  // A day run: what was run, the paused flag and the clock the "clock" method reads.
  const boost::json::value ran = value_of(ask(request("run", {1})));
  ASSERT_TRUE(ran.is_object()) << ran;
  const auto& r = ran.as_object();
  ASSERT_EQ(r.size(), 3u);
  EXPECT_EQ(r.begin()[0].key(), "ran");
  EXPECT_EQ(r.begin()[1].key(), "pause");
  EXPECT_EQ(r.begin()[2].key(), "clock");
  EXPECT_TRUE(r.at("pause").is_bool());
  EXPECT_EQ(r.at("clock"), value_of(ask(request("clock"))));
  const boost::json::value ticked = value_of(ask(request("tick", {3})));
  ASSERT_TRUE(ticked.is_object());
  EXPECT_EQ(ticked.as_object().at("clock"), value_of(ask(request("clock"))));

  // Save: the file is the payload, and "load" answers for it what the game's own loader
  // says of those bytes; a load that fails leaves the game as it was.
  const AnswerFrame saved = ask(request("save"));
  EXPECT_EQ(saved.json, R"({"value":null})");
  ASSERT_GT(saved.payload.size(), 9u);
  EXPECT_EQ(std::string(saved.payload.begin(), saved.payload.begin() + 9), "vantamere");
  const boost::json::value before = value_of(ask(request("clock")));
  const auto in_process = sim::boundary::Game::load(sim::testing::sample_era(), saved.payload);
  const AnswerFrame own = ask(request("load", {bundle()}), saved.payload);
  if (in_process) {
    EXPECT_EQ(own.json, R"({"value":{"version":65,"current":65}})");
  } else {
    std::string expected;
    answer_json(Answer::error(in_process.error().message), expected);
    EXPECT_EQ(own.json, expected);
  }
  EXPECT_EQ(value_of(ask(request("clock"))), before);

  // A save file made here, of a game whose seat market is stocked, is taken back by the
  // core, which then saves the same bytes.
  sim::boundary::Game stocked = sim::boundary::played::stocked_game(7);
  ASSERT_TRUE(stocked.run(2, true));
  auto file = sim::save::saved(stocked.sim.state,
                               sim::day::carry::take(stocked.sim.state, stocked.sim.derived));
  ASSERT_TRUE(file) << file.error().message;
  EXPECT_EQ(ask(request("load", {bundle()}), *file).json,
            R"({"value":{"version":65,"current":65}})");
  const std::uint32_t clock_then = static_cast<std::uint32_t>(
      stocked.sim.state.day * 12 + stocked.sim.state.hour);
  EXPECT_EQ(value_of(ask(request("clock"))), boost::json::value(clock_then));
  EXPECT_EQ(ask(request("save")).payload, *file);

  // A load whose payload is cut short answers an error and leaves the game open.
  Bytes broken = *file;
  broken.resize(broken.size() / 2);
  const AnswerFrame refused = ask(request("load", {bundle()}), broken);
  EXPECT_EQ(refused.json.rfind(R"({"error":)", 0), 0u) << refused.json;
  EXPECT_EQ(value_of(ask(request("clock"))), boost::json::value(clock_then));
  EXPECT_EQ(ask(request("save")).payload, *file);

  // Orders and requests answer the interface's text as it stands; the journal is taken
  // once.
  const boost::json::value acted = value_of(ask(request(
      "act", {boost::json::object{{"order", boost::json::object{{"type", "buy"}, {"target", "convoy"},
                                                                {"convoy", "player-c1"}, {"market", 4},
                                                                {"good", "rice"}, {"qty", 5},
                                                                {"maxPrice", 1000}}}}})));
  ASSERT_TRUE(acted.is_object()) << acted;
  EXPECT_TRUE(acted.as_object().at("ok").is_bool());
  EXPECT_EQ(acted.as_object().at("order").as_object().at("type"), "buy");
  EXPECT_EQ(ask(request("act", {nullptr})).json.rfind(R"({"error":)", 0), 0u);
  const boost::json::value mode = value_of(ask(request("call", {boost::json::object{{"m", "rollOnLoad"}}})));
  EXPECT_EQ(mode.as_object().at("saveMode"), "ordinary");
  const AnswerFrame unknown_call = ask(request("call", {boost::json::object{{"m", "noSuchRequest"}}}));
  EXPECT_EQ(unknown_call.json.rfind(R"({"error":)", 0), 0u) << unknown_call.json;
  const boost::json::value log = value_of(ask(request("takeLog")));
  ASSERT_TRUE(log.is_array());
  EXPECT_FALSE(log.as_array().empty());
  EXPECT_EQ(ask(request("takeLog")).json, R"({"value":[]})");
  EXPECT_EQ(*core.finish(), 0);
}

}  // namespace desktop_process_test

namespace desktop_process_test {

// A host that goes away: the core's next answer cannot be written, and it ends with its
// diagnostic and status 1 rather than being killed by the broken pipe.
TEST(DesktopProcess, EndsWithAnErrorWhenItsAnswersCannotBeWritten) {
  auto core = CoreProcess::start(core_path());
  ASSERT_TRUE(core) << core.error().message;
  core->close_answers();
  ASSERT_TRUE(core->send(frame(R"({"method":"saveVersion"})")));
  auto status = core->finish();
  ASSERT_TRUE(status) << status.error().message;
  EXPECT_EQ(*status, 1);
}

}  // namespace desktop_process_test
