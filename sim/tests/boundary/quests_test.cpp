// The quests view: its rows and their order by day, the vault loans and requests it lists,
// and when aims are offered.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <boost/json.hpp>

#include "../sample_world.hpp"
#include "played_game.hpp"
#include "boundary/quests.hpp"
#include "events/contract_rec.hpp"
#include "house_rec.hpp"
#include "missions/data_rec.hpp"
#include "requests_rec.hpp"
#include "state.hpp"
#include "world.hpp"

namespace t_quests {

namespace bj = boost::json;
namespace q = sim::boundary::quests;
using sim::ids::Mkt;

std::vector<std::string> keys(const bj::value& v) {
  std::vector<std::string> out;
  for (const auto& kv : v.as_object()) out.emplace_back(kv.key());
  return out;
}

// The details' "id" of each row, in order.
std::vector<std::string> ids_of(const bj::value& rows) {
  std::vector<std::string> out;
  for (const bj::value& r : rows.as_array()) out.emplace_back(r.at("details").at("id").as_string());
  return out;
}

struct QuestsView : ::testing::Test {
  sim::boundary::Game game = sim::boundary::played::stocked_game();
  const sim::world::World& world = game.sim.world;
  sim::state::State& state = game.sim.state;
  sim::house::House& player() { return state.houses.list.at(0); }
  bj::value view() { return q::view(world, state, 0); }
};

TEST(QuestRows, RowForm) {
  bj::object details;
  details["x"] = 1;
  const bj::object dated = q::row("vaultLoan", "finance", true, 12, details);
  EXPECT_EQ(bj::serialize(dated), R"({"kind":"vaultLoan","sheet":"finance","day":12,"details":{"x":1}})");
  const bj::object bare = q::row("personLoan", std::nullopt, false, 12, {});
  EXPECT_EQ(bj::serialize(bare), R"({"kind":"personLoan","sheet":null,"day":null,"details":{}})");
}

// Rows without an integer day come first; rows of one day keep the order they came in.
TEST(QuestRows, SortedStablyNullDaysFirst) {
  bj::array rows;
  const auto add = [&](const char* id, bj::value day) {
    bj::object r;
    r["day"] = std::move(day);
    r["id"] = id;
    rows.push_back(std::move(r));
  };
  add("a9", 9);
  add("bNull", nullptr);
  add("c3", 3);
  add("d9", 9);
  add("eNull", nullptr);
  add("fText", "3");
  add("g3", std::uint64_t{3});
  add("h-2", -2);
  q::sort_by_day(rows);
  std::vector<std::string> order;
  for (const bj::value& r : rows) order.emplace_back(r.at("id").as_string());
  EXPECT_EQ(order, (std::vector<std::string>{"bNull", "eNull", "fText", "h-2", "c3", "g3", "a9", "d9"}));
}

TEST_F(QuestsView, KeyOrderOfTheView) {
  EXPECT_EQ(keys(view()), (std::vector<std::string>{"aims", "closedAims", "canLayDownAim", "plan",
                                                    "promises", "open", "granted", "past"}));
}

// Open contracts and unpaid vault loans sorted together by due day; at one day the contract,
// built first, stays first. Repaid loans and closed contracts are not promises.
TEST_F(QuestsView, PromisesByDueDay) {
  auto& h = player();
  const std::string tag = h.id;
  using sim::house::LoanStatus;
  h.loans = {sim::house::Loan{1, 100, 60, 5, 0, 0.1, 0, 50, LoanStatus::Current},
             sim::house::Loan{2, 100, 0, 0, 0, 0.1, 0, 10, LoanStatus::Repaid},
             sim::house::Loan{3, 200, 150, 20, 0, 0.1, 0, 30, LoanStatus::Defaulted}};
  sim::events::Contract open;
  open.id = 77;
  open.house = sim::ids::HouseIx{0};
  open.market = h.seat;
  open.due = 30;
  open.delivered = 2'000'000;
  sim::events::Contract done = open;
  done.id = 78;
  done.state = 1;
  sim::events::Contract other = open;
  other.id = 79;
  other.house = sim::ids::HouseIx{1};
  state.events.contracts = {done, open, other};

  const bj::value v = view();
  const bj::array& promises = v.at("promises").as_array();
  ASSERT_EQ(promises.size(), 3u);
  EXPECT_EQ(promises[0].at("kind"), "contract");
  EXPECT_EQ(promises[0].at("day"), 30);
  EXPECT_EQ(promises[1].at("details").at("id"), bj::value(tag + "-l3"));
  EXPECT_EQ(promises[2].at("details").at("id"), bj::value(tag + "-l1"));
  EXPECT_EQ(bj::serialize(promises[1]),
            R"({"kind":"vaultLoan","sheet":"finance","day":30,"details":{"id":")" + tag +
                R"(-l3","principal":200,"amount":170}})");
  const bj::value& contract = promises[0].at("details");
  EXPECT_EQ(contract.at("delivered"), 2.0);
  EXPECT_EQ(contract.at("town"), bj::value(std::string(world.place_id(h.seat))));
  // Not a tea-horse contract: the regard it carries is shown with the standing.
  for (const char* key : {"missedStanding", "regardOnDone", "regardOnMiss", "pledgeAtRisk"})
    EXPECT_NE(contract.as_object().if_contains(key), nullptr) << key;
  EXPECT_EQ(contract.as_object().if_contains("counterparty"), nullptr);
}

// A giver's name stands for him; unknown to the persons, his key does.
TEST_F(QuestsView, ContractWithAGiver) {
  sim::events::Contract c;
  c.id = 5;
  c.house = sim::ids::HouseIx{0};
  c.market = player().seat;
  c.giver = "p:merchant-12";
  state.events.contracts = {c};
  const bj::value d = view().at("promises").at(0).at("details");
  EXPECT_EQ(d.at("counterparty"), "p:merchant-12");
  EXPECT_EQ(keys(d).back(), "counterparty");
}

// The closed requests, newest first, unsorted by day.
TEST_F(QuestsView, PastNewestFirst) {
  const std::string tag = player().id;
  sim::requests::Past first;
  first.house = sim::ids::HouseIx{0};
  first.id = 1;
  first.key = "giver";
  first.market = player().seat;
  first.wanted = 3'000'000;
  first.delivered = 1'000'000;
  first.closed = 40;
  first.outcome = 1;
  sim::requests::Past second = first;
  second.id = 2;
  second.closed = 20;
  second.outcome = 0;
  sim::requests::Past someone = first;
  someone.id = 3;
  someone.house = sim::ids::HouseIx{1};
  state.requests.past = {first, someone, second};
  const bj::value past = view().at("past");
  EXPECT_EQ(ids_of(past), (std::vector<std::string>{tag + "-k2", tag + "-k1"}));
  const bj::value& d = past.at(1).at("details");
  EXPECT_EQ(keys(d), (std::vector<std::string>{"id", "counterparty", "town", "good", "qty", "dueDay",
                                              "status", "delivered"}));
  EXPECT_EQ(d.at("status"), "broken");
  EXPECT_EQ(d.at("qty"), 3.0);
  EXPECT_EQ(d.at("delivered"), 1.0);
  EXPECT_EQ(past.at(1).at("day"), 40);
}

// Aims are offered to the player's house only while the game and the house go on.
TEST_F(QuestsView, AimsOnlyForThePlayerWhileTheGameRuns) {
  sim::world::World w = world;
  w.missions = {{"merchantPrince", "shopkeeper", ""}, {"heirOfTheLine", "shopkeeper", ""}};
  const auto aims = [&](std::uint16_t house) { return q::view(w, state, house).at("aims"); };
  const bj::value offered = aims(0);
  ASSERT_EQ(offered.as_array().size(), 2u);
  EXPECT_EQ(offered.at(1).at("id"), "heirOfTheLine");
  EXPECT_EQ(keys(offered.at(0)),
            (std::vector<std::string>{"id", "title", "available", "lack", "reason", "heirs"}));
  EXPECT_EQ(offered.at(0).at("heirs"), bj::array{});
  if (state.houses.size() > 1) EXPECT_EQ(aims(1), bj::array{});
  state.ending.free_play = 1;
  EXPECT_EQ(aims(0), bj::array{});
  state.ending.free_play = 0;
  state.ending.ended_on = 100;
  EXPECT_EQ(aims(0), bj::array{});
  state.ending.ended_on.reset();
  player().ended = sim::house::Ended{5, "line"};
  EXPECT_EQ(aims(0), bj::array{});
}

}  // namespace t_quests
