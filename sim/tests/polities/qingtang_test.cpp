// The Qingtang market: its era record in both forms, the market abroad it enters, the
// world record and mountain road it resolves into, and its refusals in their order.
#include <gtest/gtest.h>

#include <boost/json.hpp>
#include <string>
#include <vector>

#include "boundary/map.hpp"
#include "era.hpp"
#include "history.hpp"
#include "polities/qingtang.hpp"
#include "../sample_world.hpp"
#include "world.hpp"

namespace sim::polities::qingtang {
namespace t_qingtang {

using boost::json::parse;

const boost::json::object& sample_record() {
  return testing::sample_era().find("qingtangMarket")->as_object();
}

era::Era era_with(boost::json::value record) {
  era::Era e = testing::sample_era();
  e.era["qingtangMarket"] = std::move(record);
  return e;
}

Result<world::World> home_world(const era::Era& e) {
  namespace map = boundary::map;
  return map::world(e, map::kHomeRealm, map::parts(e, map::kHomeRealm), std::nullopt);
}

TEST(QingtangRecord, ObjectAndArrayFormsReadTheSameAndEnterOneMarketAbroad) {
  boost::json::array values;
  for (const auto& kv : sample_record()) values.push_back(kv.value());
  ASSERT_EQ(values.size(), 17u);

  era::Era as_object = era_with(sample_record());
  era::Era as_array = era_with(values);
  auto a = enter_market(as_object);
  auto b = enter_market(as_array);
  ASSERT_TRUE(a && b);
  ASSERT_TRUE(a->has_value());
  EXPECT_EQ(*a, *b);
  EXPECT_EQ((*a)->marker, (MapPoint{101.8, 36.6}));
  EXPECT_EQ((*a)->goods.at("salt"), (Offer{900.0, 0.5, 0.35}));

  ASSERT_EQ(as_object.foreign.size(), testing::sample_era().foreign.size() + 1);
  // Key order matters too: the world build reads the entry as a market abroad.
  const boost::json::value want = parse(
      R"({"id": "qingtang", "name": {"zh": "青唐", "en": "Qingtang"},
          "marker": {"lon": 101.8, "lat": 36.6}, "startCash": 0, "access": "border",
          "source": "frontier market records"})");
  EXPECT_EQ(boost::json::serialize(as_object.foreign.back()), boost::json::serialize(want));
}

TEST(QingtangRecord, MarkerFormsAndReaderRefusals) {
  struct Case {
    const char* key;
    const char* value;
    bool ok;
  };
  const Case cases[] = {
      {"marker", "[110.5, 34.2]", true},
      {"marker", R"({"lat": 34.2, "lon": 110.5, "label": "x"})", true},
      {"marker", "[110.5, 34.2, 1]", false},
      {"marker", R"({"lon": 110.5})", false},
      {"cash", "-5", false},
      {"cash", "12.5", false},
      {"goods", "[]", false},
  };
  for (const Case& c : cases) {
    boost::json::object rec = sample_record();
    rec[c.key] = parse(c.value);
    era::Era e = era_with(rec);
    auto got = enter_market(e);
    if (c.ok) {
      ASSERT_TRUE(got) << c.value << ": " << got.error().message;
      EXPECT_EQ((*got)->marker, (MapPoint{110.5, 34.2})) << c.value;
    } else {
      ASSERT_FALSE(got) << c.value;
      EXPECT_EQ(got.error().message.rfind("the era's qingtangMarket: ", 0), 0u)
          << got.error().message;
      EXPECT_EQ(e.foreign.size(), testing::sample_era().foreign.size()) << c.value;
    }
  }
}

TEST(QingtangMarket, ResolvesIntoTheWorldRecordWithARebuiltMountainRoad) {
  auto w = home_world(testing::sample_era());
  ASSERT_TRUE(w) << w.error().message;
  const world::World& plain = testing::sample_world();
  ASSERT_TRUE(w->qingtang_market.has_value());
  const Market& m = *w->qingtang_market;
  const ids::Mkt self = w->market_index.at("qingtang");
  const ids::Mkt gate = w->market_index.at("qinzhou");
  EXPECT_EQ(m.market, self);
  EXPECT_EQ(m.reserve, gate);
  EXPECT_EQ(m.cash, 3000000u);
  EXPECT_EQ(m.circuit, "Qinfeng");
  EXPECT_EQ(m.renamed_name.en, "Xining");
  // The dealer's row is taken after every row the build laid out, and counted.
  EXPECT_GE(m.holder_row, plain.holder_rows);
  EXPECT_EQ(w->holder_rows, std::uint64_t{m.holder_row} + 1);
  ASSERT_EQ(m.offers.size(), 2u);
  EXPECT_EQ(m.offers.at(testing::sample_good("tea")), (Offer{400.0, 1.4, 1.1}));
  EXPECT_EQ(m.offers.at(testing::sample_good("salt")), (Offer{900.0, 0.5, 0.35}));
  EXPECT_EQ(m.occupied, *history::calendar_day("1099-09", 1080, w->settings.settings.days_per_year,
                                                w->settings.settings.days_per_month));
  EXPECT_LT(m.retaken, m.renamed);
  EXPECT_EQ(m.renamed, *history::era_day(*w, "end"));

  const world::Route& road = w->routes.at(m.road.i());
  EXPECT_TRUE(road.mountain);
  EXPECT_EQ(road.a, gate);
  EXPECT_EQ(road.b, self);
  EXPECT_EQ(road.km, 420.0);
  // This road, unlike the map's other edges, is in the rebuilt adjacency.
  bool linked = false;
  for (const world::Adj& adj : w->route_links) linked = linked || adj.edge == m.road.i();
  EXPECT_TRUE(linked);
}

TEST(QingtangMarket, NullRecordAddsNothing) {
  const era::Era e = era_with(nullptr);
  auto w = home_world(e);
  ASSERT_TRUE(w) << w.error().message;
  EXPECT_FALSE(w->qingtang_market.has_value());
  EXPECT_EQ(w->market_index.count("qingtang"), 0u);
  EXPECT_EQ(w->routes.size(), testing::sample_world().routes.size());
}

TEST(QingtangMarket, RefusalsInTheirOrder) {
  struct Case {
    const char* name;
    std::vector<std::pair<const char*, const char*>> set;
    std::string want;
  };
  const std::vector<Case> cases = {
      {"the roadhead comes before the dates",
       {{"gate", R"("nowhere")"}, {"occupied", R"("1200-01")"}},
       "Qingtang: missing roadhead"},
      {"no reserve", {{"reserve", R"("nowhere")"}}, "Qingtang: missing opening reserve"},
      {"a bad date before bad terms", {{"withdrawn", R"("1100-13")"}, {"km", "0"}},
       "history: bad date 1100-13"},
      {"equal dates", {{"withdrawn", R"("1099-09")"}},
       "Qingtang: invalid jurisdiction dates, road or dealer terms"},
      {"a zero road", {{"km", "0"}}, "Qingtang: invalid jurisdiction dates, road or dealer terms"},
      {"no cash", {{"cash", "0"}}, "Qingtang: invalid jurisdiction dates, road or dealer terms"},
      {"no goods", {{"goods", "{}"}},
       "Qingtang: invalid jurisdiction dates, road or dealer terms"},
      {"an unknown good", {{"goods", R"({"tea": [1, 2, 1], "yak": [1, 2, 1]})"}},
       "Qingtang: unknown good yak"},
      {"two bad offers: the first in byte order",
       {{"goods", R"({"tea": [1, 2, 0], "salt": [1, 1, 2]})"}}, "Qingtang: invalid offer for salt"},
      {"bid zero", {{"goods", R"({"tea": [1, 2, 0]})"}}, "Qingtang: invalid offer for tea"},
      {"ask below bid", {{"goods", R"({"tea": [1, 1, 2]})"}}, "Qingtang: invalid offer for tea"},
      {"negative stock", {{"goods", R"({"tea": [-1, 2, 1]})"}},
       "Qingtang: invalid offer for tea"},
  };
  for (const Case& c : cases) {
    boost::json::object rec = sample_record();
    for (const auto& [k, v] : c.set) rec[k] = parse(v);
    auto w = home_world(era_with(rec));
    ASSERT_FALSE(w) << c.name;
    EXPECT_EQ(w.error().message, c.want) << c.name;
  }
}

TEST(QingtangMarket, EdgeTermsThatPass) {
  const std::vector<std::pair<const char*, const char*>> cases = {
      {"goods", R"({"tea": [0, 1, 1]})"},
      {"goods", R"({"tea": [-0.0, 1, 1]})"},
      {"renamed", R"("1110-01")"},
  };
  for (const auto& [k, v] : cases) {
    boost::json::object rec = sample_record();
    rec[k] = parse(v);
    auto w = home_world(era_with(rec));
    EXPECT_TRUE(w) << v << ": " << (w ? "" : w.error().message);
  }
}

}  // namespace t_qingtang
}  // namespace sim::polities::qingtang
