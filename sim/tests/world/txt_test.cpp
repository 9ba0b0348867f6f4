#include <gtest/gtest.h>

#include <boost/json.hpp>

#include "json/read.hpp"
#include "world/txt.hpp"

namespace t_world_txt {

using sim::world::Txt;
using sim::world::Window;

template <class T>
std::string outcome(std::string_view json) {
  auto r = sim::json::from_value<T>(boost::json::parse(json));
  return r ? std::string("ok") : r.error().message;
}

TEST(Txt, ReadsTheObjectAndTheArrayForm) {
  auto a = sim::json::from_value<Txt>(boost::json::parse(R"({"en": "copper", "zh": "铜", "x": 5})"));
  ASSERT_TRUE(a);
  EXPECT_EQ(*a, (Txt{"铜", "copper"}));
  auto b = sim::json::from_value<Txt>(boost::json::parse(R"(["铜", "copper"])"));
  ASSERT_TRUE(b);
  EXPECT_EQ(*b, *a);
  // The text reader sees a key given twice.
  EXPECT_EQ(sim::json::from_text<Txt>(R"({"zh": "a", "zh": "b", "en": "c"})").error().message,
            "duplicate field `zh` at line 1 column 17");

  struct Case {
    const char* json;
    const char* message;
  } cases[] = {
      {"{}", "missing field `zh`"},
      {R"({"zh": "a"})", "missing field `en`"},
      {R"({"en": "a"})", "missing field `zh`"},
      {R"({"zh": 1, "en": "a"})", "invalid type: integer `1`, expected a string"},
      {R"([1])", "invalid type: integer `1`, expected a string"},
      {"[]", "invalid length 0, expected struct Txt with 2 elements"},
      {R"(["a"])", "invalid length 1, expected struct Txt with 2 elements"},
      {R"(["a", null])", "invalid type: null, expected a string"},
      {R"(["a", "b", "c"])", "invalid length 3, expected fewer elements in array"},
      {"null", "invalid type: null, expected struct Txt"},
      {R"("a")", "invalid type: string \"a\", expected struct Txt"},
  };
  for (const auto& c : cases) EXPECT_EQ(outcome<Txt>(c.json), c.message) << c.json;
}

TEST(Window, OneOrTwoRanges) {
  auto one = sim::json::from_value<Window>(boost::json::parse("[3, 5]"));
  ASSERT_TRUE(one);
  EXPECT_EQ(*one, (Window{{3, 5}, std::nullopt}));
  auto listed = sim::json::from_value<Window>(boost::json::parse("[[3, 5.5]]"));
  ASSERT_TRUE(listed);
  EXPECT_EQ(*listed, (Window{{3, 5.5}, std::nullopt}));
  auto two = sim::json::from_value<Window>(boost::json::parse("[[10, 12], [1, 2]]"));
  ASSERT_TRUE(two);
  EXPECT_EQ(*two, (Window{{10, 12}, std::array<double, 2>{1, 2}}));

  const char* untagged = "data did not match any variant of untagged enum S";
  struct Case {
    const char* json;
    const char* message;
  } cases[] = {
      {"[]", "a window of 0 ranges: one or two"},
      {"[[1, 2], [3, 4], [5, 6]]", "a window of 3 ranges: one or two"},
      {"[1, 2, 3]", untagged},
      {"[1]", untagged},
      {"[[1, 2], [3]]", untagged},
      {"[[1, 2], 3]", untagged},
      {"[[1, 2], [3, 4], 5]", untagged},
      {R"("x")", untagged},
      {"{}", untagged},
      {"null", untagged},
  };
  for (const auto& c : cases) EXPECT_EQ(outcome<Window>(c.json), c.message) << c.json;
}

}  // namespace t_world_txt