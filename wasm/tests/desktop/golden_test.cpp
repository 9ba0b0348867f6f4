// A fixed script of requests over the sample era, replayed against two desktop cores, one
// with one worker thread and one with eight: the answer streams must be the same bytes,
// and the same as the answers checked in beside the script.
//
// The script (wasm/tests/data/desktop_script.jsonl) holds one request per line; lines
// starting with "//" are notes. The text "$bundle" as an argument stands for the sample
// era's bundle, and a member "payload": "$save" sends the payload of the latest "save"
// answer as the request's payload (the member itself is not sent).
//
// The expected answers (wasm/tests/data/desktop_answers.txt) hold, per answer, its JSON
// text on one line and then "payload <bytes> <FNV-1a 64 of the bytes>". When the game's
// answers change on purpose, write them anew and review the difference:
//
//   VANTAMERE_REGOLD=1 build/dev/desktop_tests --gtest_filter='DesktopGolden.*'
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <boost/json.hpp>
#include <fmt/format.h>

#include "core_process.hpp"
#include "desk.hpp"
#include "frames.hpp"
#include "json/read.hpp"
#include "json/write.hpp"

namespace desktop_golden_test {

using namespace desktop;
using Bytes = std::vector<std::uint8_t>;

std::string data_path(std::string_view name) {
  return sim::testing::source_dir() + "/wasm/tests/data/" + std::string(name);
}

struct Step {
  std::string json;
  bool with_save = false;
};

// Replaces every "$bundle" string in the value by the sample era's bundle.
void put_bundle(boost::json::value& v) {
  if (auto* s = v.if_string(); s && *s == "$bundle") {
    *s = desktop::testing::sample_bundle();
  } else if (auto* a = v.if_array()) {
    for (auto& e : *a) put_bundle(e);
  } else if (auto* o = v.if_object()) {
    for (auto& m : *o) put_bundle(m.value());
  }
}

std::vector<Step> script() {
  std::ifstream in(data_path("desktop_script.jsonl"));
  EXPECT_TRUE(in) << "no script";
  std::vector<Step> steps;
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line.starts_with("//")) continue;
    auto v = sim::json::parse(line);
    if (!v || !v->is_object()) {
      ADD_FAILURE() << "a script line that is not a JSON object: " << line;
      continue;
    }
    Step step;
    if (auto* p = v->as_object().if_contains("payload")) {
      EXPECT_EQ(*p, boost::json::value("$save")) << line;
      step.with_save = true;
      v->as_object().erase("payload");
    }
    put_bundle(*v);
    step.json = sim::json::to_text(*v);
    steps.push_back(std::move(step));
  }
  return steps;
}

std::uint64_t fnv1a(const Bytes& b) {
  std::uint64_t h = 0xcbf29ce484222325ull;
  for (std::uint8_t c : b) {
    h ^= c;
    h *= 0x100000001b3ull;
  }
  return h;
}

struct Played {
  Bytes stream;            // every answer frame, as the core wrote it
  std::string transcript;  // the answers as the checked-in file holds them
};

Played play(const std::vector<Step>& steps, std::uint32_t threads) {
  Played out;
  auto core = CoreProcess::start(desktop::testing::core_path());
  if (!core) {
    ADD_FAILURE() << core.error().message;
    return out;
  }
  auto set = core->ask(fmt::format(R"({{"method":"threads","args":[{}]}})", threads));
  EXPECT_TRUE(set && set->json == fmt::format(R"({{"value":{}}})", threads));
  Bytes saved;
  for (const Step& step : steps) {
    auto a = core->ask(step.json, step.with_save ? saved : Bytes{});
    if (!a) {
      ADD_FAILURE() << step.json.substr(0, 200) << ": " << a.error().message;
      break;
    }
    if (step.json.starts_with(R"({"method":"save")")) saved = a->payload;
    MemorySink sink;
    EXPECT_TRUE(write_answer(sink, a->json, a->payload));
    out.stream.insert(out.stream.end(), sink.bytes.begin(), sink.bytes.end());
    out.transcript += fmt::format("{}\npayload {} {:016x}\n", a->json, a->payload.size(), fnv1a(a->payload));
  }
  EXPECT_EQ(*core->finish(), 0);
  return out;
}

TEST(DesktopGolden, OneThreadAndEightGiveTheCheckedInAnswers) {
  const std::vector<Step> steps = script();
  ASSERT_FALSE(steps.empty());
  const Played one = play(steps, 1);
  const Played eight = play(steps, 8);
  EXPECT_TRUE(one.stream == eight.stream) << "the answers depend on the thread count";
  EXPECT_EQ(one.transcript, eight.transcript);

  const std::string path = data_path("desktop_answers.txt");
  if (const char* regold = std::getenv("VANTAMERE_REGOLD"); regold && *regold) {
    std::ofstream(path, std::ios::binary) << one.transcript;
    GTEST_SKIP() << "wrote " << path;
  }
  std::ifstream in(path, std::ios::binary);
  ASSERT_TRUE(in) << "no expected answers at " << path;
  std::stringstream expected;
  expected << in.rdbuf();
  // Line by line, so that a difference names the answer that changed.
  std::istringstream want(expected.str()), got(one.transcript);
  std::string w, g;
  for (int line = 1; std::getline(want, w); ++line) {
    ASSERT_TRUE(std::getline(got, g)) << "the answers end before line " << line;
    ASSERT_EQ(g, w) << "line " << line << " of " << path;
  }
  EXPECT_FALSE(std::getline(got, g)) << "more answers than expected: " << g.substr(0, 200);
}

}  // namespace desktop_golden_test
