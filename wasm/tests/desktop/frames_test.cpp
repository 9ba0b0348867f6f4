// The desktop core's framing on bytes in memory: reading request frames, taking them
// apart, decoding methods and argument forms, and writing answers.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <vector>

#include <boost/json.hpp>

#include "frames.hpp"

namespace desktop_frames_test {

using namespace desktop;
using Bytes = std::vector<std::uint8_t>;

Bytes le32(std::uint32_t v) {
  return {static_cast<std::uint8_t>(v), static_cast<std::uint8_t>(v >> 8),
          static_cast<std::uint8_t>(v >> 16), static_cast<std::uint8_t>(v >> 24)};
}

Bytes cat(std::initializer_list<Bytes> parts) {
  Bytes out;
  for (const Bytes& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

Bytes text(std::string_view s) { return Bytes(s.begin(), s.end()); }

// A source that hands out at most one byte per read, as a slow pipe may.
class Trickle final : public Source {
 public:
  explicit Trickle(Bytes b) : bytes_(std::move(b)) {}
  sim::Result<std::size_t> read_some(std::span<std::uint8_t> out) override {
    if (at_ == bytes_.size() || out.empty()) return std::size_t{0};
    out[0] = bytes_[at_++];
    return std::size_t{1};
  }

 private:
  Bytes bytes_;
  std::size_t at_ = 0;
};

// A source of `n` zero bytes after a prefix, made as they are read.
class Zeros final : public Source {
 public:
  Zeros(Bytes prefix, std::size_t n) : prefix_(std::move(prefix)), left_(n) {}
  sim::Result<std::size_t> read_some(std::span<std::uint8_t> out) override {
    if (at_ < prefix_.size()) {
      const std::size_t k = std::min(out.size(), prefix_.size() - at_);
      std::memcpy(out.data(), prefix_.data() + at_, k);
      at_ += k;
      return k;
    }
    const std::size_t k = std::min(out.size(), left_);
    std::memset(out.data(), 0, k);
    left_ -= k;
    return k;
  }

 private:
  Bytes prefix_;
  std::size_t at_ = 0;
  std::size_t left_;
};

TEST(DesktopFrames, ReadsFramesAndStopsAtTheEndOrAFault) {
  struct Case {
    const char* name;
    Bytes input;
    std::vector<std::size_t> frames;  // body sizes read before the end
    std::string fault;                // empty: a clean end
  };
  const Case cases[] = {
      {"empty input", {}, {}, ""},
      {"one frame of N = 0", le32(0), {0}, ""},
      {"two frames", cat({le32(2), {7, 8}, le32(5), {1, 2, 3, 4, 5}}), {2, 5}, ""},
      {"cut inside a length", {1, 0}, {}, "the input ended inside a frame's length"},
      {"cut inside a body", cat({le32(9), {1, 2}}), {}, "the input ended inside a frame of 9 bytes"},
      {"cut after a frame", cat({le32(1), {1}, {3}}), {1}, "the input ended inside a frame's length"},
      {"N above the limit", le32(kMaxRequest + 1), {}, "desktop request is too large"},
      {"N far above", le32(0xFFFFFFFF), {}, "desktop request is too large"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (bool trickle : {false, true}) {
      MemorySource whole(c.input);
      Trickle slow(c.input);
      Source& in = trickle ? static_cast<Source&>(slow) : whole;
      std::vector<std::size_t> got;
      std::string fault;
      Bytes body;
      for (;;) {
        auto next = read_frame(in, body);
        if (!next) {
          fault = next.error().message;
          break;
        }
        if (*next == Next::End) break;
        got.push_back(body.size());
      }
      EXPECT_EQ(got, c.frames);
      EXPECT_EQ(fault, c.fault);
    }
  }
}

TEST(DesktopFrames, BodyBytesArriveIntact) {
  Bytes body;
  for (int i = 0; i < 200000; ++i) body.push_back(static_cast<std::uint8_t>(i * 7));
  Bytes input = cat({le32(static_cast<std::uint32_t>(body.size())), body});
  MemorySource in(input);
  Bytes got;
  ASSERT_EQ(*read_frame(in, got), Next::Frame);
  EXPECT_EQ(got, body);
}

// A frame may declare up to 2^28 bytes; one that declares the most but brings little
// costs only what it brought, and the limit itself is accepted.
TEST(DesktopFrames, AllocationFollowsTheBytesThatArrive) {
  Bytes body;
  const Bytes short_input = cat({le32(kMaxRequest), Bytes(100, 1)});
  MemorySource short_frame(short_input);
  EXPECT_FALSE(read_frame(short_frame, body));
  EXPECT_LT(body.capacity(), std::size_t{1} << 20);

  Zeros full(le32(kMaxRequest), kMaxRequest);
  auto next = read_frame(full, body);
  ASSERT_TRUE(next);
  EXPECT_EQ(*next, Next::Frame);
  EXPECT_EQ(body.size(), kMaxRequest);
}

TEST(DesktopFrames, SplitsJsonFromPayload) {
  struct Case {
    const char* name;
    Bytes body;
    std::string error;
    std::string json;
    Bytes payload;
  };
  const Case cases[] = {
      {"N = 0", {}, "missing request length", "", {}},
      {"N = 3", {1, 0, 0}, "missing request length", "", {}},
      {"N = 4, J = 1", le32(1), "invalid request length", "", {}},
      {"J beyond the frame", cat({le32(6), text("{}")}), "invalid request length", "", {}},
      {"J far beyond", cat({le32(0xFFFFFFFF), text("{}")}), "invalid request length", "", {}},
      {"N = 4, J = 0", le32(0), "", "", {}},
      {"JSON only", cat({le32(2), text("{}")}), "", "{}", {}},
      {"JSON and payload", cat({le32(2), text("{}"), {0, 9}}), "", "{}", {0, 9}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto r = split(c.body);
    if (!c.error.empty()) {
      ASSERT_FALSE(r);
      EXPECT_EQ(r.error().message, c.error);
      continue;
    }
    ASSERT_TRUE(r) << r.error().message;
    EXPECT_EQ(r->json, c.json);
    EXPECT_EQ(Bytes(r->payload.begin(), r->payload.end()), c.payload);
  }
}

TEST(DesktopFrames, MethodsAreKnownByTheirExactNames) {
  const char* names[] = {"new",        "load",     "save",       "saveVersion", "saveRelease",
                         "run",        "tick",     "act",        "call",        "clock",
                         "threads",    "takeLog",  "snapshot",   "passEvents",  "keepWorld",
                         "worldKey",   "worldBegin", "worldSeats", "worldRun",  "worldStop"};
  std::set<Method> seen;
  for (const char* n : names) {
    auto m = method_named(n);
    ASSERT_TRUE(m) << n;
    EXPECT_EQ(method_name(*m), n);
    seen.insert(*m);
  }
  EXPECT_EQ(seen.size(), 20u);
  for (const char* n : {"Run", "RUN", "", "ru", "runs", "new ", "saveversion", "worldrun",
                        "snapshots", "takelog", "keepworld"})
    EXPECT_FALSE(method_named(n)) << n;
}

TEST(DesktopFrames, DecodesTheRequestObject) {
  auto full = decode(R"({"method":"run","args":[3,"x"]})");
  ASSERT_TRUE(full);
  EXPECT_EQ(full->method, Method::Run);
  EXPECT_EQ(full->arg(0), boost::json::value(3u));
  EXPECT_EQ(full->arg(1), boost::json::value("x"));
  EXPECT_TRUE(full->arg(2).is_null());

  // Whatever is missing or of another type counts as null.
  for (const char* t : {R"({"method":"run","args":{"0":3}})", R"({"method":"run"})",
                        R"({"method":"run","args":null})"}) {
    auto d = decode(t);
    ASSERT_TRUE(d) << t;
    EXPECT_EQ(d->method, Method::Run);
    EXPECT_TRUE(d->arg(0).is_null()) << t;
  }
  for (const char* t : {R"([1])", R"("run")", R"({"method":5,"args":[]})", R"({"args":[]})",
                        R"({"method":"Run","args":[1]})"}) {
    auto d = decode(t);
    ASSERT_TRUE(d) << t;
    EXPECT_FALSE(d->method) << t;
  }
}

TEST(DesktopFrames, RequestTextThatIsNotJsonSaysWhereItFailed) {
  struct Case {
    const char* text;
    const char* message;
  };
  const Case cases[] = {
      {"", "EOF while parsing a value at line 1 column 0"},
      {"{} x", "trailing characters at line 1 column 3"},
      {"{\n  \"method\": }", "expected value at line 2 column 13"},
  };
  for (const Case& c : cases) {
    auto d = decode(c.text);
    ASSERT_FALSE(d) << c.text;
    EXPECT_EQ(d.error().message, c.message);
  }
  EXPECT_TRUE(decode("{} \n\t"));
  // Nesting is bounded, so a deep request is refused rather than recursed into.
  EXPECT_FALSE(decode(std::string(100000, '[')));
}

TEST(DesktopFrames, ArgumentForms) {
  struct Case {
    const char* json;
    bool is_u32;
    std::uint32_t u32;
    bool is_string;
    bool flag;
  };
  const Case cases[] = {
      {"0", true, 0, false, false},
      {"4294967295", true, 4294967295u, false, false},
      {"4294967296", false, 0, false, false},
      {"18446744073709551616", false, 0, false, false},
      {"-1", false, 0, false, false},
      {"-0", false, 0, false, false},
      {"1.0", false, 0, false, false},
      {"1e0", false, 0, false, false},
      {"\"2\"", false, 0, true, false},
      {"null", false, 0, false, false},
      {"true", false, 0, false, true},
      {"false", false, 0, false, false},
      {"1", true, 1, false, false},
      {"[]", false, 0, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    auto d = decode(std::string("[") + c.json + "]");
    ASSERT_TRUE(d);
    const boost::json::value& arg = d->request.as_array()[0];
    auto u = u32_arg(arg);
    EXPECT_EQ(bool(u), c.is_u32);
    if (u) EXPECT_EQ(*u, c.u32);
    else EXPECT_EQ(u.error().message, "expected a u32 argument");
    auto s = string_arg(arg);
    EXPECT_EQ(bool(s), c.is_string);
    if (!s) {
      EXPECT_EQ(s.error().message, "expected a string argument");
    }
    EXPECT_EQ(flag_arg(arg), c.flag);
  }
  auto d = decode(R"([{"b":1,"a":[true,null,1.5]}])");
  ASSERT_TRUE(d);
  EXPECT_EQ(json_arg(d->request.as_array()[0]), R"({"b":1,"a":[true,null,1.5]})");
  EXPECT_EQ(json_arg(boost::json::value()), "null");
}

TEST(DesktopFrames, AnswerTexts) {
  std::string out;
  boost::json::object o;
  o["b"] = 1;
  o["a"] = 30.0;
  answer_json(Answer::of(o), out);
  EXPECT_EQ(out, R"({"value":{"b":1,"a":30.0}})");
  answer_json(Answer::of(nullptr), out);
  EXPECT_EQ(out, R"({"value":null})");
  answer_json(Answer::raw(R"({"x":[1,2]})"), out);
  EXPECT_EQ(out, R"({"value":{"x":[1,2]}})");
  answer_json(Answer::error("bad \"thing\"\n"), out);
  EXPECT_EQ(out, R"({"error":"bad \"thing\"\n"})");
}

TEST(DesktopFrames, AnswerFramesRoundTrip) {
  MemorySink sink;
  const Bytes payload = {1, 2, 3};
  ASSERT_TRUE(write_answer(sink, R"({"value":null})", payload));
  ASSERT_TRUE(write_answer(sink, R"({"value":1})", {}));
  EXPECT_EQ(Bytes(sink.bytes.begin(), sink.bytes.begin() + 8), cat({le32(4 + 14 + 3), le32(14)}));

  MemorySource in(sink.bytes);
  AnswerFrame a;
  ASSERT_EQ(*read_answer(in, a), Next::Frame);
  EXPECT_EQ(a.json, R"({"value":null})");
  EXPECT_EQ(a.payload, payload);
  ASSERT_EQ(*read_answer(in, a), Next::Frame);
  EXPECT_EQ(a.json, R"({"value":1})");
  EXPECT_TRUE(a.payload.empty());
  EXPECT_EQ(*read_answer(in, a), Next::End);

  // A request frame made here reads back as the same JSON and payload.
  const Bytes frame = request_frame(R"({"method":"load"})", payload);
  MemorySource req(frame);
  Bytes body;
  ASSERT_EQ(*read_frame(req, body), Next::Frame);
  auto r = split(body);
  ASSERT_TRUE(r);
  EXPECT_EQ(r->json, R"({"method":"load"})");
  EXPECT_EQ(Bytes(r->payload.begin(), r->payload.end()), payload);
}

}  // namespace desktop_frames_test
