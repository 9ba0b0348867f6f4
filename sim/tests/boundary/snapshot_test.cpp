// The snapshot of the open game: its keys, the picture without a player, the ledger gap,
// and the encoders it shares with the agent's views.
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <boost/json.hpp>
#include <gtest/gtest.h>

#include "boundary/snapshot.hpp"
#include "court/offers.hpp"
#include "household.hpp"
#include "played_game.hpp"

namespace sim::boundary::snapshot_test {

using boost::json::array;
using boost::json::object;
using boost::json::value;

std::vector<std::string> keys(const object& o) {
  std::vector<std::string> out;
  for (const auto& kv : o) out.emplace_back(kv.key());
  return out;
}

const std::vector<std::string> kKeys{
    "day",        "shichen",  "datedDay",   "seed",           "rolls",     "rollOnLoad",
    "saveMode",   "awaiting", "waitingOnAgent", "agents",     "player",    "wealth",
    "creditLimit", "credit",  "convoyPos",  "pending",        "situations", "situationWaiting",
    "mission",    "quests",   "choiceNotes", "contracts",     "requests",  "results",
    "ledgerGap",  "household", "gameOver",  "systems",        "state",     "people",
    "appended",   "dims"};

TEST(Snapshot, ThePlayersPictureHasEveryKeyInOrder) {
  Game game = played::stocked_game();
  game.results.push_back(object{{"order", "x"}});
  const value v = game.snapshot();
  const object& o = v.as_object();
  EXPECT_EQ(keys(o), kKeys);
  const auto& h = game.sim.state.houses.list.at(0);
  const std::size_t M = game.sim.world.first_county() + game.sim.world.county_count;
  const std::size_t G = game.sim.world.goods.size();
  EXPECT_EQ(o.at("day").as_int64(), game.sim.state.day);
  EXPECT_TRUE(o.at("player").is_object());
  const array& planned = o.at("player").at("reckoning").at("planned").as_array();
  EXPECT_EQ(planned.size(), M * G);
  EXPECT_EQ(o.at("dims"), (object{{"markets", M}, {"goods", G}, {"edges", game.sim.world.routes.size()}}));
  // Every convoy of the player is placed, keyed by its wire id.
  const object& pos = o.at("convoyPos").as_object();
  ASSERT_EQ(pos.size(), h.convoys.size());
  const value& first = pos.at(played::convoy(game));
  if (!h.convoys[0].travel) EXPECT_EQ(first, (object{{"market", h.convoys[0].at.v}}));
  // The answers of the day are copied, not cleared.
  EXPECT_EQ(o.at("results").as_array().size(), 1u);
  EXPECT_EQ(game.results.size(), 1u);
  EXPECT_EQ(keys(o.at("household").as_object()),
            (std::vector<std::string>{"nextExam", "catchOpen", "proposals", "marriageableIds",
                                      "nanjingMarriage"}));
  EXPECT_EQ(o.at("household").at("marriageableIds").as_array().size(), h.kin.size());
  EXPECT_EQ(keys(o.at("state").as_object()),
            (std::vector<std::string>{"court", "vault", "vouchers", "offers"}));
  EXPECT_EQ(keys(o.at("appended").as_object()),
            (std::vector<std::string>{"markets", "roads", "counties"}));
}

TEST(Snapshot, WithoutAPlayerTheHousesMembersAreEmpty) {
  Game game = played::stocked_game();
  game.sim.state.houses.list.at(0).is_player = false;
  const value v = game.snapshot();
  const object& o = v.as_object();
  EXPECT_EQ(keys(o), kKeys);
  for (const char* k : {"player", "credit", "mission", "quests", "requests", "gameOver", "systems"})
    EXPECT_TRUE(o.at(k).is_null()) << k;
  EXPECT_EQ(o.at("wealth"), 0);
  EXPECT_EQ(o.at("creditLimit"), 0);
  for (const char* k : {"convoyPos", "choiceNotes"}) EXPECT_EQ(o.at(k), object{}) << k;
  for (const char* k : {"pending", "situations", "contracts"}) EXPECT_EQ(o.at(k), array{}) << k;
  EXPECT_EQ(o.at("situationWaiting"), false);
  EXPECT_EQ(o.at("awaiting"), false);
  const object& hh = o.at("household").as_object();
  EXPECT_TRUE(hh.at("nextExam").is_object());
  EXPECT_EQ(hh.at("proposals"), array{});
  EXPECT_EQ(hh.at("marriageableIds"), array{});
  EXPECT_TRUE(hh.at("nanjingMarriage").is_null());
  // No exam is held yet, so the next one is "prefectural" today.
  EXPECT_EQ(hh.at("nextExam"), (object{{"stage", "prefectural"}, {"day", game.sim.state.day}}));
  // The grid without a player: no market day known, nothing planned.
  EXPECT_TRUE(std::all_of(game.nums.market_days.begin(), game.nums.market_days.end(),
                          [](double d) { return d == 0; }));
}

TEST(Snapshot, ACalendarWithoutWholeMonthsStillFindsTheNextExam) {
  // A month shorter than a day would never step through the candidate days.
  Game game = played::stocked_game();
  game.sim.world.settings.settings.days_per_month = 0.5;
  game.sim.state.day = 17;
  const value v = game.snapshot();
  EXPECT_EQ(v.at("household").at("nextExam"), (object{{"stage", "prefectural"}, {"day", 17}}));
}

TEST(Snapshot, SaveModesShowTheModeTheyRollFrom) {
  struct Case {
    state::SaveMode mode;
    const char* name;
    bool roll;
  };
  const Case cases[] = {{state::SaveMode::Ordinary, "ordinary", false},
                        {state::SaveMode::OneSave, "oneSave", false},
                        {state::SaveMode::Released, "released", false},
                        {state::SaveMode::Mode3, "ordinary", true},
                        {state::SaveMode::Mode4, "released", true}};
  Game game = played::stocked_game();
  for (const Case& c : cases) {
    game.sim.state.save_mode = c.mode;
    const value v = game.snapshot();
    EXPECT_EQ(v.at("saveMode"), c.name);
    EXPECT_EQ(v.at("rollOnLoad"), c.roll) << c.name;
  }
}

TEST(Snapshot, ALedgerGapIsReportedOnceAndShownEveryTime) {
  Game game = played::stocked_game();
  EXPECT_EQ(game.snapshot().at("ledgerGap"), 0);
  EXPECT_FALSE(game.ledger_gap_reported);
  const std::size_t before = played::messages(game).size();

  auto& state = game.sim.state;
  state.holders.coin.at(state.houses.list.at(0).holder.i()) -= 7;
  for (int i = 0; i < 3; ++i) EXPECT_EQ(game.snapshot().at("ledgerGap"), -7);
  EXPECT_TRUE(game.ledger_gap_reported);
  const auto texts = played::messages(game);
  ASSERT_EQ(texts.size(), before + 1);
  EXPECT_EQ(texts.back(), "ledger gap -7");
  EXPECT_EQ(state.houses.list.at(0).messages.back().day, state.day);
}

TEST(Snapshot, TwoSnapshotsInARowGiveTheSamePicture) {
  Game game = played::stocked_game();
  auto& curves = game.sim.derived.curves;
  const std::size_t seat_cell =
      game.sim.state.markets.cell(game.sim.state.houses.list.at(0).seat, played::rice(game));
  curves.dirty.at(seat_cell) = 1;
  const market::Curves cache = curves;
  const value first = game.snapshot();
  const Nums grid = game.nums;
  const value second = game.snapshot();
  EXPECT_EQ(first, second);
  EXPECT_EQ(game.nums.prices, grid.prices);
  EXPECT_EQ(game.nums.market_days, grid.market_days);
  EXPECT_EQ(game.nums.edge_flows, grid.edge_flows);
  EXPECT_TRUE(curves == cache);
}

TEST(SnapshotParts, RoadsListEveryEdgeWithWaterOnlyWhereItHasOne) {
  world::World w = testing::sample_world();
  ASSERT_GE(w.routes.size(), 2u);
  w.routes[0].water = "Bian";
  w.routes[1].water.reset();
  w.routes[1].km = std::numeric_limits<double>::infinity();
  // The county roads are never routed, even where a market's links list them.
  w.counties.roads_from = 0;
  w.counties.roads_to = 1;
  const object o = snapshot::appended_json(w);
  const array& roads = o.at("roads").as_array();
  ASSERT_EQ(roads.size(), w.routes.size());
  EXPECT_EQ(roads[0].at("water"), "Bian");
  EXPECT_EQ(roads[0].at("routed"), false);
  EXPECT_FALSE(roads[1].as_object().contains("water"));
  EXPECT_TRUE(roads[1].at("km").is_null());
  EXPECT_EQ(keys(roads[1].as_object()),
            (std::vector<std::string>{"edge", "a", "b", "mode", "km", "days", "voyage", "dAB",
                                      "dBA", "eAB", "eBA", "fAB", "fBA", "flow", "mountain",
                                      "mask", "hazard", "routed"}));
  // An edge the path searches walk from its end a is routed.
  bool any_routed = false;
  for (std::size_t e = 1; e < roads.size(); ++e) any_routed |= roads[e].at("routed").as_bool();
  EXPECT_TRUE(any_routed);
  const array& counties = o.at("counties").as_array();
  ASSERT_EQ(counties.size(), w.counties.counties.size());
  if (!counties.empty()) {
    EXPECT_EQ(counties[0].at("market"), w.first_county());
    EXPECT_EQ(counties[0].at("id").as_string(), w.counties.counties[0].id);
  }
}

TEST(SnapshotParts, PositionsAndProposals) {
  EXPECT_EQ(snapshot::position_json(snapshot::AtMarket{ids::Mkt{4}}), (object{{"market", 4}}));
  const object road = snapshot::position_json(
      snapshot::OnRoad{ids::Mkt{2}, ids::Edge{9}, std::numeric_limits<double>::quiet_NaN()});
  EXPECT_EQ(keys(road), (std::vector<std::string>{"edge", "progress", "from"}));
  EXPECT_TRUE(road.at("progress").is_null());
  EXPECT_EQ(road.at("from"), 2);

  Game game = played::stocked_game();
  const auto& h = game.sim.state.houses.list.at(0);
  ASSERT_FALSE(h.kin.empty());
  household::Proposal p;
  p.from = household::Home{household::home::Great{ids::HouseIx{0}}};
  p.to = household::Home{household::home::Merchant{ids::Id{}}};
  p.id = 12;
  p.kin = h.kin[0].id;
  p.spouse = 3;
  p.day = 40;
  const object o = snapshot::proposal_json(game.sim.state, p);
  EXPECT_EQ(keys(o), (std::vector<std::string>{"id", "from", "kin", "to", "spouse", "day", "kinName"}));
  EXPECT_EQ(o.at("id"), "p12");
  EXPECT_EQ(o.at("from").as_string(), h.id);
  EXPECT_EQ(o.at("kinName").as_string(), h.kin[0].name);
  // A merchant household the tables no longer hold names no kin.
  std::swap(p.from, p.to);
  EXPECT_TRUE(snapshot::proposal_json(game.sim.state, p).at("kinName").is_null());
}

TEST(SnapshotParts, TheVaultAndTheOffers) {
  Game game = played::stocked_game();
  auto& state = game.sim.state;
  const auto vault_row = game.sim.world.holder_layout.vault;
  state.holders.coin.at(vault_row) = 1000;
  state.houses.list.at(0).deposit = 1500;
  const object s = snapshot::state_json(game.sim.world, state, game.sim.derived, std::nullopt);
  const object& vault = s.at("vault").as_object();
  EXPECT_EQ(vault.at("cash"), 1000);
  EXPECT_EQ(vault.at("available"), 0);
  EXPECT_EQ(vault.at("shortfall"), 1500 - 1000 + (vault.at("deposits").as_int64() - 1500));
  EXPECT_EQ(vault.at("utilisation"), 0.0);
  EXPECT_EQ(vault.at("yourRate"), 0.0);

  court::Offer offer;
  offer.id = 5;
  offer.escort = 1;
  offer.quantity = std::numeric_limits<double>::infinity();
  const object notice = snapshot::offer_notice(game.sim.world, offer,
                                               snapshot::HeldFor{"h1", "House", 40});
  EXPECT_EQ(notice.at("id"), "o5");
  EXPECT_EQ(notice.at("kind"), "escort");
  EXPECT_TRUE(notice.at("qty").is_null());
  EXPECT_EQ(notice.at("heldUntil"), 39);
  // Without the court's escort settings an escort names no start or pledge.
  EXPECT_FALSE(notice.contains("from"));
  EXPECT_EQ(keys(notice).back(), "heldUntil");
  offer.escort = 0;
  offer.kind = 1;
  const object open = snapshot::offer_notice(game.sim.world, offer, std::nullopt);
  EXPECT_EQ(open.at("kind"), "hemai");
  EXPECT_TRUE(open.at("heldFor").is_null());
  EXPECT_TRUE(open.at("heldUntil").is_null());
}

}  // namespace sim::boundary::snapshot_test
