// Town connections: the era's config and its messages, the footing in towns and at large,
// who holds a connection, the chance an act is caught, the towns a house knows and the view.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <boost/json.hpp>

#include "../least_world.hpp"
#include "../sample_world.hpp"
#include "connections.hpp"
#include "connections/reckon.hpp"
#include "json/read.hpp"
#include "state.hpp"
#include "world.hpp"

namespace t_connections {

using sim::connections::Cfg;
using sim::connections::Footing;
using sim::household::Home;
using sim::ids::HouseIx;
using sim::ids::Mkt;
namespace reckon = sim::connections::reckon;

constexpr const char* kNumbers =
    "connections: each part a share under 1, the clerks' years and the hold above 0";
constexpr const char* kSources = "connections: every part names its source";

boost::json::value cfg_json(const std::string& clerks, const std::string& contracts,
                            const std::string& news, const std::string& extra = "") {
  const std::string text = "{\"clerks\": " + clerks + ", \"contracts\": " + contracts +
                           ", \"news\": " + news + extra + "}";
  return *sim::json::parse(text);
}

const std::string kClerks = R"({"years": 3, "source": "clerks"})";
const std::string kContracts = R"({"holdDays": 20, "floor": 0.4, "source": "contracts"})";
const std::string kNews = R"({"floor": 0.25, "source": "news"})";

TEST(ConnectionsCfg, ReadsTheThreePartsAndRefusesBadNumbersBlankSourcesAndStrayKeys) {
  auto ok = Cfg::from_value(cfg_json(kClerks, kContracts, kNews, R"(, "note": "ignored")"));
  ASSERT_TRUE(ok) << ok.error().message;
  EXPECT_EQ(ok->clerks.years, 3);
  EXPECT_EQ(ok->contracts.hold_days, 20);
  EXPECT_EQ(ok->contracts.floor, 0.4);
  EXPECT_EQ(ok->news.floor, 0.25);

  struct Case {
    std::string clerks, contracts, news;
    std::string message;  // empty: accepted
  };
  const std::vector<Case> cases = {
      {kClerks, R"({"holdDays": 0, "floor": 0.4, "source": "c"})", kNews, kNumbers},
      {kClerks, R"({"holdDays": -1, "floor": 0.4, "source": "c"})", kNews, kNumbers},
      {kClerks, R"({"holdDays": 20, "floor": 1.0, "source": "c"})", kNews, kNumbers},
      {kClerks, R"({"holdDays": 20, "floor": -0.1, "source": "c"})", kNews, kNumbers},
      {kClerks, R"({"holdDays": 20, "floor": 0, "source": "c"})", kNews, ""},
      {R"({"years": 0, "source": "y"})", kContracts, kNews, kNumbers},
      {kClerks, kContracts, R"({"floor": 1, "source": "n"})", kNumbers},
      {kClerks, kContracts, R"({"floor": 0, "source": "n"})", ""},
      {R"({"years": 3, "source": "   "})", kContracts, kNews, kSources},
      {kClerks, R"({"holdDays": 20, "floor": 0.4, "source": "\t\n"})", kNews, kSources},
      {kClerks, kContracts, R"({"floor": 0.2, "source": "\u3000 "})", kSources},
      {kClerks, kContracts, R"({"floor": 0.2, "source": " a "})", ""},
      // A bad number is found before a blank source.
      {R"({"years": 0, "source": ""})", kContracts, kNews, kNumbers},
      {R"({"years": 3})", kContracts, kNews, "the era's connections: missing field `source`"},
      {R"({"years": 3, "source": "s", "months": 2})", kContracts, kNews,
       "the era's connections: unknown field `months`, expected `years` or `source`"},
      {kClerks, R"({"holdDays": 2.5, "floor": 0.4, "source": "c"})", kNews,
       "the era's connections: "},
  };
  for (const Case& c : cases) {
    auto got = Cfg::from_value(cfg_json(c.clerks, c.contracts, c.news));
    SCOPED_TRACE(c.clerks + " " + c.contracts + " " + c.news);
    if (c.message.empty()) {
      EXPECT_TRUE(got) << got.error().message;
    } else {
      ASSERT_FALSE(got);
      EXPECT_EQ(got.error().message.rfind(c.message, 0), 0u) << got.error().message;
    }
  }
}

TEST(ConnectionsCfg, TheWorldKeepsTheSampleErasConfigAndNoneWithoutThePart) {
  const auto& world = sim::testing::sample_world();
  ASSERT_TRUE(world.connections);
  EXPECT_GT(world.connections->contracts.hold_days, 0);

  sim::world::World bare = sim::testing::least_world();
  auto none = Cfg::build(bare);
  ASSERT_TRUE(none);
  EXPECT_FALSE(*none);
  bare.era["connections"] = nullptr;
  EXPECT_FALSE(*Cfg::build(bare));
  bare.era["connections"] = cfg_json(kClerks, kContracts, R"({"floor": 0.2, "source": ""})");
  auto blank = Cfg::build(bare);
  ASSERT_FALSE(blank);
  EXPECT_EQ(blank.error().message, kSources);
}

TEST(ConnectionsReckon, TiesKeepTheEarlierCandidateAndHousesComeFirst) {
  const Home h0{sim::household::home::Great{HouseIx{0}}};
  const Home h1{sim::household::home::Great{HouseIx{1}}};
  const Home m0{sim::household::home::Merchant{sim::ids::Id{4, 1}}};
  struct Case {
    double floor;
    std::vector<reckon::Candidate> candidates;
    std::optional<Home> holder;
  };
  const std::vector<Case> cases = {
      {0.4, {{h0, 0.5}, {h1, 0.5}}, h0},
      {0.4, {{h0, 0.5}, {h1, 0.5}, {m0, 0.5}}, h0},
      {0.4, {{h0, 0.5}, {h1, 0.5}, {m0, 0.6}}, m0},
      {0.4, {{h0, 0.3}, {h1, 0.45}, {m0, 0.41}}, h1},
      {0.4, {{h0, 0.4}}, h0},  // the floor itself gives a connection
      {0.4, {{h0, 0.39}, {m0, 0.1}}, std::nullopt},
      {0.0, {{h0, 0.0}, {h1, 0.0}}, h0},
  };
  for (const Case& c : cases) EXPECT_EQ(reckon::pick_holder(c.floor, c.candidates), c.holder);
}

TEST(ConnectionsReckon, CaughtScalesOnlyPositiveSharesAndJoinsTheSearchWithTheTelling) {
  // Scaled by 0.5: officials 0.4 -> 0.2, clerks -0.2 stays; union 0.04.
  EXPECT_DOUBLE_EQ(reckon::caught(0.8, 0.5, true, 0.4, -0.2, 1.0, 0.0), 0.8 * (1 - 0.04));
  // Unscaled the union is 0.28.
  EXPECT_DOUBLE_EQ(reckon::caught(0.8, 0.5, false, 0.4, -0.2, 1.0, 0.0), 0.8 * (1 - 0.28));
  // Rivals tell with chance (1 - officials) x their chance; the two chances are joined.
  const double x = 0.5 * (1 - 0.2) * 0.5;
  const double y = (1 - 0.2) * 0.3;
  EXPECT_DOUBLE_EQ(reckon::caught(0.5, 1.0, false, 0.2, 0.0, 0.5, 0.3), x + y - x * y);
  // Inputs beyond a chance are held to 0 … 1.
  EXPECT_EQ(reckon::caught(3.0, 1.0, false, 0.0, 0.0, 1.0, 0.0), 1.0);
  EXPECT_EQ(reckon::caught(-1.0, 1.0, false, 0.0, 0.0, 1.0, 0.0), 0.0);
}

TEST(ConnectionsReckon, FootingAtLargeCapsStandingAtAHundredAndTheShareAtItsCap) {
  sim::settings::ConnectionSettings s;
  s.ranked_base = 20;
  s.standing_threshold = 50;
  s.standing_step = 10;
  s.standing_cap = 8;
  s.footing_cap = 0.3;
  EXPECT_DOUBLE_EQ(reckon::at_large(s, true, 250), 0.25);  // reckoned with 100: +5
  EXPECT_DOUBLE_EQ(reckon::at_large(s, true, 100), 0.25);
  EXPECT_DOUBLE_EQ(reckon::at_large(s, true, 50), 0.20);  // not above the threshold
  EXPECT_DOUBLE_EQ(reckon::at_large(s, false, 80), 0.03);
  EXPECT_DOUBLE_EQ(reckon::at_large(s, false, 0), 0.0);
  s.standing_step = 0;  // an endless quotient is held to the cap on the addition
  EXPECT_DOUBLE_EQ(reckon::at_large(s, false, 60), 0.08);
  s.standing_step = std::numeric_limits<double>::quiet_NaN();
  EXPECT_DOUBLE_EQ(reckon::at_large(s, false, 60), 0.08);
  s.ranked_base = 90;
  EXPECT_DOUBLE_EQ(reckon::at_large(s, true, 0), 0.3);
}

TEST(ConnectionsReckon, TownsKeysCutoffsAndThreeDecimals) {
  std::vector<Mkt> towns = {Mkt{5}, Mkt{1}, Mkt{9}, Mkt{1}, Mkt{3}, Mkt{7}};
  reckon::keep_towns(towns, 6);
  EXPECT_EQ(towns, (std::vector<Mkt>{Mkt{1}, Mkt{3}, Mkt{5}}));

  EXPECT_EQ(reckon::key_place("person:hangzhou:3"), "hangzhou");
  EXPECT_EQ(reckon::key_place("person:hangzhou"), "hangzhou");
  EXPECT_EQ(reckon::key_place("person:"), "");
  EXPECT_EQ(reckon::key_place("person"), std::nullopt);

  EXPECT_EQ(reckon::payment_cutoff(2000, 3, 360), 920);
  EXPECT_EQ(reckon::payment_cutoff(10, 0.0001, 360), 10);  // 0.036 days round to none
  EXPECT_EQ(reckon::payment_cutoff(0, 1e300, 360), -2147483647LL);
  EXPECT_EQ(reckon::payment_cutoff(0, std::nan(""), 360), 0);

  EXPECT_EQ(reckon::r3(0.0625), 0.063);
  EXPECT_EQ(reckon::r3(0.00049), 0.0);
  EXPECT_EQ(reckon::r3(0.1234), 0.123);
  EXPECT_EQ(reckon::r3(-0.0625), -0.062);  // half goes up, not away from zero
  EXPECT_TRUE(std::isinf(reckon::r3(INFINITY)));
}

// Two houses over the least world: three province markets, market 2 left out of the
// provinces where a test needs a place that is no town.
struct Ground {
  sim::world::World world = make_world();
  sim::state::State state = sim::state::State::make(world, 7);

  static sim::world::World make_world() {
    sim::world::World w = sim::testing::least_world();
    Cfg c;
    c.clerks = {3, "c"};
    c.contracts = {20, 0.0, "k"};
    c.news = {0.0, "n"};
    w.connections = c;
    w.market_index = {{"a", Mkt{0}}, {"b", Mkt{1}}, {"c", Mkt{2}}};
    return w;
  }
  Ground() {
    state.houses.list.resize(2);
    state.houses.list[0].id = "player";
    state.houses.list[0].seat = Mkt{0};
    state.houses.list[1].id = "wang";
    state.houses.list[1].seat = Mkt{1};
    state.day = 100;
  }
};

TEST(ConnectionsFooting, WithoutAConfigEverythingFallsBackToItsDefault) {
  Ground g;
  g.world.connections.reset();
  const HouseIx h{0};
  EXPECT_EQ(sim::connections::town_footing(g.world, g.state, h, Mkt{0}), Footing{});
  EXPECT_EQ(sim::connections::elsewhere(g.world, g.state, h), Footing{});
  EXPECT_EQ(sim::connections::search_terms(g.world, g.state, h, Mkt{0}),
            (sim::connections::SearchTerms{1, 0}));
  EXPECT_EQ(sim::connections::caught_on(g.world, g.state, h, Mkt{0}, 0.37, 0.5, true), 0.37);
  EXPECT_FALSE(sim::connections::given(g.world, g.state, Mkt{0}, 100));
  EXPECT_TRUE(sim::connections::correspondents(g.world, g.state, h).empty());
  EXPECT_TRUE(sim::connections::house_view(g.world, g.state, h).is_null());
}

TEST(ConnectionsGiven, TheFirstLiveHouseHoldsUntilTheHoldLapses) {
  Ground g;  // floor 0, no party leans anywhere: every house ties at 0
  const Home h0{sim::household::home::Great{HouseIx{0}}};
  const Home h1{sim::household::home::Great{HouseIx{1}}};
  EXPECT_EQ(sim::connections::given(g.world, g.state, Mkt{1}, 100), h0);
  EXPECT_EQ(sim::connections::given(g.world, g.state, Mkt{1}, 81), h0);   // day 100 < 81 + 20
  EXPECT_FALSE(sim::connections::given(g.world, g.state, Mkt{1}, 80));    // lapsed
  EXPECT_FALSE(sim::connections::given(g.world, g.state, Mkt{3}, 100));   // no town
  g.state.houses.list[0].ended = sim::house::Ended{50, "gone"};
  EXPECT_EQ(sim::connections::given(g.world, g.state, Mkt{1}, 100), h1);
  g.world.connections->contracts.floor = 0.1;
  EXPECT_FALSE(sim::connections::given(g.world, g.state, Mkt{1}, 100));
}

TEST(ConnectionsTowns, PresenceKnownAndTiedTowns) {
  Ground g;
  g.world.province_count = 2;  // market 2 is no town here
  auto& other = g.state.houses.list[1];
  other.trade_volume[Mkt{2}] = 5;  // traded, but not in a town
  other.trade_volume[Mkt{0}] = 0;
  EXPECT_TRUE(sim::connections::present(g.state, HouseIx{1}, Mkt{1}));   // its seat
  EXPECT_TRUE(sim::connections::present(g.state, HouseIx{1}, Mkt{2}));   // traded there
  EXPECT_FALSE(sim::connections::present(g.state, HouseIx{1}, Mkt{0}));  // nothing this quarter
  EXPECT_FALSE(sim::connections::present(g.state, HouseIx{9}, Mkt{0}));

  EXPECT_EQ(sim::connections::known_towns(g.world, g.state, HouseIx{0}), (std::vector<Mkt>{Mkt{0}}));
  EXPECT_EQ(sim::connections::tied_towns(g.world, g.state, HouseIx{0}),
            (std::vector<Mkt>{Mkt{0}, Mkt{1}}));
  other.trade_volume[Mkt{0}] = 3;
  other.seat = Mkt{2};
  EXPECT_EQ(sim::connections::tied_towns(g.world, g.state, HouseIx{0}), (std::vector<Mkt>{Mkt{0}}));
  other.ended = sim::house::Ended{90, "gone"};
  EXPECT_EQ(sim::connections::tied_towns(g.world, g.state, HouseIx{0}), (std::vector<Mkt>{Mkt{0}}));
  EXPECT_TRUE(sim::connections::known_towns(g.world, g.state, HouseIx{9}).empty());
}

TEST(ConnectionsTowns, WithANewsFloorOfZeroEveryKnownTownSendsLettersByTravellers) {
  Ground g;
  using sim::connections::Correspondent;
  EXPECT_EQ(sim::connections::correspondents(g.world, g.state, HouseIx{0}),
            (std::vector<Correspondent>{{Mkt{0}, true}}));
  g.world.connections->news.floor = 0.25;
  EXPECT_TRUE(sim::connections::correspondents(g.world, g.state, HouseIx{0}).empty());
}

std::vector<std::string> keys_of(const boost::json::value& v) {
  std::vector<std::string> out;
  for (const auto& m : v.as_object()) out.emplace_back(m.key());
  return out;
}

TEST(ConnectionsView, FootingObjectsHoldTheirKeysInOrderAndTheViewListsTiedTowns) {
  Ground g;
  Footing f;
  f.officials = 0.12345;
  f.clerks = 0.5;
  const auto at_large = sim::connections::footing_json(g.world, g.state, HouseIx{0}, 0, Mkt{}, f, false);
  const std::vector<std::string> first = {"officials", "clerks", "trade",   "rivals",
                                          "favour",    "kinsman", "searched"};
  EXPECT_EQ(keys_of(at_large), first);
  EXPECT_EQ(at_large.at("officials").as_double(), 0.123);
  EXPECT_EQ(at_large.at("favour").as_double(), 0.562);  // 0.12345 ⊕ 0.5
  EXPECT_TRUE(at_large.at("searched").is_null());        // no commercial tax plan

  std::vector<std::string> town = {"officials", "clerks", "trade",         "rivals",
                                   "favour",    "kinsman", "market", "paid", "shops",
                                   "rivalsPresent", "searched", "office"};
  EXPECT_EQ(keys_of(sim::connections::footing_json(g.world, g.state, HouseIx{0}, 1, Mkt{1}, f, false)),
            town);
  town.push_back("people");
  const auto with = sim::connections::footing_json(g.world, g.state, HouseIx{0}, 1, Mkt{1}, f, true);
  EXPECT_EQ(keys_of(with), town);
  EXPECT_EQ(with.at("market").as_int64(), 1);

  const auto view = sim::connections::house_view(g.world, g.state, HouseIx{0});
  EXPECT_EQ(keys_of(view), (std::vector<std::string>{"elsewhere", "towns", "letters"}));
  const auto& towns = view.at("towns").as_array();
  ASSERT_EQ(towns.size(), 2u);  // its seat, and the other house's
  EXPECT_EQ(towns[0].at("market").as_int64(), 0);
  EXPECT_TRUE(towns[0].as_object().contains("people"));  // known: its seat
  EXPECT_FALSE(towns[1].as_object().contains("people"));
  const auto& letters = view.at("letters").as_array();
  ASSERT_EQ(letters.size(), 1u);
  EXPECT_EQ(letters[0].at("by").as_string(), "travellers");
  EXPECT_TRUE(sim::connections::house_view(g.world, g.state, HouseIx{5}).is_null());
}

}  // namespace t_connections
