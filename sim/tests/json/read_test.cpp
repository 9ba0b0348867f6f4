#include <gtest/gtest.h>

#include <boost/json.hpp>

#include "json/read.hpp"
#include "json/write.hpp"

namespace t_json_read {

using sim::json::from_text;
using sim::json::from_value;

struct Inner {
  static constexpr std::string_view kJsonName = "Inner";
  double weight = 0;
  template <class F>
  void fields(F& f) { f("weight", weight); }
};

struct Row {
  static constexpr std::string_view kJsonName = "Row";
  std::string id;
  std::uint16_t count = 0;
  std::optional<double> share;
  std::vector<Inner> inner;
  bool flag = true;
  template <class F>
  void fields(F& f) {
    f("id", id);
    f("count", count);
    f("share", share);
    f.def("inner", inner);
    f.def("flag", flag);
  }
};

template <class T>
std::string message_of(const sim::Result<T>& r) {
  return r ? std::string("ok") : r.error().message;
}

TEST(JsonRead, ObjectAndArrayFormsReadTheSameRecord) {
  auto a = from_text<Row>(R"({"count": 3, "id": "x", "skipped": [1, {"a": 2}], "inner": [{"weight": 2}]})");
  ASSERT_TRUE(a) << a.error().message;
  EXPECT_EQ(a->id, "x");
  EXPECT_EQ(a->count, 3);
  EXPECT_FALSE(a->share);
  ASSERT_EQ(a->inner.size(), 1u);
  EXPECT_EQ(a->inner[0].weight, 2.0);
  EXPECT_TRUE(a->flag);

  auto b = from_text<Row>(R"(["x", 3, null, [[2]]])");
  ASSERT_TRUE(b) << b.error().message;
  EXPECT_EQ(b->id, "x");
  EXPECT_FALSE(b->share);
  EXPECT_EQ(b->inner[0].weight, 2.0);

  auto c = from_text<Row>(R"(["x", 3, 0.5, [], false])");
  ASSERT_TRUE(c);
  EXPECT_EQ(*c->share, 0.5);
  EXPECT_FALSE(c->flag);
}

TEST(JsonRead, MessagesNameTheFaultAndItsPlace) {
  struct Case {
    const char* text;
    const char* message;
  } cases[] = {
      {R"({"id": "x"})", "missing field `count` at line 1 column 11"},
      {R"({"id": "x", "count": 1, "id": "y"})", "duplicate field `id` at line 1 column 29"},
      {"{\"id\": 5,\n \"count\": 1}", "invalid type: integer `5`, expected a string at line 1 column 8"},
      {R"({"id": "x", "count": 70000})", "invalid value: integer `70000`, expected u16 at line 1 column 26"},
      {R"({"id": "x", "count": -1})", "invalid value: integer `-1`, expected u16 at line 1 column 23"},
      {R"({"id": "x", "count": 1.5})", "invalid type: floating point `1.5`, expected u16 at line 1 column 24"},
      {R"({"id": "x", "count": 1, "flag": null})", "invalid type: null, expected a boolean at line 1 column 36"},
      {R"(["x"])", "invalid length 1, expected struct Row with 5 elements at line 1 column 5"},
      {R"(["x", 1, null, [], true, 7])", "trailing characters at line 1 column 25"},
      {R"("row")", "invalid type: string \"row\", expected struct Row at line 1 column 5"},
      {R"({"id": "x", "count": 1} x)", "trailing characters at line 1 column 24"},
      {R"({"id": "x", "count": 1,})", "trailing comma at line 1 column 23"},
      {R"({"id": "x)", "EOF while parsing a string at line 1 column 9"},
      {R"({"id": "x", "count": 01})", "invalid number at line 1 column 22"},
      {R"({"id": "x", "count": 1e999})", "number out of range at line 1 column 26"},
      {"", "EOF while parsing a value at line 1 column 0"},
  };
  for (const auto& c : cases) EXPECT_EQ(message_of(from_text<Row>(c.text)), c.message) << c.text;
}

TEST(JsonRead, ValuesInMemoryGiveMessagesWithoutPosition) {
  boost::json::value v = boost::json::parse(R"({"id": "x"})");
  EXPECT_EQ(message_of(from_value<Row>(v)), "missing field `count`");
  v = boost::json::parse(R"([1])");
  EXPECT_EQ(message_of(from_value<Row>(v)), "invalid type: integer `1`, expected a string");
  v = boost::json::parse(R"({"id": "x", "count": 2})");
  auto r = from_value<Row>(v);
  ASSERT_TRUE(r);
  EXPECT_EQ(r->count, 2);
}

TEST(JsonRead, StringsNumbersAndRawValues) {
  auto v = sim::json::parse(R"({"s": "a\"b\u00e9\ud83d\ude00", "n": -0, "i": -5, "u": 18446744073709551615,
      "big": 18446744073709551616, "f": 1e-400, "dup": 1, "dup": 2, "o": {"b": 1, "a": 2}})");
  ASSERT_TRUE(v) << v.error().message;
  const auto& o = v->get_object();
  EXPECT_EQ(std::string(o.at("s").get_string()), "a\"b\xc3\xa9\xf0\x9f\x98\x80");
  EXPECT_TRUE(o.at("n").is_double());
  EXPECT_TRUE(std::signbit(o.at("n").get_double()));
  EXPECT_EQ(o.at("i").get_int64(), -5);
  EXPECT_EQ(o.at("u").get_uint64(), 18446744073709551615ull);
  EXPECT_TRUE(o.at("big").is_double());
  EXPECT_EQ(o.at("f").get_double(), 0.0);
  EXPECT_EQ(o.at("dup").as_uint64(), 2u);
  // Members keep their text order; a repeated key keeps its first place.
  EXPECT_EQ(sim::json::to_text(*v).substr(0, 27), R"({"s":"a\"bé😀","n":-0.0,)");
  EXPECT_EQ(sim::json::to_text(o.at("o")), R"({"b":1,"a":2})");

  EXPECT_EQ(sim::json::parse(R"("\ude00")").error().message,
            "lone leading surrogate in hex escape at line 1 column 7");
  EXPECT_EQ(sim::json::parse("\"\xff\"").error().message, "invalid unicode code point at line 1 column 3");
  EXPECT_EQ(sim::json::parse("\"a\nb\"").error().message.substr(0, 17), "control character");
}

TEST(JsonRead, NumbersOutOfRangeAreJudgedByTheirValue) {
  // However the digits are spread between mantissa and exponent, a value too large is
  // refused and one too small becomes a zero of its sign.
  const std::string zeros500(500, '0');
  const std::string nines500(500, '9');
  const std::string huge = "number out of range at line 1 column ";
  struct Case {
    std::string text;
    std::string message;  // empty when the text reads as `value`
    double value;
  } cases[] = {
      {"1" + zeros500 + "e-100", huge + "506", 0},
      {"-1" + zeros500 + "e-100", huge + "507", 0},
      {"1" + zeros500, huge + "501", 0},
      {"0.1e310", huge + "7", 0},
      {"1e" + nines500, huge + "502", 0},
      {"1e99999999999999999999", huge + "22", 0},
      {"1e+18446744073709551617", huge + "23", 0},
      {"0." + std::string(401, '0') + "1", "", 0.0},
      {"-0." + std::string(401, '0') + "1", "", -0.0},
      {"0." + zeros500 + "1e90", "", 0.0},
      {"-0." + zeros500 + "1e+90", "", -0.0},
      {"1e-400", "", 0.0},
      {"-1e-400", "", -0.0},
      {"1e-" + nines500, "", 0.0},
      {"-1e-18446744073709551617", "", -0.0},
      {"0e" + nines500, "", 0.0},
      {"1" + zeros500 + "e-500", "", 1.0},
      {"0." + zeros500 + "25e501", "", 2.5},
      {"-12" + zeros500 + "e-501", "", -1.2},
  };
  for (const auto& c : cases) {
    auto v = sim::json::parse(c.text);
    if (!c.message.empty()) {
      EXPECT_EQ(message_of(v), c.message) << c.text;
      continue;
    }
    ASSERT_TRUE(v) << c.text << ": " << v.error().message;
    ASSERT_TRUE(v->is_double()) << c.text;
    EXPECT_EQ(v->get_double(), c.value) << c.text;
    EXPECT_EQ(std::signbit(v->get_double()), std::signbit(c.value)) << c.text;
  }
  // Exponents of any length are read at once, without wrapping round.
  const std::string long_exponent(200000, '9');
  EXPECT_EQ(message_of(sim::json::parse("1e" + long_exponent)), huge + "200002");
  auto tiny = sim::json::parse("1e-" + long_exponent);
  ASSERT_TRUE(tiny);
  EXPECT_EQ(tiny->get_double(), 0.0);
}

TEST(JsonRead, NestingIsBounded) {
  // The outermost array is the first level; the 128th level is refused.
  auto nested = [](int levels) { return std::string(levels, '[') + std::string(levels, ']'); };
  EXPECT_TRUE(sim::json::parse(nested(127)));
  EXPECT_EQ(sim::json::parse(nested(128)).error().message, "recursion limit exceeded at line 1 column 128");
  EXPECT_EQ(sim::json::parse(nested(200)).error().message, "recursion limit exceeded at line 1 column 128");
  // Skipped values are bounded too, counting the record's own object.
  std::string skipped = R"({"id": "x", "count": 1, "other": )" + nested(127) + "}";
  EXPECT_EQ(message_of(from_text<Row>(skipped)).substr(0, 24), "recursion limit exceeded");
  skipped = R"({"id": "x", "count": 1, "other": )" + nested(126) + "}";
  EXPECT_TRUE(from_text<Row>(skipped));
}

struct Port {
  static constexpr std::string_view kJsonName = "Port";
  std::string id;
  std::vector<std::string> outbound;
  std::optional<std::string> from;
  std::optional<std::optional<std::string>> basis;
  template <class F>
  void fields(F& f) {
    f("id", id);
    f.def("outbound", outbound);
    f("from", from);
    f.def("basis", basis);
  }
};

TEST(JsonRead, ArrayFormsStopOnlyBeforeDefaultedFields) {
  // An optional field without a default may be absent from an object, but an array
  // must reach it; the length error names the index of the first such field.
  auto obj = from_text<Port>(R"({"id": "p"})");
  ASSERT_TRUE(obj) << obj.error().message;
  EXPECT_FALSE(obj->from);
  EXPECT_EQ(from_text<Port>(R"(["p"])").error().message,
            "invalid length 2, expected struct Port with 4 elements at line 1 column 5");
  auto arr = from_text<Port>(R"(["p", [], null])");
  ASSERT_TRUE(arr) << arr.error().message;
  EXPECT_FALSE(arr->basis);

  // An optional of an optional keeps null apart from absence.
  auto null_basis = from_text<Port>(R"({"id": "p", "basis": null})");
  ASSERT_TRUE(null_basis);
  ASSERT_TRUE(null_basis->basis);
  EXPECT_FALSE(*null_basis->basis);
  auto text_basis = from_text<Port>(R"({"id": "p", "basis": "b"})");
  ASSERT_TRUE(text_basis);
  EXPECT_EQ(**text_basis->basis, "b");

  // Too long: the text reader stops at the extra element, the value reader counts them.
  boost::json::value v = boost::json::parse(R"(["p", [], null, null, 1, 2])");
  EXPECT_EQ(message_of(from_value<Port>(v)), "invalid length 6, expected fewer elements in array");
  using Pair = std::array<double, 2>;
  EXPECT_EQ(from_text<Pair>("[1, 2, 3]").error().message, "trailing characters at line 1 column 7");
  EXPECT_EQ(from_value<Pair>(boost::json::parse("[1, 2, 3]")).error().message,
            "invalid length 3, expected fewer elements in array");
}

TEST(JsonRead, ListsFromTextMakeRoomForTheirElementsAtOnce) {
  // The room comes from a quick scan that must see through strings and nesting.
  struct Case {
    const char* text;
    std::size_t count;
  } cases[] = {
      {"[]", 0},
      {R"(["a"])", 1},
      {R"(["a,]", "b\"],[", "c\\", "\\\"]"])", 4},
      {R"([{"x": [1, 2], "y": {"z": ","}}, {}, [[], [,]]])", 3},
  };
  for (const auto& c : cases) {
    sim::json::TextIn in(c.text);
    ASSERT_TRUE(in.begin_array());
    EXPECT_EQ(in.count_hint(8), c.count) << c.text;
  }
  auto list = from_text<std::vector<std::string>>(R"(["a", "b", "c"])");
  ASSERT_TRUE(list);
  EXPECT_EQ(list->capacity(), 3u);
  // No room is made that the input's own size cannot justify, nor for an unclosed list.
  sim::json::TextIn huge("[1, 1, 1, 1]");
  ASSERT_TRUE(huge.begin_array());
  EXPECT_EQ(huge.count_hint(1000), 0u);
  sim::json::TextIn open(R"([1, "2)");
  ASSERT_TRUE(open.begin_array());
  EXPECT_EQ(open.count_hint(8), 0u);
}

TEST(JsonRead, MapsArraysAndOptionals) {
  auto m = from_text<std::map<std::string, double>>(R"({"b": 1, "a": 2.5})");
  ASSERT_TRUE(m);
  EXPECT_EQ(m->begin()->first, "a");
  auto pair = from_text<std::array<double, 2>>("[1, 2]");
  ASSERT_TRUE(pair);
  EXPECT_EQ((*pair)[1], 2.0);
  using Pair = std::array<double, 2>;
  EXPECT_EQ(from_text<Pair>("[1]").error().message,
            "invalid length 1, expected an array of length 2 at line 1 column 3");
  auto opt = from_text<std::optional<std::string>>("null");
  ASSERT_TRUE(opt);
  EXPECT_FALSE(*opt);
}

TEST(JsonRead, AChoiceListsTheNamesItExpected) {
  struct Case {
    std::vector<std::string_view> names;
    const char* expected;
  } cases[] = {
      {{"only"}, "`only`"},
      {{"voyage", "border"}, "`voyage` or `border`"},
      {{"a", "b", "c"}, "one of `a`, `b`, `c`"},
  };
  for (const auto& c : cases) {
    sim::json::TextIn in(R"("x")");
    auto r = sim::json::read_choice(in, c.names);
    EXPECT_EQ(message_of(r), fmt::format("unknown variant `x`, expected {} at line 1 column 3", c.expected));
  }
  sim::json::TextIn in(R"({"c": null})");
  const std::string_view names[] = {"a", "b", "c"};
  auto r = sim::json::read_choice(in, names);
  ASSERT_TRUE(r) << r.error().message;
  EXPECT_EQ(*r, 2u);
}

}  // namespace t_json_read