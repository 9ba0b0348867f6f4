// The era parts read through the era's accessors, each from a small inline era.
#include <gtest/gtest.h>

#include <boost/json.hpp>

#include "era.hpp"
#include "era/calendar.hpp"
#include "era/categories.hpp"
#include "era/court.hpp"
#include "era/grains.hpp"
#include "era/population.hpp"
#include "era/rent.hpp"
#include "era/sea_trade.hpp"
#include "era/twotax.hpp"
#include "json/write.hpp"

namespace t_era_parts {

using sim::era::Era;
using namespace sim::world::build;

// An era whose one key holds the value ("" leaves the key out).
Era era_with(std::string_view key, std::string_view value) {
  std::string members = value.empty() ? "" : fmt::format(R"("{}": {})", key, value);
  auto era = Era::from_bundle(fmt::format(
      R"({{"era": {{{}}}, "built": {{"provinces": [], "routes": [], "goods": [], "workshops": [], "wages": {{}}}}}})",
      members));
  if (!era) {
    ADD_FAILURE() << era.error().message;
    return Era{};
  }
  return std::move(*era);
}

// "none", "ok" or the message of reading the optional part.
template <class T>
std::string opt_outcome(std::string_view key, std::string_view value) {
  auto r = era_with(key, value).part_opt<T>(key);
  if (!r) return r.error().message;
  return *r ? "ok" : "none";
}

template <class T>
std::string outcome(std::string_view key, std::string_view value) {
  auto r = era_with(key, value).part<T>(key);
  return r ? "ok" : r.error().message;
}

template <class T>
T read_opt(std::string_view key, std::string_view value) {
  auto r = era_with(key, value).part_opt<T>(key);
  if (!r || !*r) {
    ADD_FAILURE() << (r ? "none" : r.error().message);
    return T{};
  }
  return std::move(**r);
}

template <class T>
T read(std::string_view key, std::string_view value) {
  auto r = era_with(key, value).part<T>(key);
  if (!r) {
    ADD_FAILURE() << r.error().message;
    return T{};
  }
  return std::move(*r);
}

struct Case {
  std::string value;
  std::string outcome;
};

// ---- sea trade ------------------------------------------------------------------------

std::string sea(std::string_view replace_key = "", std::string_view with = "") {
  std::vector<std::pair<std::string, std::string>> members = {
      {"ports", R"([{"id": "mingzhou", "opened": 1080}])"},
      {"monsoon", R"({"outbound": [300, 360], "inbound": [120, 180]})"},
      {"coastal", R"({"southFair": [[100, 240]], "windWait": 5})"},
      {"duty", R"({"fine": 0.1, "coarse": 0.15, "fineGoods": ["pepper"]})"},
      {"boMai", R"({"share": 0.3, "priceFactor": 0.8})"},
      {"licence", R"({"fee": 300, "validDays": 365, "lateStanding": 5})"},
      {"stateSales", R"({"to": "bianjing", "holdFactor": 0.05})"},
  };
  std::string out = "{";
  for (const auto& [k, v] : members) {
    if (k == replace_key && with.empty()) continue;
    out += fmt::format(R"({}"{}": {})", out.size() > 1 ? ", " : "", k, k == replace_key ? with : v);
  }
  return out + ", \"coin\": {\"jinPerGuan\": 5}}";
}

TEST(EraPartsSeaTrade, ReadsTheRecordAndItsDefaults) {
  EXPECT_EQ(opt_outcome<SeaTradeCfg>("seaTrade", ""), "none");
  EXPECT_EQ(opt_outcome<SeaTradeCfg>("seaTrade", "null"), "none");
  auto cfg = read_opt<SeaTradeCfg>("seaTrade", sea());
  ASSERT_EQ(cfg.ports.size(), 1u);
  EXPECT_TRUE(cfg.ports[0].outbound.empty());
  EXPECT_FALSE(cfg.ports[0].allOutboundFrom);
  EXPECT_EQ(cfg.monsoon.inbound, (sim::world::Window{{120, 180}, std::nullopt}));
  EXPECT_TRUE(cfg.boMai.goods.empty());
  EXPECT_FALSE(cfg.licence.korea || cfg.licence.homeAnyPort || cfg.licence.source);
  EXPECT_EQ(cfg.licence.fee, 300.0);

  cfg = read_opt<SeaTradeCfg>("seaTrade", sea("ports", R"([["a", 1, ["champa"], null], {"id": "b", "opened": 2, "x": 1}])"));
  ASSERT_EQ(cfg.ports.size(), 2u);
  EXPECT_EQ(cfg.ports[0].outbound, std::vector<std::string>{"champa"});
  cfg = read_opt<SeaTradeCfg>("seaTrade", sea("monsoon", R"([[1, 2], [[10, 12], [1, 2]]])"));
  EXPECT_EQ(cfg.monsoon.inbound, (sim::world::Window{{10, 12}, std::array<double, 2>{1, 2}}));
  cfg = read_opt<SeaTradeCfg>("seaTrade", sea("licence", R"([300.0, 365, 5, {"market": "goryeo", "initialWealth": 1,
      "banFrom": "1085", "bannedPorts": ["mingzhou"], "revisedFrom": "1090", "revisedWealth": 2, "maxShips": 3},
      ["1080", "1100"], null])"));
  ASSERT_TRUE(cfg.licence.korea);
  EXPECT_EQ(cfg.licence.korea->maxShips, 3u);
  EXPECT_EQ(cfg.licence.homeAnyPort, (std::array<std::string, 2>{"1080", "1100"}));
  cfg = read_opt<SeaTradeCfg>("seaTrade", sea("boMai", R"([0.3, 0.8, {"b": {"share": 1}, "a": [1]}])"));
  EXPECT_EQ(sim::json::to_text(boost::json::value(cfg.boMai.goods)), R"({"b":{"share":1},"a":[1]})");
  cfg = read_opt<SeaTradeCfg>("seaTrade", sea("coastal", R"({"southFair": [], "windWait": 5})"));
  EXPECT_TRUE(cfg.coastal.southFair.empty());
  EXPECT_EQ(opt_outcome<SeaTradeCfg>("seaTrade", sea("ports", "[]")), "ok");
}

TEST(EraPartsSeaTrade, Faults) {
  auto korea = [](std::string_view ships) {
    return sea("licence", fmt::format(R"({{"fee": 1, "validDays": 1, "lateStanding": 1, "korea": {{"market": "k",
        "initialWealth": 1, "banFrom": "a", "bannedPorts": [], "revisedFrom": "b", "revisedWealth": 2, "maxShips": {}}}}})",
                                      ships));
  };
  const Case cases[] = {
      {"{}", "the era's seaTrade: missing field `ports`"},
      {sea("stateSales"), "the era's seaTrade: missing field `stateSales`"},
      {"5", "the era's seaTrade: invalid type: integer `5`, expected struct SeaTradeCfg"},
      {R"([[], {"outbound": {}, "inbound": [1, 2]}])", "the era's seaTrade: invalid type: map, expected an array of length 2"},
      {sea("ports", R"([["a", 1]])"), "the era's seaTrade: invalid length 3, expected struct SeaPortCfg with 4 elements"},
      {sea("ports", R"([["a", 1, []]])"), "the era's seaTrade: invalid length 3, expected struct SeaPortCfg with 4 elements"},
      {sea("ports", "null"), "the era's seaTrade: invalid type: null, expected a sequence"},
      {sea("monsoon", R"({"outbound": [1], "inbound": [1, 2]})"),
       "the era's seaTrade: invalid length 1, expected an array of length 2"},
      {sea("monsoon", R"({"outbound": [1, 2, 3], "inbound": [1, 2]})"),
       "the era's seaTrade: invalid length 3, expected fewer elements in array"},
      {sea("monsoon", R"({"outbound": [1, 2], "inbound": []})"), "the era's seaTrade: a window of 0 ranges: one or two"},
      {sea("monsoon", R"({"outbound": [1, 2], "inbound": "x"})"),
       "the era's seaTrade: data did not match any variant of untagged enum S"},
      {sea("monsoon", R"({"inbound": [1, 2]})"), "the era's seaTrade: missing field `outbound`"},
      {sea("coastal", R"({"southFair": null, "windWait": 5})"),
       "the era's seaTrade: invalid type: null, expected a sequence"},
      {sea("duty", R"({"fine": "x", "coarse": 1, "fineGoods": []})"),
       "the era's seaTrade: invalid type: string \"x\", expected f64"},
      {sea("boMai", R"({"share": 1, "priceFactor": 1, "goods": null})"),
       "the era's seaTrade: invalid type: null, expected a map"},
      {sea("boMai", "[1]"), "the era's seaTrade: invalid length 1, expected struct BoMai with 3 elements"},
      {sea("licence", R"({"fee": 1, "validDays": 1, "lateStanding": 1, "korea": {}})"),
       "the era's seaTrade: missing field `market`"},
      {sea("licence", R"({"fee": 1, "validDays": 1, "lateStanding": 1, "korea": null, "homeAnyPort": null})"), "ok"},
      {sea("licence", R"({"fee": 1, "validDays": 1, "lateStanding": 1, "homeAnyPort": ["1080"]})"),
       "the era's seaTrade: invalid length 1, expected an array of length 2"},
      {sea("licence", "[1, 2]"), "the era's seaTrade: invalid length 2, expected struct Licence with 6 elements"},
      {sea("licence", "[1, 2, 3, null, null, null, 7]"), "the era's seaTrade: invalid length 7, expected fewer elements in array"},
      {korea("3"), "ok"},
      {korea("3.0"), "the era's seaTrade: invalid type: floating point `3.0`, expected u32"},
      {korea("-1"), "the era's seaTrade: invalid value: integer `-1`, expected u32"},
      {korea("4294967296"), "the era's seaTrade: invalid value: integer `4294967296`, expected u32"},
      {sea("stateSales", R"(["x"])"), "the era's seaTrade: invalid length 1, expected struct StateSales with 2 elements"},
  };
  for (const auto& c : cases) EXPECT_EQ(opt_outcome<SeaTradeCfg>("seaTrade", c.value), c.outcome) << c.value;
}

// ---- two-tax dues -------------------------------------------------------------------

TEST(EraPartsTwoTax, ReadsGrainGroupsAndLevies) {
  EXPECT_EQ(opt_outcome<sim::world::twotax_due::TwoTaxCfg>("twoTax", ""), "none");
  EXPECT_EQ(opt_outcome<sim::world::twotax_due::TwoTaxCfg>("twoTax", "null"), "none");
  auto cfg = read_opt<sim::world::twotax_due::TwoTaxCfg>("twoTax", R"({"grain": {"summer": 5, "autumn": 6.0}, "plan": 1})");
  EXPECT_EQ(cfg.grain.summer, 5.0);
  EXPECT_FALSE(cfg.byCircuit);
  EXPECT_TRUE(cfg.levies.empty());
  cfg = read_opt<sim::world::twotax_due::TwoTaxCfg>("twoTax", R"({"grain": [5, 6], "byCircuit": [],
      "levies": [{"id": "a", "circuits": ["c"], "grain": 7}, [["d"], ["p"], 8]]})");
  ASSERT_TRUE(cfg.byCircuit);
  EXPECT_TRUE(cfg.byCircuit->empty());
  ASSERT_EQ(cfg.levies.size(), 2u);
  EXPECT_TRUE(cfg.levies[0].exempt.empty());
  EXPECT_EQ(cfg.levies[1].exempt, std::vector<std::string>{"p"});
  cfg = read_opt<sim::world::twotax_due::TwoTaxCfg>("twoTax", R"([[1, 2], null])");
  EXPECT_FALSE(cfg.byCircuit);

  const Case cases[] = {
      {R"({"plan": {}})", "the era's twoTax: missing field `grain`"},
      {R"({"grain": [5]})", "the era's twoTax: invalid length 1, expected struct SummerAutumn with 2 elements"},
      {"[]", "the era's twoTax: invalid length 0, expected struct TwoTaxCfg with 3 elements"},
      {"[[1, 2], null, [], 4]", "the era's twoTax: invalid length 4, expected fewer elements in array"},
      {R"({"grain": [1, 2], "levies": [[["c"], 5]]})", "the era's twoTax: invalid type: integer `5`, expected a sequence"},
      {R"({"grain": [1, 2], "levies": [[["c"]]]})", "the era's twoTax: invalid length 2, expected struct Levy with 3 elements"},
      {R"({"grain": [1, 2], "levies": [{"grain": 5}]})", "the era's twoTax: missing field `circuits`"},
      {R"({"grain": [1, 2], "levies": [{"id": "a", "circuits": []}]})", "the era's twoTax: missing field `grain`"},
      {R"({"grain": [1, 2], "byCircuit": [{"circuits": [], "summer": 1}]})", "the era's twoTax: missing field `autumn`"},
      {R"({"grain": [1, 2], "levies": null})", "the era's twoTax: invalid type: null, expected a sequence"},
      {"true", "the era's twoTax: invalid type: boolean `true`, expected struct TwoTaxCfg"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(opt_outcome<sim::world::twotax_due::TwoTaxCfg>("twoTax", c.value), c.outcome) << c.value;
}

// ---- rent ---------------------------------------------------------------------------

TEST(EraPartsRent, OfficeLand) {
  EXPECT_EQ(opt_outcome<RentCfg>("rent", ""), "none");
  EXPECT_EQ(opt_outcome<RentCfg>("rent", "null"), "none");
  EXPECT_FALSE(read_opt<RentCfg>("rent", "{}").officeLand);
  EXPECT_FALSE(read_opt<RentCfg>("rent", "[]").officeLand);
  EXPECT_FALSE(read_opt<RentCfg>("rent", R"({"officeLand": null, "other": 1})").officeLand);
  auto cfg = read_opt<RentCfg>("rent", R"({"officeLand": {"byCircuit": [{"circuits": ["a"], "qing": 12}, [["b", "c"], 12.0]]}})");
  ASSERT_TRUE(cfg.officeLand);
  ASSERT_EQ(cfg.officeLand->byCircuit.size(), 2u);
  EXPECT_EQ(cfg.officeLand->byCircuit[1].circuits, (std::vector<std::string>{"b", "c"}));
  EXPECT_EQ(cfg.officeLand->byCircuit[0].qing, cfg.officeLand->byCircuit[1].qing);
  EXPECT_TRUE(read_opt<RentCfg>("rent", R"([{"byCircuit": []}])").officeLand->byCircuit.empty());

  const Case cases[] = {
      {R"({"officeLand": {}})", "the era's rent: missing field `byCircuit`"},
      {R"({"officeLand": []})", "the era's rent: invalid length 0, expected struct OfficeLand with 1 element"},
      {R"({"officeLand": [[], 1]})", "the era's rent: invalid length 2, expected fewer elements in array"},
      {R"([null, 1])", "the era's rent: invalid length 2, expected fewer elements in array"},
      {R"({"officeLand": {"byCircuit": [{"qing": 1}]}})", "the era's rent: missing field `circuits`"},
      {R"({"officeLand": {"byCircuit": [[["a"]]]}})",
       "the era's rent: invalid length 1, expected struct OfficeLandRow with 2 elements"},
      {R"({"officeLand": {"byCircuit": [{"circuits": [1], "qing": 1}]}})",
       "the era's rent: invalid type: integer `1`, expected a string"},
      {"1", "the era's rent: invalid type: integer `1`, expected struct RentCfg"},
  };
  for (const auto& c : cases) EXPECT_EQ(opt_outcome<RentCfg>("rent", c.value), c.outcome) << c.value;
}

// ---- population and its grain record --------------------------------------------------

TEST(EraPartsPopulation, ReadsRegistersPlacementAndGrain) {
  EXPECT_EQ(opt_outcome<PopulationCfg>("population", ""), "none");
  EXPECT_EQ(opt_outcome<PopulationCfg>("population", "null"), "none");
  for (const char* empty : {"{}", "[]", "[[], null]"}) {
    auto cfg = read_opt<PopulationCfg>("population", empty);
    EXPECT_TRUE(cfg.registers.empty() && !cfg.placement && !cfg.grain) << empty;
  }
  auto cfg = read_opt<PopulationCfg>("population", R"({"registers": [[1080, 5000], {"year": 1090, "households": 12.0}],
      "placement": {"manRation": null, "shaanxi": {"jiuliang": [2], "routes": [{"id": "r"}], "routeOwn": ["r"]}},
      "grain": {}})");
  ASSERT_EQ(cfg.registers.size(), 2u);
  EXPECT_EQ(cfg.registers[0].year, 1080.0);
  EXPECT_EQ(cfg.registers[1].households, 12.0);
  ASSERT_TRUE(cfg.placement);
  EXPECT_FALSE(cfg.placement->manRation || cfg.placement->family || cfg.placement->monthlyRation);
  ASSERT_TRUE(cfg.placement->shaanxi);
  EXPECT_EQ(cfg.placement->shaanxi->jiuliang.atBorder, 2.0);
  EXPECT_TRUE(cfg.placement->shaanxi->routes[0].stations.empty());
  EXPECT_EQ(cfg.placement->shaanxi->routeOwn->route, "r");
  ASSERT_TRUE(cfg.grain);
  EXPECT_FALSE(cfg.grain->harvest || cfg.grain->oneCrop);

  auto grain = read_opt<PopulationCfg>("population", R"({"grain": {"harvest": {"total": 10, "distribute": "land",
      "groups": [["rice", null, {"rice": 1, "aa": "x"}]], "seed": {"b": 1, "a": 2}, "storage": null,
      "tenancy": [0.5, {}, 0.4]}, "oneCrop": {"provinces": ["p"]}}})").grain;
  ASSERT_TRUE(grain && grain->harvest);
  const auto& h = *grain->harvest;
  EXPECT_EQ(h.distribute, "land");
  ASSERT_EQ(h.groups.size(), 1u);
  EXPECT_FALSE(h.groups[0].share);
  EXPECT_EQ(sim::json::to_text(boost::json::value(h.groups[0].goods)), R"({"rice":1,"aa":"x"})");
  EXPECT_EQ(h.seed.begin()->first, "a");
  EXPECT_FALSE(h.storage);
  EXPECT_EQ(h.tenancy.rate, 0.5);
  EXPECT_EQ(h.tenancy.default_, 0.4);
  EXPECT_FALSE(h.tenancy.winterCrop);
  EXPECT_EQ(grain->oneCrop->provinces, std::vector<std::string>{"p"});
}

TEST(EraPartsPopulation, Faults) {
  auto grain = [](std::string_view harvest) {
    return fmt::format(R"({{"grain": {{"harvest": {}}}}})", harvest);
  };
  auto tenancy = [&](std::string_view t) { return grain(fmt::format(R"({{"total": 1, "tenancy": {}}})", t)); };
  const Case cases[] = {
      {"[[], null, null, 1]", "the era's population: invalid length 4, expected fewer elements in array"},
      {R"({"registers": [[1080]]})", "the era's population: invalid length 1, expected struct Register with 2 elements"},
      {R"({"registers": [{"year": 1080}]})", "the era's population: missing field `households`"},
      {R"({"registers": null})", "the era's population: invalid type: null, expected a sequence"},
      {R"({"placement": {"monthlyRation": {"xiangjun": 1}}})", "the era's population: missing field `jinjun`"},
      {R"({"placement": {"shaanxi": {"routes": []}}})", "the era's population: missing field `jiuliang`"},
      {R"({"placement": {"shaanxi": {"jiuliang": null}}})",
       "the era's population: invalid type: null, expected struct Jiuliang"},
      {R"({"placement": {"shaanxi": []}})",
       "the era's population: invalid length 0, expected struct ShaanxiPlacement with 3 elements"},
      {R"({"placement": {"shaanxi": {"jiuliang": [], "routes": []}}})",
       "the era's population: invalid length 0, expected struct Jiuliang with 1 element"},
      {R"({"placement": {"shaanxi": {"jiuliang": [1], "routes": [{"id": "r", "stations": null}]}}})",
       "the era's population: invalid type: null, expected a map"},
      {R"({"placement": {"shaanxi": {"jiuliang": [1], "routes": [["r", {}, 1]]}}})",
       "the era's population: invalid length 3, expected fewer elements in array"},
      {R"({"placement": {"family": "5"}})", "the era's population: invalid type: string \"5\", expected f64"},
      {grain(R"({"total": 1})"), "the era's population: missing field `tenancy`"},
      {grain(R"({"tenancy": [1, {}, 1]})"), "the era's population: missing field `total`"},
      {grain("[]"), "the era's population: invalid length 0, expected struct EraHarvest with 7 elements"},
      {grain("[1, null, [], {}, {}, null]"), "the era's population: invalid length 6, expected struct EraHarvest with 7 elements"},
      {grain(R"({"total": 1, "distribute": 2, "tenancy": [1, {}, 1]})"),
       "the era's population: invalid type: integer `2`, expected a string"},
      {grain(R"({"total": 1, "seed": {"rice": "x"}, "tenancy": [1, {}, 1]})"),
       "the era's population: invalid type: string \"x\", expected f64"},
      {grain(R"({"total": 1, "seed": null, "tenancy": [1, {}, 1]})"),
       "the era's population: invalid type: null, expected a map"},
      {grain(R"({"total": 1, "storage": {}, "tenancy": [1, {}, 1]})"), "the era's population: missing field `share`"},
      {grain(R"({"total": 1, "groups": [["rice", 0.5]], "tenancy": [1, {}, 1]})"),
       "the era's population: invalid length 2, expected struct HarvestGroup with 3 elements"},
      {grain(R"({"total": 1, "groups": [{"staple": "rice", "goods": null}], "tenancy": [1, {}, 1]})"),
       "the era's population: invalid type: null, expected a map"},
      {tenancy("null"), "the era's population: invalid type: null, expected struct Tenancy"},
      {tenancy(R"({"default": 1})"), "the era's population: missing field `rate`"},
      {tenancy("[0.5]"), "the era's population: invalid length 2, expected struct Tenancy with 4 elements"},
      {tenancy(R"([0.5, {}, 0.4, {"rate": 1}])"), "the era's population: missing field `staple`"},
      {tenancy(R"([0.5, {}, 0.4, null])"), "ok"},
  };
  for (const auto& c : cases) EXPECT_EQ(opt_outcome<PopulationCfg>("population", c.value), c.outcome) << c.value;
}

// ---- grains, crop calendar and money areas ------------------------------------------------

TEST(EraPartsGrains, ReadsGrainsAndCalendars) {
  EXPECT_TRUE(read<std::vector<EraGrain>>("grains", "[]").empty());
  auto grains = read<std::vector<EraGrain>>("grains", R"([["rice", [250, 300]], {"good": "wheat", "harvest": [1, 2.5],
      "calendar": {"windows": {"z": [1, 2], "a": [3, 4]}, "default": {"z": 1},
                   "rows": [{"oneCrop": null, "shares": {"b": 1, "a": 2}}, [null, ["p"], "rice", true, {}]]}},
      {"good": "millet", "harvest": [1, 2], "calendar": null}])");
  ASSERT_EQ(grains.size(), 3u);
  EXPECT_EQ(grains[0].harvest, (std::array<double, 2>{250, 300}));
  EXPECT_FALSE(grains[0].calendar);
  ASSERT_TRUE(grains[1].calendar);
  const auto& cal = *grains[1].calendar;
  EXPECT_EQ(sim::json::to_text(boost::json::value(cal.windows)), R"({"z":[1,2],"a":[3,4]})");
  ASSERT_EQ(cal.rows.size(), 2u);
  EXPECT_FALSE(cal.rows[0].oneCrop);
  EXPECT_EQ(sim::json::to_text(boost::json::value(cal.rows[0].shares)), R"({"b":1,"a":2})");
  EXPECT_EQ(cal.rows[1].oneCrop, true);
  EXPECT_EQ(cal.rows[1].staple, "rice");
  EXPECT_FALSE(grains[2].calendar);

  const Case cases[] = {
      {"", "the era has no grains"},
      {"null", "the era's grains: invalid type: null, expected a sequence"},
      {"{}", "the era's grains: invalid type: map, expected a sequence"},
      {R"([["rice"]])", "the era's grains: invalid length 1, expected struct EraGrain with 3 elements"},
      {R"([{"good": "rice"}])", "the era's grains: missing field `harvest`"},
      {R"([{}])", "the era's grains: missing field `good`"},
      {R"([["rice", [1]]])", "the era's grains: invalid length 1, expected an array of length 2"},
      {R"([["rice", [1, 2, 3]]])", "the era's grains: invalid length 3, expected fewer elements in array"},
      {R"([["rice", [1, 2], {"windows": {}, "default": {}, "rows": null}]])",
       "the era's grains: invalid type: null, expected a sequence"},
      {R"([["rice", [1, 2], {"windows": {}}]])", "the era's grains: missing field `default`"},
      {R"([["rice", [1, 2], [{}, {}, [[null, null, null, null]]]]])",
       "the era's grains: invalid length 4, expected struct CalendarRow with 5 elements"},
      {R"([["rice", [1, 2], [{}, {}, [{"staple": 1, "shares": {}}]]]])",
       "the era's grains: invalid type: integer `1`, expected a string"},
  };
  for (const auto& c : cases) EXPECT_EQ(outcome<std::vector<EraGrain>>("grains", c.value), c.outcome) << c.value;
}

TEST(EraPartsCalendar, CropCalendarAndMoneyAreas) {
  EXPECT_EQ(opt_outcome<CropCalendar>("cropCalendar", ""), "none");
  EXPECT_EQ(opt_outcome<CropCalendar>("cropCalendar", "null"), "none");
  EXPECT_TRUE(read_opt<CropCalendar>("cropCalendar", "{}").empty());
  auto cal = read_opt<CropCalendar>("cropCalendar", R"({"tea": [80, 130], "Tea": [1, 2]})");
  ASSERT_EQ(cal.size(), 2u);
  EXPECT_EQ(cal.begin()->first, "Tea");
  EXPECT_EQ(cal.at("tea"), (std::array<double, 2>{80, 130}));

  EXPECT_EQ(opt_outcome<std::vector<AreaCfg>>("areas", ""), "none");
  EXPECT_EQ(opt_outcome<std::vector<AreaCfg>>("areas", "null"), "none");
  EXPECT_TRUE(read_opt<std::vector<AreaCfg>>("areas", "[]").empty());
  auto areas = read_opt<std::vector<AreaCfg>>("areas", R"([["iron", ["铁", "iron"]],
      {"id": "c", "name": {"en": "copper", "zh": "铜"}, "provinces": ["@north", "p"]}])");
  ASSERT_EQ(areas.size(), 2u);
  EXPECT_TRUE(areas[0].provinces.empty());
  EXPECT_EQ(areas[1].name, (sim::world::Txt{"铜", "copper"}));
  EXPECT_EQ(areas[1].provinces, (std::vector<std::string>{"@north", "p"}));

  const Case crop[] = {
      {"[]", "the era's cropCalendar: invalid type: sequence, expected a map"},
      {R"({"tea": [1]})", "the era's cropCalendar: invalid length 1, expected an array of length 2"},
      {R"({"tea": [1, 2, 3]})", "the era's cropCalendar: invalid length 3, expected fewer elements in array"},
      {R"({"tea": {}})", "the era's cropCalendar: invalid type: map, expected an array of length 2"},
      {R"({"tea": [1, "x"]})", "the era's cropCalendar: invalid type: string \"x\", expected f64"},
  };
  for (const auto& c : crop) EXPECT_EQ(opt_outcome<CropCalendar>("cropCalendar", c.value), c.outcome) << c.value;
  const Case area[] = {
      {"{}", "the era's areas: invalid type: map, expected a sequence"},
      {R"([["iron"]])", "the era's areas: invalid length 1, expected struct AreaCfg with 3 elements"},
      {R"([["iron", ["a", "b"], [], 4]])", "the era's areas: invalid length 4, expected fewer elements in array"},
      {"[{}]", "the era's areas: missing field `id`"},
      {R"([{"id": "a", "name": "copper"}])", "the era's areas: invalid type: string \"copper\", expected struct Txt"},
      {R"([{"id": "a", "name": {"zh": "铜"}}])", "the era's areas: missing field `en`"},
      {R"([{"id": "a", "name": ["a", "b"], "provinces": null}])",
       "the era's areas: invalid type: null, expected a sequence"},
      {R"([{"id": "a", "name": ["a", "b"], "provinces": [1]}])",
       "the era's areas: invalid type: integer `1`, expected a string"},
  };
  for (const auto& c : area) EXPECT_EQ(opt_outcome<std::vector<AreaCfg>>("areas", c.value), c.outcome) << c.value;
}

// ---- categories -------------------------------------------------------------------------

TEST(EraPartsCategories, ReadsEachFormAndItsDefaults) {
  using sim::world::CategoryCfg;
  auto as_array = read<std::vector<CategoryCfg>>("categories", R"([["grain", ["rice"], 1]])");
  auto as_object = read<std::vector<CategoryCfg>>("categories",
                                                   R"([{"id": "grain", "customary": ["rice"], "tier": 1.0, "rung": null}])");
  ASSERT_EQ(as_array.size(), 1u);
  ASSERT_EQ(as_object.size(), 1u);
  for (const auto& c : {as_array[0], as_object[0]}) {
    EXPECT_EQ(c.id, "grain");
    EXPECT_EQ(c.tier, 1.0);
    EXPECT_FALSE(c.rung || c.above || c.fineRung || c.byClass || c.byClassSource || c.perHead ||
                 c.perHeadElasticity || c.surplus || c.surplusSource || c.placed);
    EXPECT_EQ(c.source, "");
  }
  EXPECT_TRUE(read<std::vector<CategoryCfg>>("categories", "[]").empty());
  auto full = read<std::vector<CategoryCfg>>("categories", R"([{"id": "lux", "customary": [], "tier": 4,
      "above": [[1.5, 2.5], {"rung": 3, "from": 2}], "byClass": {"b": 1, "a": "x"},
      "placed": [{"good": "rice"}, ["silk", ["p"], true, "s"]], "surplus": false}])");
  ASSERT_EQ(full.size(), 1u);
  ASSERT_EQ(full[0].above->size(), 2u);
  EXPECT_EQ((*full[0].above)[1].from, 2.0);
  EXPECT_EQ(sim::json::to_text(boost::json::value(*full[0].byClass)), R"({"b":1,"a":"x"})");
  ASSERT_EQ(full[0].placed->size(), 2u);
  const auto& rice = (*full[0].placed)[0];
  EXPECT_TRUE(rice.provinces.empty());
  EXPECT_FALSE(rice.makers);
  EXPECT_EQ(rice.source, "");
  EXPECT_TRUE((*full[0].placed)[1].makers);
  EXPECT_EQ(full[0].surplus, false);

  const Case cases[] = {
      {"", "the era has no categories"},
      {R"([["grain", ["rice"]]])", "the era's categories: invalid length 2, expected struct CategoryCfg with 14 elements"},
      {R"([["grain", [], 1, null, null, null, null, null, null, null, null, null, null, "", 15]])",
       "the era's categories: invalid length 15, expected fewer elements in array"},
      {R"([{"id": "g", "customary": [], "tier": 1, "source": null}])",
       "the era's categories: invalid type: null, expected a string"},
      {R"([{"id": "g", "customary": [], "tier": 1, "placed": [[]]}])",
       "the era's categories: invalid length 0, expected struct PlacedCfg with 4 elements"},
      {R"([{"id": "g", "customary": [], "tier": 1, "placed": [3]}])",
       "the era's categories: invalid type: integer `3`, expected struct PlacedCfg"},
      {R"([{"id": "g", "customary": [], "tier": 1, "above": [[1.5]]}])",
       "the era's categories: invalid length 1, expected struct Above with 2 elements"},
      {R"([{"id": "g", "customary": [], "tier": 1, "above": [{"from": 1.5}]}])",
       "the era's categories: missing field `rung`"},
      {R"([{"id": "g", "customary": [1], "tier": 1}])",
       "the era's categories: invalid type: integer `1`, expected a string"},
      {R"([{"id": "g", "customary": null, "tier": 1}])",
       "the era's categories: invalid type: null, expected a sequence"},
      {R"([{"id": "g", "customary": [], "tier": "1"}])",
       "the era's categories: invalid type: string \"1\", expected f64"},
      {R"([{"customary": [], "tier": 1}])", "the era's categories: missing field `id`"},
      {R"([{"id": "g", "customary": [], "tier": 1, "placed": [{"good": "g", "makers": null}]}])",
       "the era's categories: invalid type: null, expected a boolean"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(outcome<std::vector<CategoryCfg>>("categories", c.value), c.outcome) << c.value;
}

// ---- court mint ---------------------------------------------------------------------------

TEST(EraPartsCourt, ReadsTheMintRecords) {
  using sim::mint::CourtCfg;
  for (const char* empty_casting : {R"({"casting": {}, "other": 1})", "[null, [], {}]"}) {
    auto c = read<CourtCfg>("court", empty_casting);
    EXPECT_FALSE(c.mint || c.inner) << empty_casting;
    EXPECT_TRUE(c.mints.empty());
    EXPECT_FALSE(c.casting.metal || c.casting.cost || c.casting.materials);
  }
  for (const char* mint : {R"({"perYear": 1.5})", "[1.5]", "[1.5, null]"}) {
    auto c = read<CourtCfg>("court", fmt::format(R"({{"casting": {{}}, "mint": {}}})", mint));
    ASSERT_TRUE(c.mint) << mint;
    EXPECT_EQ(c.mint->perYear, 1.5);
    EXPECT_FALSE(c.mint->copper);
  }
  auto c = read<CourtCfg>("court", R"({"mint": {"perYear": 1, "copper": [1, 2, 3]}, "inner": [0.5, 2, 3],
      "mints": [{"at": "a", "quota": 60}, ["b", 10, "iron", 0.1]], "casting": {"metal": 0.5, "materials": {"copper": 0.4}}})");
  ASSERT_TRUE(c.mint && c.mint->copper);
  EXPECT_EQ(c.mint->copper->jinPerString, 1.0);
  EXPECT_EQ(c.mint->copper->price, 3.0);
  ASSERT_TRUE(c.inner);
  EXPECT_EQ(c.inner->jiaoPerYear, 2.0);
  ASSERT_EQ(c.mints.size(), 2u) << "mint records are read by the mint plan";
  EXPECT_TRUE(c.mints[0].is_object() && c.mints[1].is_array());
  EXPECT_EQ(c.casting.materials->at("copper"), 0.4);

  const Case cases[] = {
      {"", "the era has no court"},
      {"{}", "the era's court: missing field `casting`"},
      {"[]", "the era's court: invalid length 2, expected struct CourtCfg with 4 elements"},
      {"[null, []]", "the era's court: invalid length 2, expected struct CourtCfg with 4 elements"},
      {"[null, [], {}, null, 5]", "the era's court: invalid length 5, expected fewer elements in array"},
      {R"({"casting": null})", "the era's court: invalid type: null, expected struct CastingRow"},
      {R"({"casting": {}, "mints": null})", "the era's court: invalid type: null, expected a sequence"},
      {R"({"casting": {}, "mints": {}})", "the era's court: invalid type: map, expected a sequence"},
      {R"({"casting": {}, "mint": 5})", "the era's court: invalid type: integer `5`, expected struct MintCfg"},
      {R"({"casting": {}, "mint": []})", "the era's court: invalid length 0, expected struct MintCfg with 2 elements"},
      {R"({"casting": {}, "mint": {"copper": null}})", "the era's court: missing field `perYear`"},
      {R"({"casting": {}, "mint": [1, [1, 2]]})", "the era's court: invalid length 2, expected struct CopperCfg with 3 elements"},
      {R"({"casting": {}, "mint": [1, [1, 2, 3, 4]]})", "the era's court: invalid length 4, expected fewer elements in array"},
      {R"({"casting": {}, "mint": [1, {"string": 1, "price": 1}]})", "the era's court: missing field `jinPerString`"},
      {R"({"casting": {}, "inner": {"mintShare": 0.5}})", "the era's court: missing field `jiaoPerYear`"},
      {R"({"casting": {}, "inner": [1, 2]})", "the era's court: invalid length 2, expected struct InnerCfg with 3 elements"},
      {R"({"casting": {"cost": "x"}})", "the era's court: invalid type: string \"x\", expected f64"},
  };
  for (const auto& cs : cases) EXPECT_EQ(outcome<CourtCfg>("court", cs.value), cs.outcome) << cs.value;
}

}  // namespace t_era_parts