// The shared library as a host outside the simulation sees it: loaded by name, every
// function found by its name, a whole game driven on the sample era's bundle file. The
// library's own objects are not linked in; only its header's types are used.
#include <dlfcn.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <boost/json.hpp>
#include <gtest/gtest.h>

#include "vantamere.h"

namespace host_test {

std::string env(const char* name) {
  const char* v = std::getenv(name);
  if (!v) ADD_FAILURE() << name << " is not set (CTest sets it)";
  return v ? v : "";
}

std::string file_text(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  EXPECT_TRUE(in) << path;
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<std::string> expected_names() {
  std::istringstream in(file_text(env("VANTAMERE_CORE_SYMBOLS")));
  std::vector<std::string> names;
  for (std::string line; std::getline(in, line);)
    if (!line.empty()) names.push_back(line);
  return names;
}

// The library, loaded once and never unloaded (its threads' slots must outlive it).
void* library() {
  static void* handle = [] {
    void* h = dlopen(env("VANTAMERE_CORE_LIB").c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!h) ADD_FAILURE() << dlerror();
    return h;
  }();
  return handle;
}

template <class F>
F* find(const char* name) {
  void* h = library();
  void* f = h ? dlsym(h, name) : nullptr;
  if (!f) ADD_FAILURE() << "no " << name;
  return reinterpret_cast<F*>(f);
}

// Every function, found by name.
struct Core {
#define VANTAMERE_FN(name) decltype(::name)* name = find<decltype(::name)>(#name);
  VANTAMERE_FN(core_alloc)
  VANTAMERE_FN(core_threads)
  VANTAMERE_FN(core_new)
  VANTAMERE_FN(core_load)
  VANTAMERE_FN(core_save)
  VANTAMERE_FN(core_save_release)
  VANTAMERE_FN(core_act)
  VANTAMERE_FN(core_call)
  VANTAMERE_FN(core_tick)
  VANTAMERE_FN(core_run)
  VANTAMERE_FN(core_paused)
  VANTAMERE_FN(core_clock)
  VANTAMERE_FN(core_take_log)
  VANTAMERE_FN(core_pass_events)
  VANTAMERE_FN(core_snapshot)
  VANTAMERE_FN(core_nums_len)
  VANTAMERE_FN(core_nums_ptr)
  VANTAMERE_FN(core_text_ptr)
  VANTAMERE_FN(core_text_len)
  VANTAMERE_FN(core_bytes_ptr)
  VANTAMERE_FN(core_bytes_len)
  VANTAMERE_FN(core_error_ptr)
  VANTAMERE_FN(core_error_len)
#undef VANTAMERE_FN

  std::uint8_t* give(const std::string& s) const {
    std::uint8_t* p = core_alloc(s.size());
    if (!s.empty()) std::memcpy(p, s.data(), s.size());
    return p;
  }
  std::string text(std::int32_t n) const {
    EXPECT_GE(n, 0) << error();
    if (n < 0) return {};
    EXPECT_EQ(static_cast<std::size_t>(n), core_text_len());
    return {reinterpret_cast<const char*>(core_text_ptr()), static_cast<std::size_t>(n)};
  }
  std::string bytes(std::int32_t n) const {
    EXPECT_GE(n, 0) << error();
    if (n < 0) return {};
    return {reinterpret_cast<const char*>(core_bytes_ptr()), static_cast<std::size_t>(n)};
  }
  std::string error() const {
    return {reinterpret_cast<const char*>(core_error_ptr()), core_error_len()};
  }
  std::int32_t open(const std::string& bundle, std::uint32_t seed, const std::string& options) const {
    return core_new(give(bundle), bundle.size(), seed, give(options), options.size());
  }
  std::int32_t act(const std::string& r) const { return core_act(give(r), r.size()); }
  std::int32_t call(const std::string& r) const { return core_call(give(r), r.size()); }
};

const std::string& bundle() {
  static const std::string b = file_text(env("VANTAMERE_ERA_BUNDLE"));
  return b;
}

TEST(Library, ExportsExactlyTheInterfacesNames) {
  const std::string command = "nm -D --defined-only '" + env("VANTAMERE_CORE_LIB") + "'";
  FILE* nm = popen(command.c_str(), "r");
  ASSERT_NE(nm, nullptr);
  std::vector<std::string> names;
  char line[512];
  while (std::fgets(line, sizeof line, nm)) {
    std::istringstream fields(line);
    std::string address, kind, name;
    if (fields >> address >> kind >> name) names.push_back(name);
  }
  ASSERT_EQ(pclose(nm), 0) << command;
  std::sort(names.begin(), names.end());
  const std::vector<std::string> want = expected_names();
  ASSERT_TRUE(std::is_sorted(want.begin(), want.end())) << "keep the names file sorted";
  EXPECT_EQ(names, want);
  for (const std::string& name : want) EXPECT_NE(dlsym(library(), name.c_str()), nullptr) << name;
}

TEST(Library, DrivesAWholeGame) {
  const Core c;
  ASSERT_NE(c.core_new, nullptr);
  EXPECT_EQ(c.core_clock(), 4294967295u);
  EXPECT_EQ(c.core_threads(2), 2u);
  ASSERT_EQ(c.open(bundle(), 17, R"({"historyMode":"bending"})"), 0) << c.error();

  // The snapshot and its seven arrays, read as a host outside the process would.
  const std::string snapshot = c.text(c.core_snapshot());
  EXPECT_TRUE(boost::json::parse(snapshot).is_object()) << snapshot;
  for (std::uint32_t i = 0; i < 7; ++i) {
    const std::size_t n = c.core_nums_len(i);
    std::vector<unsigned char> raw(n * 8);
    if (n) std::memcpy(raw.data(), c.core_nums_ptr(i), raw.size());
    EXPECT_EQ(raw.size(), n * 8);
  }
  EXPECT_EQ(c.core_nums_len(7), c.core_nums_len(6));

  const std::uint32_t start = c.core_clock();
  const std::int32_t counted = c.core_tick(4);
  EXPECT_GE(counted, 4);
  EXPECT_EQ(c.core_clock(), start + static_cast<std::uint32_t>(counted));
  EXPECT_EQ(c.core_run(2), 2);
  EXPECT_EQ(c.core_paused(), 0);
  EXPECT_GT(c.core_clock(), start + 4);

  // A named request and an order of the player's house, whose answer joins the journal.
  const std::string prices = c.text(c.call(R"({"m":"priceHistory","a":{"market":0,"good":"rice"}})"));
  EXPECT_TRUE(boost::json::parse(prices).is_array()) << prices;
  const std::string answer =
      c.text(c.act(R"({"order":{"type":"setSwitch","switch":"trade","auto":true}})"));
  ASSERT_FALSE(answer.empty());
  EXPECT_TRUE(boost::json::parse(answer).as_object().contains("ok")) << answer;
  const auto log = boost::json::parse(c.text(c.core_take_log()));
  ASSERT_TRUE(log.is_array());
  EXPECT_FALSE(log.as_array().empty());
  EXPECT_EQ(c.text(c.core_take_log()), "[]");
  c.core_pass_events(1);

  ASSERT_FALSE(c.bytes(c.core_save()).empty());

  // A saved game loaded (the run command's save: a new game's own save does not load while
  // the markets' opening leaves their grid empty), saved again to the same bytes, played on.
  const std::string saved = file_text(env("VANTAMERE_SAMPLE_SAVE"));
  ASSERT_FALSE(saved.empty());
  EXPECT_EQ(c.text(c.core_load(c.give(bundle()), bundle().size(), c.give(saved), saved.size())),
            R"({"version":65,"current":65})");
  const std::uint32_t clock = c.core_clock();
  EXPECT_TRUE(c.bytes(c.core_save()) == saved) << "the save bytes differ";
  const std::int32_t ticks = c.core_tick(1);
  EXPECT_GE(ticks, 1);
  EXPECT_EQ(c.core_clock(), clock + static_cast<std::uint32_t>(ticks));
  EXPECT_EQ(c.text(c.core_save_release(57)), R"("0.1.14")");
}

// Each way a buffer comes in, refused: the sanitizers' leak check at exit sees any buffer
// that a failing path forgot to free, and a double free at once.
TEST(Library, EveryRefusedInputIsFreedOnce) {
  std::thread([] {
    const Core c;
    const std::string junk = "{\"a\":";
    // No game yet.
    EXPECT_EQ(c.act("{}"), -1);
    EXPECT_EQ(c.call("{}"), -1);
    EXPECT_EQ(c.error(), "no game is open");
    EXPECT_EQ(c.act(junk), -1);
    EXPECT_EQ(c.open(bundle(), 1, junk), 1);
    EXPECT_EQ(c.error().rfind("the request is not JSON: ", 0), 0u) << c.error();
    EXPECT_EQ(c.open(junk, 1, "null"), 1);
    EXPECT_EQ(c.open(bundle(), 1, R"({"seat":"Atlantis"})"), 1);
    EXPECT_EQ(c.core_load(c.give(junk), junk.size(), c.give("save"), 4), -1);
    EXPECT_EQ(c.core_load(c.give(bundle()), bundle().size(), c.give("save"), 4), -1);
    // With a game open.
    ASSERT_EQ(c.open(bundle(), 1, "null"), 0) << c.error();
    EXPECT_EQ(c.act(junk), -1);
    EXPECT_EQ(c.call(junk), -1);
    EXPECT_EQ(c.act(R"({"house":"nobody"})"), -1);
    EXPECT_EQ(c.call(R"({"m":"nothing"})"), -1);
    // The 0-byte placeholder on every path, never freed.
    std::uint8_t* none = c.core_alloc(0);
    ASSERT_NE(none, nullptr);
    EXPECT_EQ(c.core_act(none, 0), -1);
    EXPECT_EQ(c.core_call(none, 0), -1);
    EXPECT_EQ(c.core_new(none, 0, 1, none, 0), 1);
    EXPECT_EQ(c.core_load(none, 0, none, 0), -1);
    EXPECT_EQ(c.core_new(c.give(bundle()), bundle().size(), 1, none, 0), 1);
    // Successes free theirs too.
    EXPECT_GT(c.act(R"({"order":{"type":"setSwitch","switch":"trade","auto":false}})"), 0);
    EXPECT_GT(c.call(R"({"m":"priceHistory","a":{"market":0,"good":"rice"}})"), 0);
  }).join();
}

}  // namespace host_test
