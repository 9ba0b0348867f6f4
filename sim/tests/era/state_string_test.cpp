#include <gtest/gtest.h>

#include <chrono>

#include <boost/json.hpp>

#include "era/state_string.hpp"
#include "json/write.hpp"

namespace t_era_state_string {

using sim::era::Seg;
using sim::era::Step;

boost::json::object era_of(std::string_view text) { return boost::json::parse(text).as_object(); }

// The era with the state string of these figures and 770 coins to a string of 1000.
boost::json::object with_figures(std::string_view figures, std::string_view rest) {
  return era_of(fmt::format(R"({{"money": {{"perString": 1000}}, "stateString": {{"coins": 770, "source": "s",
      "figures": {}}}, {}}})",
                            figures, rest));
}

std::string converted(boost::json::object era, std::string_view key) {
  auto st = sim::era::apply_state_string(era);
  if (!st) return st.error().message;
  return sim::json::to_text(era.at(key));
}

std::string figure(std::string_view at) { return fmt::format(R"([{{"at": "{}", "source": "u"}}])", at); }

TEST(StateString, FiguresAreScaledOnceAsFloats) {
  auto era = with_figures(R"([{"at": "fees.a", "source": "u"}, {"at": "fees.b", "source": "u"}])",
                          R"("fees": {"a": 1000, "b": 3, "c": 1000})");
  EXPECT_EQ(converted(era, "fees"), R"({"a":770.0,"b":2.31,"c":1000})");
  // Without "stateString" nothing is read or required.
  auto plain = era_of(R"({"fees": {"a": 1000}, "mint": {"figures": [{"at": "fees.a"}]}})");
  EXPECT_EQ(converted(plain, "fees"), R"({"a":1000})");
}

TEST(StateString, TheMintsFiguresFollowTheOthers) {
  auto era = era_of(R"({"money": {"perString": 1000}, "court": {"perYear": 2000, "fee": 10},
      "stateString": {"coins": 500, "source": "s", "figures": [{"at": "court.fee", "source": "u"}],
                      "mint": {"source": "m", "figures": [{"at": "court.perYear", "source": "u"}]}}})");
  EXPECT_EQ(converted(era, "court"), R"({"perYear":1000.0,"fee":5.0})");
  // Both lists are taken before any figure is scaled: a figure naming "coins" does not
  // change the coins of the others, and "stateString" stays as written in the era.
  era = era_of(R"({"money": {"perString": 1000}, "fee": 1000,
      "stateString": {"coins": 500, "source": "s", "figures": [{"at": "stateString.coins", "source": "u"}, {"at": "fee", "source": "u"}]}})");
  auto st = sim::era::apply_state_string(era);
  ASSERT_TRUE(st) << st.error().message;
  EXPECT_EQ(sim::json::to_text(era.at("fee")), "500.0");
  EXPECT_EQ(sim::json::to_text(era.at("stateString").at("coins")), "250.0");
}

TEST(StateString, Faults) {
  auto state = [](std::string_view ss, std::string_view money = R"({"perString": 1000})") {
    return era_of(fmt::format(R"({{"money": {}, "stateString": {}, "fees": {{"a": 1, "b": "x", "big": 1e308}},
        "list": [1, 2]}})",
                              money, ss));
  };
  const char* coins = "stateString.coins: a count of coins to the string, at most money.perString";
  struct Case {
    boost::json::object era;
    const char* message;
  } cases[] = {
      {state(R"({"coins": 1000, "source": "s"})"), "ok"},
      {state(R"({"coins": 0, "source": "s"})"), coins},
      {state(R"({"coins": 1001, "source": "s"})"), coins},
      {state(R"({"coins": "770", "source": "s"})"), coins},
      {state(R"({"coins": 770, "source": "s"})", "null"), coins},
      {state(R"({"coins": 770, "source": "s"})", R"({"perString": -5})"), coins},
      {state("[]"), coins},
      {state(R"({"coins": 770})"), "stateString: no source"},
      {state(R"({"coins": 770, "source": ""})"), "stateString: no source"},
      {state(R"({"coins": 770, "source": 1})"), "stateString: no source"},
      {state(R"({"coins": 770, "source": "s", "mint": {}})"), "stateString.mint: no source"},
      {state(R"({"coins": 770, "source": "s", "mint": 5})"), "stateString.mint: no source"},
      {state(R"({"coins": 770, "source": "s", "mint": {"source": "m"}, "figures": "none"})"), "ok"},
      {state(R"({"coins": 770, "source": "s", "figures": [{"at": "", "source": "u"}]})"),
       "stateString: a figure without its path or its unit's source ()"},
      {state(R"({"coins": 770, "source": "s", "figures": [{"source": "u"}]})"),
       "stateString: a figure without its path or its unit's source ()"},
      {state(R"({"coins": 770, "source": "s", "figures": [{"at": "fees.a"}]})"),
       "stateString: a figure without its path or its unit's source (fees.a)"},
      {state(R"({"coins": 770, "source": "s", "figures": [{"at": "fees.a", "source": ""}]})"),
       "stateString: a figure without its path or its unit's source (fees.a)"},
      {state(R"({"coins": 770, "source": "s", "figures": [7]})"),
       "stateString: a figure without its path or its unit's source ()"},
      {state(R"({"coins": 770, "source": "s", "figures": [{"at": "fees.z", "source": "u"}]})"),
       "stateString: fees.z names nothing in the era"},
      {state(R"({"coins": 770, "source": "s", "figures": [{"at": "fees[*]", "source": "u"}]})"),
       "stateString: fees[*] names a value that is not a number"},
      {state(R"({"coins": 770, "source": "s", "figures": [{"at": "fees", "source": "u"}]})"),
       "stateString: fees names a value that is not a number"},
      {state(R"({"coins": 770, "source": "s", "figures": [{"at": ".", "source": "u"}]})"),
       "stateString: . names a value that is not a number"},
      {state(R"({"coins": 770, "source": "s", "figures": [{"at": "fees.a", "source": "u"}, {"at": "fees[a]", "source": "u"}]})"),
       "stateString: fees[a] names a figure another path names too"},
      {state(R"({"coins": 770, "source": "s", "figures": [{"at": "list.1", "source": "u"}], "mint": {"source": "m", "figures": [{"at": "list[1]", "source": "u"}]}})"),
       "stateString: list[1] names a figure another path names too"},
      {state(R"({"coins": 770, "source": "s", "figures": [{"at": "fees.big", "source": "u"}]})"),
       "stateString: fees.big: not a finite number"},
  };
  for (auto& c : cases) {
    auto st = sim::era::apply_state_string(c.era);
    EXPECT_EQ(st ? std::string("ok") : st.error().message, c.message) << sim::json::to_text(boost::json::value(c.era));
  }
}

TEST(StateString, PathsAreParsedByCharacter) {
  auto key = [](std::string k) { return Step{Step::Kind::Key, std::move(k), 0, {}}; };
  auto all = Step{Step::Kind::All, {}, 0, {}};
  auto index = [](std::uint64_t i) { return Step{Step::Kind::Index, {}, i, {}}; };
  auto match = [](std::string k, std::string v) { return Step{Step::Kind::Match, std::move(k), 0, std::move(v)}; };
  struct Case {
    const char* text;
    std::vector<Step> steps;
  } cases[] = {
      {"a.b", {key("a"), key("b")}},
      {"a[b]", {key("a"), key("b")}},
      {"a[b", {key("a"), key("b")}},
      {"a[]", {key("a")}},
      {"a]b", {key("a"), key("b")}},
      {"*.x[*]", {all, key("x"), all}},
      {"list.2", {key("list"), key("2")}},
      {"list[2]", {key("list"), index(2)}},
      {"list[99999999999999999999]", {key("list"), index(UINT64_MAX)}},
      {"list[id=7=8]", {key("list"), match("id", "7=8")}},
      {"a[x.y]", {key("a"), key("x.y")}},
      {"a[[b]", {key("a"), key("[b")}},
      {"税.盐[甲]", {key("税"), key("盐"), key("甲")}},
      {"", {}},
  };
  for (const auto& c : cases) EXPECT_EQ(sim::era::parse_path(c.text), c.steps) << c.text;
}

TEST(StateString, LocateResolvesEachStepInOrder) {
  auto era = era_of(R"({"rates": {"b": 1, "a": 2}, "list": [{"id": 7}, {"id": 7.0}, {"id": "7"}, {"id": 8},
      {"id": null}, {"id": true}, {"id": 1e21}, {"id": 2.5}, 3], "arr": [10, 11, 12]})");
  auto text_of = [](const std::vector<sim::era::Path>& paths) {
    std::string out;
    for (const auto& p : paths) {
      out += out.empty() ? "" : " ";
      for (const Seg& s : p) out += s.kind == Seg::Kind::Key ? "." + s.key : fmt::format("[{}]", s.index);
    }
    return out;
  };
  struct Case {
    const char* text;
    const char* paths;
  } cases[] = {
      {"rates[*]", ".rates.b .rates.a"},
      {"list[id=7]", ".list[0] .list[1] .list[2]"},
      {"list[id=null]", ".list[4]"},
      {"list[id=true]", ".list[5]"},
      {"list[id=1000000000000000000000]", ".list[6]"},
      {"list[id=2.5]", ".list[7]"},
      {"list[*].id", ".list[0].id .list[1].id .list[2].id .list[3].id .list[4].id .list[5].id .list[6].id .list[7].id"},
      {"arr.2", ".arr[2]"},
      {"arr[2]", ".arr[2]"},
      {"arr.+1", ".arr[1]"},
      {"arr.01", ".arr[1]"},
      {"arr.3", ""},
      {"arr[-1]", ""},
      {"arr[99999999999999999999]", ""},
      {"arr.99999999999999999999", ""},
      {"rates[0]", ""},
      {"rates[b=1]", ""},
      {"arr[0].x", ""},
      {"missing", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(text_of(sim::era::locate(era, c.text)), c.paths) << c.text;
}

TEST(StateString, AMatchSelectsEveryEqualText) {
  auto era = with_figures(figure("list[id=7].v"),
                          R"("list": [{"id": 7, "v": 100}, {"id": 7.0, "v": 200}, {"id": "7", "v": 300}, {"id": 8, "v": 400}])");
  EXPECT_EQ(converted(era, "list"),
            R"([{"id":7,"v":77.0},{"id":7.0,"v":154.0},{"id":"7","v":231.0},{"id":8,"v":400}])");
  era = with_figures(figure("rates[*]"), R"("rates": {"x": 10, "y": -20, "z": 0.5})");
  EXPECT_EQ(converted(era, "rates"), R"({"x":7.7,"y":-15.4,"z":0.385})");
}

TEST(StateString, AMatchComparesWhatEarlierFiguresMade) {
  // The ids are scaled between two matches on them: the later match sees the new ids.
  const char* list = R"("list": [{"id": 10, "v": 100, "w": 1}, {"id": 20, "v": 200, "w": 2}, {"id": 10, "v": 300, "w": 3}])";
  const char* figures = R"([{"at": "list[id=10].v", "source": "u"}, {"at": "list[*].id", "source": "u"},
      {"at": "list[id=7.7].w", "source": "u"})";
  EXPECT_EQ(converted(with_figures(std::string(figures) + "]", list), "list"),
            R"([{"id":7.7,"v":77.0,"w":0.77},{"id":15.4,"v":200,"w":2},{"id":7.7,"v":231.0,"w":2.31}])");
  EXPECT_EQ(converted(with_figures(std::string(figures) + R"(, {"at": "list[id=10].w", "source": "u"}])", list), "list"),
            "stateString: list[id=10].w names nothing in the era");
}

TEST(StateString, ManyFiguresNamingEntriesOfALongList) {
  // Each figure picks one entry of a long list by its name, in the reverse order. Reading
  // the whole list for every figure takes minutes at this size; the index, well under a
  // second, or a few seconds under the sanitizers.
  constexpr int kEntries = 40000;
  std::string list = R"("list": [)";
  std::string figures = "[";
  for (int i = 0; i < kEntries; ++i) {
    list += fmt::format(R"({}{{"name": "n{}", "v": {}}})", i ? "," : "", i, 1000 + i);
    figures += fmt::format(R"({}{{"at": "list[name=n{}].v", "source": "u"}})", i ? "," : "", kEntries - 1 - i);
  }
  auto era = with_figures(figures + "]", list + "]");
  const auto start = std::chrono::steady_clock::now();
  auto st = sim::era::apply_state_string(era);
  const auto took = std::chrono::steady_clock::now() - start;
  ASSERT_TRUE(st) << st.error().message;
  const auto& out = era.at("list").as_array();
  for (int i = 0; i < kEntries; ++i)
    ASSERT_EQ(out[static_cast<std::size_t>(i)].at("v").as_double(), (1000.0 + i) * 770 / 1000) << i;
  EXPECT_LT(took, std::chrono::seconds(60));
}

}  // namespace t_era_state_string