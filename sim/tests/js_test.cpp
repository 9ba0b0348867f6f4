#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include <boost/json.hpp>

#include "ids.hpp"
#include "js.hpp"
#include "source_dir.hpp"

namespace t_js {

constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

TEST(JsRoundWen, HalvesAwayFromZeroThroughTheFraction) {
  struct Case {
    double x;
    std::int64_t want;
  } cases[] = {
      {2.5, 3},
      {-2.5, -3},  // the engine's Math.round gives -2
      {0.5, 1},
      {-0.5, -1},
      {1.4999999999999998, 1},
      {0.49999999999999994, 0},  // floor(x + 0.5) gives 1
      {-0.49999999999999994, 0},
      {-0.0, 0},
      {4503599627370495.5, 4503599627370496},
      {9007199254740993.0, 9007199254740992},  // already whole
      {-123456.5, -123457},
      {kNaN, 0},
      {1e19, kMax},
      {9223372036854775808.0, kMax},
      {kInf, kMax},
      {-9223372036854775808.0, kMin},
      {-1e19, kMin},
      {-kInf, kMin},
  };
  for (const auto& c : cases) EXPECT_EQ(sim::js::round_wen(c.x), c.want) << c.x;
}

TEST(JsRoundWen, QuantityRoundsTheSameWayAfterScaling) {
  struct Case {
    double units;
    sim::ids::Qty want;
  } cases[] = {
      {1.0, 1000000}, {0.0000025, 3},  {-0.0000025, -3},   {0.00000025, 0}, {-0.0000005, -1},
      {kNaN, 0},      {kInf, kMax},    {1e13, kMax},       {-kInf, kMin},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(sim::ids::qty(c.units), c.want) << c.units;
    EXPECT_EQ(sim::js::round_wen(c.units * 1'000'000.0), c.want) << c.units;
  }
  // A product just below one half.
  const double below = std::nextafter(5e-7, 0.0);
  ASSERT_LT(below * 1'000'000.0, 0.5);
  EXPECT_EQ(sim::ids::qty(below), 0);
  EXPECT_EQ(sim::ids::qty(-below), 0);
  // Many amounts with halves and near-halves in millionths.
  std::uint64_t s = 0x9E3779B97F4A7C15u;
  for (int i = 0; i < 20000; i++) {
    s = s * 6364136223846793005u + 1442695040888963407u;
    const double whole = static_cast<double>(static_cast<std::int64_t>(s >> 34)) - 8e8;
    const double x = (whole + (i % 4) * 0.25 + (i % 3 - 1) * 1e-12) / 1'000'000.0;
    ASSERT_EQ(sim::ids::qty(x), sim::js::round_wen(x * 1'000'000.0)) << x;
  }
}

int sign(std::strong_ordering o) { return o < 0 ? -1 : o > 0 ? 1 : 0; }

TEST(JsCmpUtf16, OrdersByCodeUnits) {
  struct Case {
    const char* a;
    const char* b;
    int want;
  } cases[] = {
      {"a", "ab", -1},
      {"ab", "a", 1},
      {"abc", "abc", 0},
      {"", "", 0},
      {"", "\x01", -1},
      {"", "a", -1},
      {"B", "a", -1},
      {"\xF0\x9F\x98\x80", "\xEF\xBD\x9E", -1},  // U+1F600 (a surrogate pair) before U+FF5E
      {"x\xF0\x9F\x98\x80", "x\xEE\x80\x80", -1},  // U+1F600 before U+E000 after a shared prefix
      {"\xED\x9F\xBF", "\xF0\x90\x80\x80", -1},  // U+D7FF before U+10000
      {"\xF0\x9F\x98\x80", "\xF0\x9F\x98\x81", -1},  // pairs differing in the low surrogate
      {"\xC3\xA9", "\xC3\xA9t\xC3\xA9", -1},
      {"\xC3\xA9", "e\xCC\x81", 1},  // no normalisation: U+00E9 after U+0065
      {"\xE6\x97\xA5", "\xC3\xBF", 1},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(sign(sim::js::cmp_utf16(c.a, c.b)), c.want) << c.a << " vs " << c.b;
    EXPECT_EQ(sign(sim::js::cmp_utf16(c.b, c.a)), -c.want) << c.b << " vs " << c.a;
  }
}

TEST(JsCmpUtf16, MalformedBytesCountAsReplacementCharacter) {
  // A stray continuation byte and a truncated sequence both read as U+FFFD.
  EXPECT_EQ(sign(sim::js::cmp_utf16("a\x80", "a\xEF\xBF\xBD")), 0);
  EXPECT_EQ(sign(sim::js::cmp_utf16("a\xE6\x97", "a\xEF\xBF\xBD\xEF\xBF\xBD")), 0);
  EXPECT_EQ(sign(sim::js::cmp_utf16("\xF0\x9F\x98\x80", "\xF0\x9F")), -1);
}

boost::json::object keys_object(const std::vector<std::string>& keys) {
  boost::json::object o;
  std::int64_t i = 0;
  for (const auto& k : keys) o[k] = i++;
  return o;
}

std::vector<std::string> walk(const boost::json::object& o) {
  std::vector<std::string> out;
  for (const auto* kv : sim::js::js_keys(o)) {
    // The entry is the object's own, value included.
    EXPECT_EQ(&o.at(kv->key()), &kv->value());
    out.emplace_back(kv->key());
  }
  return out;
}

TEST(JsKeys, IndexesAscendingThenInsertionOrder) {
  using V = std::vector<std::string>;
  EXPECT_EQ(walk(keys_object({"b", "10", "a", "2", "01", "4294967295"})), (V{"2", "10", "b", "a", "01", "4294967295"}));
  EXPECT_EQ(walk(keys_object({"10", "2", "a"})), (V{"2", "10", "a"}));
  EXPECT_EQ(walk(keys_object({"z", "y", "x"})), (V{"z", "y", "x"}));
  EXPECT_EQ(walk(keys_object({})), V{});
  EXPECT_EQ(walk(keys_object({"4294967296", "4294967294", "0", "", "007", "+7", "-1", "1.0", "7"})),
            (V{"0", "7", "4294967294", "4294967296", "", "007", "+7", "-1", "1.0"}));
  EXPECT_EQ(walk(keys_object({"99999999999", "3", "\xD9\xA1", "1"})), (V{"1", "3", "99999999999", "\xD9\xA1"}));
}

std::string read_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// Reference order from the engine itself, generated by tools/mathref.js.
class JsOrderReference : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::string text = read_file(sim::testing::source_dir() + "/sim/tests/data/js_order.json");
    ASSERT_FALSE(text.empty());
    ref_ = boost::json::parse(text).as_object();
  }
  boost::json::object ref_;
};

TEST_F(JsOrderReference, StringComparisonMatchesTheEngine) {
  std::vector<std::string> strings;
  for (const auto& s : ref_.at("strings").as_array()) strings.emplace_back(s.as_string());
  ASSERT_GE(strings.size(), 100u);
  const auto& cmp = ref_.at("cmp").as_string();
  std::size_t k = 0;
  int bad = 0;
  for (std::size_t i = 0; i < strings.size(); i++) {
    for (std::size_t j = i + 1; j < strings.size(); j++, k++) {
      ASSERT_LT(k, cmp.size());
      const int want = cmp[k] == '<' ? -1 : cmp[k] == '=' ? 0 : 1;
      if (sign(sim::js::cmp_utf16(strings[i], strings[j])) != want && ++bad <= 10)
        ADD_FAILURE() << "pair " << i << ", " << j << ": engine says " << cmp[k];
    }
  }
  EXPECT_EQ(k, cmp.size());
  EXPECT_EQ(bad, 0);

  std::vector<std::size_t> order(strings.size());
  for (std::size_t i = 0; i < order.size(); i++) order[i] = i;
  std::stable_sort(order.begin(), order.end(),
                   [&](std::size_t a, std::size_t b) { return sim::js::cmp_utf16(strings[a], strings[b]) < 0; });
  std::vector<std::size_t> want;
  for (const auto& v : ref_.at("sorted").as_array()) want.push_back(static_cast<std::size_t>(v.as_int64()));
  EXPECT_EQ(order, want);
}

TEST_F(JsOrderReference, KeyOrderMatchesTheEngine) {
  const auto& objects = ref_.at("objects").as_array();
  ASSERT_GE(objects.size(), 50u);
  for (const auto& entry : objects) {
    std::vector<std::string> insert, want;
    for (const auto& k : entry.at("insert").as_array()) insert.emplace_back(k.as_string());
    for (const auto& k : entry.at("keys").as_array()) want.emplace_back(k.as_string());
    EXPECT_EQ(walk(keys_object(insert)), want) << boost::json::serialize(entry.at("insert"));
  }
}

}  // namespace t_js