// The harvest seasons of a province for a grain, and the lookup by market and good.
#include <gtest/gtest.h>

#include <boost/json.hpp>

#include "era/built.hpp"
#include "json/read.hpp"
#include "world/seasons.hpp"

namespace t_world_seasons {

using sim::era::ProvinceRow;
using sim::world::SeasonRow;
using sim::world::SeasonTable;
using namespace sim::world::build;

ProvinceRow province(std::string id, std::string circuit, std::string staple) {
  ProvinceRow p;
  p.id = std::move(id);
  p.circuit = std::move(circuit);
  p.staple = std::move(staple);
  return p;
}

GrainCalendar calendar(std::string_view json) {
  auto c = sim::json::from_value<GrainCalendar>(boost::json::parse(json));
  if (!c) ADD_FAILURE() << c.error().message;
  return c ? *c : GrainCalendar{};
}

// Three windows whose shares each row names; a row's shares pick one window.
constexpr const char* kWindows = R"("windows": {"early": [100, 110], "mid": [150, 170], "late": [240, 260]})";

std::vector<SeasonRow> seasons(const GrainCalendar& cal, const ProvinceRow& p,
                               const OneCropSet& one_crop = {}) {
  auto r = calendar_seasons(cal, p, one_crop, {1, 2});
  if (!r) ADD_FAILURE() << r.error().message;
  return r ? *r : std::vector<SeasonRow>{};
}

// Which single window the chosen row gives.
double chosen_from(const GrainCalendar& cal, const ProvinceRow& p, const OneCropSet& one_crop = {}) {
  auto rows = seasons(cal, p, one_crop);
  return rows.size() == 1 ? rows[0].from : -1;
}

TEST(CalendarSeasons, WithoutACalendarTheDefaultWindowTakesTheWholeCrop) {
  auto r = calendar_seasons(std::nullopt, province("p", "c", "rice"), {}, {200, 230});
  ASSERT_TRUE(r);
  EXPECT_EQ(*r, (std::vector<SeasonRow>{{200, 230, 1}}));
}

TEST(CalendarSeasons, SharesBecomeFractionsOfTheirSumSortedByLastDay) {
  auto cal = calendar(std::string("{") + kWindows + R"(, "default": {"late": 3, "early": 1}})");
  EXPECT_EQ(seasons(cal, province("p", "c", "rice")),
            (std::vector<SeasonRow>{{100, 110, 0.25}, {240, 260, 0.75}}));

  // Equal last days keep the engine's key order: index keys ascending, then insertion order.
  auto keyed = calendar(R"({"windows": {"b": [1, 5], "2": [2, 5], "a": [3, 5], "10": [4, 5]},
                            "default": {"b": 1, "a": 1, "10": 1, "2": 1}})");
  auto rows = seasons(keyed, province("p", "c", "rice"));
  std::vector<double> froms;
  for (const auto& r : rows) froms.push_back(r.from);
  EXPECT_EQ(froms, (std::vector<double>{2, 4, 1, 3}));
}

TEST(CalendarSeasons, RowsAreChosenByProvinceThenOneCropThenCircuitThenStaple) {
  auto cal = calendar(std::string("{") + kWindows + R"(, "default": {"mid": 1}, "rows": [
      {"provinces": ["a"], "shares": {"early": 1}},
      {"circuits": ["north"], "shares": {"early": 1}},
      {"provinces": ["a", "b"], "shares": {"late": 1}},
      {"circuits": ["south"], "staple": "", "shares": {"early": 1}},
      {"circuits": ["east"], "staple": "wheat", "shares": {"early": 1}},
      {"oneCrop": true, "shares": {"late": 1}},
      {"staple": "millet", "shares": {"early": 1}},
      {"staple": "millet", "oneCrop": true, "circuits": [], "shares": {"late": 1}}
  ]})");
  // The later of two rows naming the province.
  EXPECT_EQ(chosen_from(cal, province("a", "x", "rice")), 240);
  // A row naming the province beats an earlier row of its circuit.
  EXPECT_EQ(chosen_from(cal, province("b", "north", "rice")), 240);
  EXPECT_EQ(chosen_from(cal, province("c", "north", "rice")), 100);
  // An empty staple matches any staple; another staple keeps the row out.
  EXPECT_EQ(chosen_from(cal, province("c", "south", "rice")), 100);
  EXPECT_EQ(chosen_from(cal, province("c", "east", "rice")), 150);
  EXPECT_EQ(chosen_from(cal, province("c", "east", "wheat")), 100);
  // One-crop rows only for the listed provinces, and before the circuit's rows.
  EXPECT_EQ(chosen_from(cal, province("c", "south", "rice"), {"c"}), 240);
  EXPECT_EQ(chosen_from(cal, province("c", "south", "rice"), {"d"}), 100);
  // A staple row with no circuits, no provinces and no one-crop flag.
  EXPECT_EQ(chosen_from(cal, province("c", "x", "millet")), 100);
  EXPECT_EQ(chosen_from(cal, province("c", "x", "rice")), 150);
}

TEST(CalendarSeasons, ZeroSharesAddNoRowButMustNameAWindow) {
  auto cal = calendar(std::string("{") + kWindows + R"(, "default": {"mid": 2, "late": 0, "early": -1}})");
  EXPECT_EQ(seasons(cal, province("p", "c", "rice")), (std::vector<SeasonRow>{{150, 170, 2.0}}));
}

TEST(CalendarSeasons, RefusesBadSharesAndWindows) {
  struct Case {
    const char* json;
    const char* message;
  } cases[] = {
      {R"({"windows": {"a": [1, 2]}, "default": {"a": 1, "b": "2"}})", "grain calendar: not a number"},
      // Every value is checked before any window.
      {R"({"windows": {}, "default": {"x": 1, "b": null}})", "grain calendar: not a number"},
      {R"({"windows": {"a": [1, 2]}, "default": {"a": 1, "x": 0}})", "grain calendar: no window x"},
      {R"({"windows": {"a": [1, 2], "x": [1]}, "default": {"a": 1, "x": 0}})",
       "grain calendar window x: invalid length 1, expected an array of length 2"},
      {R"({"windows": {"a": [1, 2], "x": [1, 2, 3]}, "default": {"x": 0, "a": 1}})",
       "grain calendar window x: invalid length 3, expected fewer elements in array"},
      {R"({"windows": {"a": [1, 2], "x": "spring"}, "default": {"x": 0, "a": 1}})",
       "grain calendar window x: invalid type: string \"spring\", expected an array of length 2"},
      // A share of a sum that is not above 0 would not be finite.
      {R"({"windows": {"a": [1, 2], "b": [3, 4]}, "default": {"a": 1, "b": -1}})",
       "grain calendar: shares summing to 0, not above 0"},
  };
  for (const auto& c : cases) {
    auto r = calendar_seasons(calendar(c.json), province("p", "c", "rice"), {}, {1, 2});
    ASSERT_FALSE(r) << c.json;
    EXPECT_EQ(r.error().message, c.message) << c.json;
  }
}

TEST(SeasonTable, RowsOfEachProvinceAndGrainAndTheLookup) {
  std::vector<EraGrain> grains(2);
  grains[0].good = "rice";
  grains[0].harvest = {200, 230};
  grains[1].good = "wheat";
  grains[1].harvest = {150, 160};
  grains[1].calendar = calendar(std::string("{") + kWindows +
                                R"(, "default": {"early": 1, "late": 1},
                                    "rows": [{"provinces": ["q"], "shares": {"mid": 0}}]})");
  SeasonTable table;
  ASSERT_TRUE(add_province_seasons(table, grains, province("p", "c", "rice"), {}));
  ASSERT_TRUE(add_province_seasons(table, grains, province("q", "c", "rice"), {}));
  EXPECT_EQ(table.starts, (std::vector<std::uint32_t>{0, 1, 3, 4, 4}));
  EXPECT_EQ(table.rows.size(), 4u);

  const std::optional<std::array<double, 2>> wheat_window{{150, 160}};
  auto at = [&](std::size_t market, std::optional<std::uint8_t> grain,
                const std::optional<std::array<double, 2>>& window) {
    return sim::world::seasons_of(table.starts, table.rows, 2, 2, market, grain, window);
  };
  EXPECT_EQ(at(0, 1, wheat_window), (std::vector<SeasonRow>{{100, 110, 0.5}, {240, 260, 0.5}}));
  // The calendar gave q no row: the good's own window.
  EXPECT_EQ(at(1, 1, wheat_window), (std::vector<SeasonRow>{{150, 160, 1}}));
  // Past the provinces (places abroad, counties): the good's window, or none.
  EXPECT_EQ(at(2, 1, wheat_window), (std::vector<SeasonRow>{{150, 160, 1}}));
  EXPECT_EQ(at(2, 1, std::nullopt), std::nullopt);
  // A good that is no era grain.
  EXPECT_EQ(at(0, std::nullopt, std::nullopt), std::nullopt);

  // A calendar fault names no province: the message is the calendar's.
  grains[0].calendar = calendar(R"({"windows": {}, "default": {"a": 1}})");
  SeasonTable bad;
  auto st = add_province_seasons(bad, grains, province("p", "c", "rice"), {});
  ASSERT_FALSE(st);
  EXPECT_EQ(st.error().message, "grain calendar: no window a");
}

}  // namespace t_world_seasons