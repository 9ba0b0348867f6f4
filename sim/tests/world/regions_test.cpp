// Harvest, diet and frontier store regions over a small realm: five circuits, six
// provinces and one place abroad.
#include <gtest/gtest.h>

#include <boost/json.hpp>

#include "world/regions.hpp"

namespace t_world_regions {

using sim::ids::Circuit;
using sim::ids::Mkt;
using sim::world::regions::Regions;
using Region = std::optional<std::uint8_t>;

const std::vector<std::string> kCircuits = {"c0", "c1", "c2", "c3", "c4"};
// Provinces p0..p5 in market order; market 6 is the place abroad x.
const std::vector<Circuit> kCircuitOf = {Circuit{2}, Circuit{0}, Circuit{2},
                                         Circuit{1}, Circuit{4}, Circuit{3}};

std::map<std::string, Mkt, std::less<>> market_index() {
  std::map<std::string, Mkt, std::less<>> m;
  for (std::uint16_t i = 0; i < 6; ++i) m.emplace("p" + std::to_string(i), Mkt{i});
  m.emplace("x", Mkt{6});
  return m;
}

sim::Result<Regions> build(std::string_view era_json) {
  auto era = boost::json::parse(era_json).as_object();
  return Regions::build(era, kCircuits, kCircuitOf, market_index(), 7);
}

Regions built(std::string_view era_json) {
  auto r = build(era_json);
  if (!r) {
    ADD_FAILURE() << r.error().message;
    return Regions{};
  }
  return std::move(*r);
}

TEST(HarvestRegions, WithoutConfigurationEachCircuitIsARegionInBandZero) {
  for (const char* era : {"{}", R"({"harvestRegions": null})"}) {
    Regions r = built(era);
    EXPECT_EQ(r.harvest_table.region_ids, (std::vector<std::string>{"c2", "c0", "c1", "c4", "c3"}));
    EXPECT_EQ(r.harvest_table.region_names, std::vector<std::optional<sim::world::Txt>>(5));
    EXPECT_EQ(r.harvest_table.by_province, (std::vector<Region>{0, 1, 0, 2, 3, 4, std::nullopt}));
    EXPECT_EQ(r.harvest_band, (std::vector<std::size_t>{0, 0, 0, 0, 0}));
    EXPECT_EQ(r.band_count, 1u);
    EXPECT_EQ(r.recorded, std::vector<bool>(5, false));
    EXPECT_EQ(r.recorded_years, std::nullopt);
    EXPECT_EQ(r.diet_table.by_province, std::vector<Region>(7));
    EXPECT_TRUE(r.frontier_table.region_ids.empty());
  }
}

TEST(HarvestRegions, UnlistedCircuitsFormBandsOfTheirOwnAfterTheConfiguredOnes) {
  Regions r = built(R"({"harvestRegions": {"bands": [
      {"regions": []},
      {"regions": [{"id": "r0", "circuits": ["c0", "c1"]},
                   {"id": "r1", "name": {"zh": "南", "en": "south"}, "circuits": ["c2", "c9"]}]}],
      "recorded": {"regions": ["c3", "r1"], "years": [1004, 1010]}}})");
  EXPECT_EQ(r.harvest_table.region_ids, (std::vector<std::string>{"r0", "r1", "c4", "c3"}));
  EXPECT_EQ(r.harvest_table.region_names[1], (sim::world::Txt{"南", "south"}));
  EXPECT_EQ(r.harvest_table.region_names[2], std::nullopt);
  EXPECT_EQ(r.harvest_table.by_province, (std::vector<Region>{1, 0, 1, 0, 2, 3, std::nullopt}));
  // The empty band counts and shifts the bands after it.
  EXPECT_EQ(r.harvest_band, (std::vector<std::size_t>{1, 1, 2, 3}));
  EXPECT_EQ(r.band_count, 4u);
  // A recorded id may name a circuit that became a region of its own.
  EXPECT_EQ(r.recorded, (std::vector<bool>{false, true, false, true}));
  EXPECT_EQ(r.recorded_years, (std::array<double, 2>{1004, 1010}));

  Regions none = built(R"({"harvestRegions": {"bands": [], "recorded": {"regions": [], "years": [1, 2]}}})");
  EXPECT_EQ(none.recorded, std::vector<bool>(5, false));
  EXPECT_EQ(none.recorded_years, (std::array<double, 2>{1, 2}));
  EXPECT_EQ(none.band_count, 5u);
}

TEST(HarvestRegions, TheArrayFormReadsAsTheObjectForm) {
  Regions object = built(
      R"({"harvestRegions": {"bands": [{"regions": [{"id": "r0", "circuits": ["c0"]}]}]},
          "diets": {"regions": [{"id": "d0", "provinces": ["p1"]}], "other": "d0"},
          "frontierStores": {"regions": [{"id": "f0", "circuits": ["c2"]}]}})");
  Regions array = built(R"({"harvestRegions": [[[[["r0", null, ["c0"]]]]]],
                            "diets": [[["d0", null, [], ["p1"]]], "d0"],
                            "frontierStores": [[["f0", null, ["c2"]]]]})");
  EXPECT_EQ(array.harvest_table.region_ids, object.harvest_table.region_ids);
  EXPECT_EQ(array.harvest_table.by_province, object.harvest_table.by_province);
  EXPECT_EQ(array.harvest_band, object.harvest_band);
  EXPECT_EQ(array.diet_table.by_province, object.diet_table.by_province);
  EXPECT_EQ(array.frontier_table.by_province, object.frontier_table.by_province);
}

TEST(DietRegions, ProvincesBeatCircuitsLaterCircuitListsWinTheRestGoToOther) {
  Regions r = built(R"({"diets": {"other": "rest", "regions": [
      {"id": "d0", "provinces": ["p0"], "circuits": ["c0"]},
      {"id": "d1", "circuits": ["c2", "c9"]},
      {"id": "d2", "circuits": ["c0"], "name": ["米", "rice"]},
      {"id": "rest"}]}})");
  EXPECT_EQ(r.diet_table.region_ids, (std::vector<std::string>{"d0", "d1", "d2", "rest"}));
  EXPECT_EQ(r.diet_table.region_names[2], (sim::world::Txt{"米", "rice"}));
  // p0 is listed by d0 although d1 lists its circuit; c0 (p1) went to d2; the place
  // abroad takes the other region too.
  EXPECT_EQ(r.diet_table.by_province, (std::vector<Region>{0, 2, 1, 3, 3, 3, 3}));

  Regions no_other = built(R"({"diets": {"other": "none", "regions": [{"id": "d0", "circuits": ["c1"]}]}})");
  EXPECT_EQ(no_other.diet_table.by_province,
            (std::vector<Region>{std::nullopt, std::nullopt, std::nullopt, 0, std::nullopt,
                                 std::nullopt, std::nullopt}));
}

TEST(FrontierRegions, ProvinceListsBeatCircuitListsEarlierCircuitListsWin) {
  Regions r = built(R"({"frontierStores": {"regions": [
      {"id": "f0", "provinces": ["p3"], "circuits": ["c2"]},
      {"id": "f1", "provinces": ["p3", "x"], "circuits": ["c2", "c4"]},
      {"id": "f2"},
      {"id": "f3", "provinces": ["p2"]}]}})");
  // p3 ends in f1; c2's unplaced p0 goes to f0 while p2 stays in f3; the place abroad
  // listed by id is placed too.
  EXPECT_EQ(r.frontier_table.by_province,
            (std::vector<Region>{0, std::nullopt, 3, 1, 1, std::nullopt, 1}));
}

TEST(Regions, MoreThan256RegionsAreFineUntilAProvinceIsPlacedInOne) {
  // `count` regions placing nothing, then the last one.
  auto regions = [](int count, std::string_view last) {
    std::string out;
    for (int i = 0; i < count; ++i) out += fmt::format(R"({{"id": "g{}"}},)", i);
    return out + std::string(last);
  };
  EXPECT_TRUE(build(fmt::format(R"({{"diets": {{"other": "g255", "regions": [{}]}}}})",
                                regions(300, R"({"id": "end"})"))));
  EXPECT_TRUE(build(fmt::format(R"({{"frontierStores": {{"regions": [{}]}}}})",
                                regions(299, R"({"id": "end", "circuits": []})"))));

  struct Case {
    std::string era;
    const char* message;
  } cases[] = {
      {fmt::format(R"({{"diets": {{"other": "g256", "regions": [{}]}}}})", regions(300, R"({"id": "end"})")),
       "diets: more than 256 regions"},
      {fmt::format(R"({{"frontierStores": {{"regions": [{}]}}}})",
                   regions(256, R"({"id": "end", "provinces": ["p0"]})")),
       "frontierStores: more than 256 regions"},
      {fmt::format(R"({{"frontierStores": {{"regions": [{}]}}}})",
                   regions(256, R"({"id": "end", "circuits": ["c0"]})")),
       "frontierStores: more than 256 regions"},
      // The five circuits become regions 252 to 256 of their own.
      {fmt::format(R"({{"harvestRegions": {{"bands": [{{"regions": [{}]}}]}}}})",
                   regions(251, R"({"id": "end"})")),
       "harvest: more than 256 regions"},
  };
  for (const auto& c : cases) {
    auto r = build(c.era);
    ASSERT_FALSE(r);
    EXPECT_EQ(r.error().message, c.message);
  }
  EXPECT_TRUE(build(fmt::format(R"({{"harvestRegions": {{"bands": [{{"regions": [{}]}}]}}}})",
                                regions(250, R"({"id": "end"})"))));
}

TEST(Regions, RefusalsInTheOrderTheBuildMeetsThem) {
  struct Case {
    const char* era;
    const char* message;
  } cases[] = {
      {R"({"harvestRegions": {"recorded": null}})", "the era's harvestRegions: missing field `bands`"},
      {R"({"harvestRegions": {"bands": [{"regions": [{"id": "a", "circuits": ["c0", "c0"]}]}]}})",
       "harvest.json: circuit c0 is in two regions"},
      {R"({"harvestRegions": {"bands": [{"regions": [{"id": "a", "circuits": ["c0"]}]},
                                        {"regions": [{"id": "b", "circuits": ["c1", "c0"]}]}]}})",
       "harvest.json: circuit c0 is in two regions"},
      {R"({"harvestRegions": {"bands": [], "recorded": {"regions": ["c0", "zz"], "years": [1, 2]}}})",
       "harvest.json recorded: no region zz"},
      {R"({"harvestRegions": {"bands": [], "recorded": {"regions": [], "years": [1]}}})",
       "the era's harvestRegions: invalid length 1, expected an array of length 2"},
      // Harvest faults come before any diet fault.
      {R"({"harvestRegions": {"bands": [], "recorded": {"regions": ["zz"], "years": [1, 2]}},
           "diets": {"regions": []}})",
       "harvest.json recorded: no region zz"},
      {R"({"diets": {"regions": []}})", "the era's diets: missing field `other`"},
      {R"({"diets": {"other": "a", "regions": [{"id": "a", "provinces": ["p1", "zz"]}]}})",
       "diets a: no province zz"},
      {R"({"diets": {"other": "a", "regions": [{"id": "a", "provinces": ["x"]}]}})",
       "diets a: no province x"},
      {R"({"diets": {"other": "a", "regions": [{"id": "a", "provinces": ["p1", "p1"]}]}})",
       "diets: province p1 is in two regions"},
      {R"({"diets": {"other": "a", "regions": [{"id": "a", "provinces": ["p1"]},
                                               {"id": "b", "provinces": ["p1"]}]}})",
       "diets: province p1 is in two regions"},
      {R"({"frontierStores": [[{"id": 5}]]})",
       "the era's frontierStores: invalid type: integer `5`, expected a string"},
      {R"({"frontierStores": {"regions": [{"id": "f", "circuits": ["zz"], "provinces": ["p1"]},
                                           {"id": "g", "provinces": ["zz"]}]}})",
       "frontierStores g: no province zz"},
      {R"({"frontierStores": {"regions": [{"id": "f", "circuits": ["c1", "zz"]}]}})",
       "frontierStores f: no circuit zz"},
  };
  for (const auto& c : cases) {
    auto r = build(c.era);
    ASSERT_FALSE(r) << c.era;
    EXPECT_EQ(r.error().message, c.message) << c.era;
  }
}

}  // namespace t_world_regions