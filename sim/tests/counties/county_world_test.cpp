// The county world read from the era's built counties file.
#include <gtest/gtest.h>

#include <boost/json.hpp>

#include "counties/world_rec.hpp"

namespace sim::counties {
namespace t_counties_county_world {

const std::map<std::string, ids::Mkt> kMarkets = {{"bianjing", ids::Mkt{0}},
                                                  {"suzhou", ids::Mkt{1}},
                                                  {"ezhou", ids::Mkt{2}},
                                                  {"champa", ids::Mkt{3}}};
const std::vector<std::string> kClasses = {"farmers", "officials"};

Result<CountyWorld> build(std::string_view json) {
  return CountyWorld::build(sim::json::RawText{std::string(json)}, kMarkets, 3, 4, kClasses);
}

std::string message(std::string_view json) {
  auto w = build(json);
  return w ? std::string("(built)") : w.error().message;
}

TEST(CountyWorld, CountiesFollowTheMarketsInProvinceOrder) {
  auto w = build(R"({"counties": {"provinces": [
      {"province": "suzhou", "seat": {"parts": {"farmers": 0.5, "officials": 0.9}},
       "counties": [{"id": "kunshan", "name": "Kunshan", "road": "water", "canal": true, "km": 35,
                     "down": "county", "parts": {"farmers": 0.3, "officials": 0.05}},
                    {"id": "wujiang", "name": "Wujiang", "road": "cart", "km": 20, "down": "seat",
                     "parts": {"farmers": 0.2, "officials": 0.05}}]},
      {"province": "champa", "seat": {"parts": {}}},
      {"province": "nowhere", "seat": {"parts": {}}},
      {"province": "bianjing", "seat": {"parts": {"farmers": 0.9995, "officials": -1, "x": 7}},
       "counties": [{"id": "xiangfu", "name": "Xiangfu", "road": "water", "km": null,
                     "down": "upstream", "parts": {"farmers": 0, "officials": 1}}]}]}})");
  ASSERT_TRUE(w) << w.error().message;
  EXPECT_EQ(w->first_county, 4u);
  EXPECT_EQ(w->classes, 2u);
  ASSERT_EQ(w->counties.size(), 3u);
  EXPECT_EQ(w->counties[0].id, "xiangfu");
  EXPECT_EQ(w->counties[0].prefecture, ids::Mkt{0});
  EXPECT_FALSE(w->counties[0].road) << "no km, no road; its down is not read";
  EXPECT_EQ(w->counties[1].name, "Kunshan");
  EXPECT_EQ(w->counties[1].road, (CountyRoad{std::string("other"), 35, 3, 1}));
  EXPECT_EQ(w->counties[2].road, (CountyRoad{std::nullopt, 20, 0, 0}))
      << "a land road drops its down";
  EXPECT_EQ(w->starts, (std::vector<std::uint32_t>{0, 1, 3, 3}));
  // Rows: bianjing seat, xiangfu; suzhou seat, kunshan, wujiang; ezhou seat.
  ASSERT_EQ(w->parts.size(), 6u * 2);
  EXPECT_DOUBLE_EQ(w->parts[0], 1.0) << "0.9995 scaled to a whole";
  EXPECT_EQ(w->parts[1], 0.0) << "a negative part counts as none";
  EXPECT_EQ(w->parts[3], 1.0);
  EXPECT_DOUBLE_EQ(w->parts[4], 0.5);
  EXPECT_DOUBLE_EQ(w->parts[5], 0.9);
  EXPECT_EQ(w->parts[10], 1.0) << "a province without a row is all seat";
  EXPECT_EQ(w->road_edges.size(), 3u);
  EXPECT_EQ(w->prefecture(ids::Mkt{5}), ids::Mkt{1});
  EXPECT_EQ(w->prefecture(ids::Mkt{7}), ids::Mkt{7});
  EXPECT_EQ(w->prefecture(ids::Mkt{2}), ids::Mkt{2});
}

TEST(CountyWorld, NoValueNoCounties) {
  auto w = CountyWorld::build(std::nullopt, kMarkets, 3, 4, kClasses);
  ASSERT_TRUE(w);
  EXPECT_TRUE(w->counties.empty());
  EXPECT_TRUE(w->starts.empty());
  EXPECT_EQ(w->first_county, 4u);
}

TEST(CountyWorld, Refusals) {
  const std::pair<const char*, const char*> cases[] = {
      {R"({"provinces": []})", "built/counties.json: missing field `counties` at line 1 column 17"},
      {R"({"counties": {"provinces": [{"province": "ezhou"}]}})",
       "built/counties.json: missing field `seat` at line 1 column 49"},
      {R"({"counties": {"provinces": [{"province": "ezhou", "seat": {"parts": {"farmers": 1}}}]}})",
       "built/counties.json: ezhou gives no part of officials"},
      {R"({"counties": {"provinces": [{"province": "ezhou", "seat": {"parts": {"farmers": 1, "officials": 1}},
          "counties": [{"id": "daye", "name": "Daye", "road": "boat", "km": 5, "parts": {}}]}]}})",
       "built/counties.json: daye's road is boat"},
      {R"({"counties": {"provinces": [{"province": "ezhou", "seat": {"parts": {"farmers": 1, "officials": 1}},
          "counties": [{"id": "daye", "name": "Daye", "road": "cart", "km": 12, "down": "upstream", "parts": {}}]}]}})",
       "built/counties.json: daye's water runs down to upstream"},
      {R"({"counties": {"provinces": [{"province": "ezhou", "seat": {"parts": {"farmers": 1, "officials": 1}},
          "counties": [{"id": "daye", "name": "Daye", "parts": {"farmers": 0}}]}]}})",
       "built/counties.json: daye gives no part of officials"},
      {R"({"counties": {"provinces": [{"province": "ezhou", "seat": {"parts": {"farmers": 0.5, "officials": 1}},
          "counties": [{"id": "daye", "name": "Daye", "parts": {"farmers": 0.498, "officials": 0}}]}]}})",
       "built/counties.json: ezhou's parts of farmers sum to 0.998"},
      {R"({"counties": {"provinces": [{"province": "ezhou", "seat": {"parts": {"farmers": 1, "officials": 2}}}]}})",
       "built/counties.json: ezhou's parts of officials sum to 2"},
  };
  for (auto [json, want] : cases) EXPECT_EQ(message(json), want) << json;
}

}  // namespace t_counties_county_world
}  // namespace sim::counties
