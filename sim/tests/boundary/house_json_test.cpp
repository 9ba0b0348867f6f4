// The house record: the house view with the books taken out where unasked, each convoy,
// workshop and warehouse extended, and the members the other parts of the realm add.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include <boost/json.hpp>

#include "../sample_world.hpp"
#include "played_game.hpp"
#include "boundary/house_record.hpp"
#include "derived.hpp"
#include "ending_rec.hpp"
#include "handling/mode_rec.hpp"
#include "handling_rec.hpp"
#include "house/view.hpp"
#include "house_rec.hpp"
#include "state.hpp"
#include "world.hpp"

namespace t_house_json {

namespace bj = boost::json;
using sim::ids::Mkt;

std::vector<std::string> keys(const bj::value& v) {
  std::vector<std::string> out;
  for (const auto& kv : v.as_object()) out.emplace_back(kv.key());
  return out;
}

struct HouseRecord : ::testing::Test {
  sim::boundary::Game game = sim::boundary::played::stocked_game();
  const sim::world::World& world = game.sim.world;
  sim::state::State& state = game.sim.state;
  const sim::derived::Derived& derived = game.sim.derived;
  sim::house::House& player() { return state.houses.list.at(0); }
  bj::value record(bool books = false) {
    return sim::boundary::house_record::house_json(world, state, derived, 0, books);
  }
};

// Without books the view's last member moves into the place of "books"; with them the
// view's order stands. The members added follow in their fixed order.
TEST_F(HouseRecord, BooksSwapAndAddedKeyOrder) {
  const std::vector<std::string> view_keys =
      keys(sim::house::view::house_ts(world, state, player()));
  const auto books_at = std::find(view_keys.begin(), view_keys.end(), "books") - view_keys.begin();
  ASSERT_LT(books_at + 1, static_cast<std::ptrdiff_t>(view_keys.size()));

  const std::vector<std::string> with = keys(record(true));
  const std::vector<std::string> without = keys(record(false));
  const std::vector<std::string> added{
      "warehouseHandlingSettings", "custody", "handlingClaims", "purses", "pawnshops", "draft",
      "duty", "dutyConvoy", "hiredUntil", "bankruptSince", "knownAsOf", "knownFrom",
      "knownFalse", "knownStanding", "reckoning", "vouchers", "shiyiLoans", "lineage",
      "alliances", "family", "plan", "review", "agency"};

  std::vector<std::string> want_with = view_keys;
  want_with.insert(want_with.end(), added.begin(), added.end());
  EXPECT_EQ(with, want_with);

  std::vector<std::string> want_without = view_keys;
  want_without[static_cast<std::size_t>(books_at)] = view_keys.back();
  want_without.pop_back();
  want_without.insert(want_without.end(), added.begin(), added.end());
  EXPECT_EQ(without, want_without);
}

TEST_F(HouseRecord, ConvoysAndWorkshopsExtendedOneForOne) {
  auto& h = player();
  ASSERT_GE(h.convoys.size(), 1u);
  h.convoys.push_back(h.convoys.front());
  h.convoys.back().id += 1000;
  h.convoys.back().travel = sim::movement::Trip{};
  h.workshops = {sim::house::Workshop{9, Mkt{3}, 0, 1, true, false},
                 sim::house::Workshop{10, Mkt{4}, 0, 1, false, false}};
  const bj::value v = record();
  const bj::array& convoys = v.at("convoys").as_array();
  ASSERT_EQ(convoys.size(), h.convoys.size());
  ASSERT_EQ(v.at("workshops").as_array().size(), h.workshops.size());
  for (const bj::value& w : v.at("workshops").as_array())
    EXPECT_NE(w.as_object().if_contains("labour"), nullptr);

  // Standing: the watcher count is an integer; on the road it is left out.
  const bj::object& standing = convoys[0].as_object();
  const bj::object& moving = convoys[1].as_object();
  EXPECT_EQ(standing.at("leaderKeepPerDay"), 0);
  EXPECT_EQ(standing.at("handlingMode"), "atOnce");
  ASSERT_NE(standing.if_contains("handlingWatchers"), nullptr);
  EXPECT_TRUE(standing.at("handlingWatchers").is_int64());
  EXPECT_EQ(moving.if_contains("handlingWatchers"), nullptr);
  for (const char* key : {"host", "shelter", "handlingUntil", "handlingLots", "unloading",
                          "waitingCompany", "guards"})
    EXPECT_EQ(standing.if_contains(key), nullptr) << key;
}

TEST_F(HouseRecord, HandlingModesAndWarehouseSettings) {
  auto& h = player();
  h.warehouses.clear();
  h.warehouses[Mkt{5}] = std::vector<sim::ids::Qty>(world.goods.size(), 0);
  h.warehouses[Mkt{2}] = std::vector<sim::ids::Qty>(world.goods.size(), 0);
  const sim::ids::HouseIx h0{0};
  state.handling.modes[{h0, sim::handling::Place{sim::handling::Convoy{h.convoys.at(0).id}}}] =
      sim::handling::Mode::Sequential;
  state.handling.modes[{h0, sim::handling::Place{sim::handling::Warehouse{Mkt{5}}}}] =
      sim::handling::Mode::Sequential;
  const bj::value v = record();
  EXPECT_EQ(v.at("convoys").at(0).at("handlingMode"), "sequential");
  const bj::value& settings = v.at("warehouseHandlingSettings");
  EXPECT_EQ(keys(settings), (std::vector<std::string>{"2", "5"}));
  EXPECT_EQ(settings.at("5").at("mode"), "sequential");
  EXPECT_EQ(settings.at("2").at("mode"), "atOnce");
  EXPECT_TRUE(settings.at("2").at("watchers").is_int64());
  // No deadline at any warehouse: neither deadlines nor lots are written.
  EXPECT_EQ(v.as_object().if_contains("warehouseHandling"), nullptr);
  EXPECT_EQ(v.as_object().if_contains("warehouseHandlingLots"), nullptr);
}

TEST_F(HouseRecord, EmptyFormsOfTheAddedMembers) {
  const bj::value v = record();
  for (const char* key : {"draft", "duty", "dutyConvoy", "hiredUntil", "bankruptSince", "agency"})
    EXPECT_EQ(v.at(key), nullptr) << key;
  EXPECT_TRUE(v.at("reckoning").is_object());
  EXPECT_EQ(bj::serialize(v.at("lineage")),
            R"({"born":0,"died":0,"married":0,"juren":0,"jinshi":0,"dividedOut":0})");
  const bj::array& known_false = v.at("knownFalse").as_array();
  EXPECT_EQ(known_false.size(), world.market_ids.size());
  for (const bj::value& f : known_false) EXPECT_EQ(f, false);
  EXPECT_EQ(v.at("knownAsOf"), bj::array{});
  // The player's coin lives in its own row: its purses list that row's coin and area.
  for (const bj::value& p : v.at("purses").as_array())
    EXPECT_EQ(keys(p), (std::vector<std::string>{"kind", "cash", "area"}));
}

TEST_F(HouseRecord, VouchersListEveryKindOfTheEra) {
  sim::world::World w = world;
  w.era["vouchers"] = bj::parse(R"({"kinds":[{"id":"salt"},{"id":"tea"}]})");
  const bj::value v = sim::boundary::house_record::house_json(w, state, derived, 0, false);
  const bj::value& vouchers = v.at("vouchers");
  EXPECT_EQ(keys(vouchers), (std::vector<std::string>{"salt", "tea"}));
  for (const char* kind : {"salt", "tea"}) {
    EXPECT_EQ(keys(vouchers.at(kind)), (std::vector<std::string>{"held", "due"}));
    EXPECT_EQ(vouchers.at(kind).at("held"), 0.0);
    EXPECT_EQ(vouchers.at(kind).at("due"), 0.0);
  }
}

TEST_F(HouseRecord, BankruptSinceFromTheEarlyScore) {
  sim::ending::HouseScore score;
  score.ended = 77;
  score.reason = "bankrupt";
  state.ending.early.assign(1, score);
  EXPECT_EQ(record().at("bankruptSince"), 77);
  state.ending.early[0]->reason = "line ended";
  EXPECT_EQ(record().at("bankruptSince"), nullptr);
}

}  // namespace t_house_json
