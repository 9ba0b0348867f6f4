// The house trace: rows as JSON texts in key order, quotes kept per convoy until it
// departs, order, departure and plan-quote rows.
#include <gtest/gtest.h>

#include <boost/json.hpp>
#include <limits>
#include <string>

#include "../least_world.hpp"
#include "house/convoy_rec.hpp"
#include "json/write.hpp"
#include "orders/kind_rec.hpp"
#include "run/house_trace.hpp"
#include "state.hpp"

namespace t_run_house_trace {

using sim::ids::Good;
using sim::ids::HouseIx;
using sim::ids::Mkt;
using sim::run::house_trace::Trace;

sim::world::World named_world() {
  sim::world::World w = sim::testing::least_world();
  w.market_names = {"Riverton", "Hillgate", "Saltmere"};
  const char* goods[] = {"rice", "salt", "silk", "tea"};
  const double prices[] = {2.0, 5.0, 40.0, 12.5};
  for (std::size_t g = 0; g < 4; ++g) {
    w.goods[g].row.name = goods[g];
    w.goods[g].base_price = prices[g];
  }
  return w;
}

TEST(HouseTrace, RowsKeepTheirOrderAndKeysAndWriteNonFiniteAsNull) {
  Trace t;
  boost::json::object first;
  first["z"] = 1;
  first["a"] = std::numeric_limits<double>::infinity();
  first["m"] = 2.0;
  t.row(first);
  t.row(boost::json::value("second"));
  EXPECT_EQ(t.rows, (std::vector<std::string>{R"({"z":1,"a":null,"m":2.0})", R"("second")"}));
}

TEST(HouseTrace, OrderRows) {
  struct Case {
    std::optional<sim::orders::By> by_;
    sim::orders::Outcome outcome;
    const char* by;
    const char* ok_note;
  };
  const Case cases[] = {
      {sim::orders::By::Player, sim::orders::Refused{"no coin"}, R"("Player")", R"("ok":false,"note":"no coin")"},
      {sim::orders::By::Auto, sim::orders::Done{{}, "sold 3", 0}, R"("Auto")", R"("ok":true,"note":"sold 3")"},
      {sim::orders::By::Agent, sim::orders::Done{}, R"("Agent")", R"("ok":true,"note":null)"},
      {sim::orders::By::Plan, sim::orders::Refused{""}, R"("Plan")", R"("ok":false,"note":"")"},
      {std::nullopt, sim::orders::Done{}, "null", R"("ok":true,"note":null)"},
  };
  const sim::world::World w = named_world();
  sim::state::State s = sim::state::State::make(w, 1);
  s.day = 31;
  for (const Case& c : cases) {
    Trace t;
    sim::orders::Order o;
    o.kind->v = sim::orders::kind::Store{5, Mkt{1}, Good{2}, 1.5, false};
    o.by = c.by_;
    t.order(s, HouseIx{2}, o, c.outcome, "queue");
    ASSERT_EQ(t.rows.size(), 1u);
    const std::string want = std::string(R"({"event":"order","day":31,"house":"","at":"queue","by":)") +
                             c.by + R"(,"type":"store","kind":{"Store":{"convoy":5,"market":1,"good":2,"qty":1.5,"keeper":false}},)" + c.ok_note + "}";
    EXPECT_EQ(t.rows[0], want);
    EXPECT_TRUE(t.quotes.empty());
  }
}

TEST(HouseTrace, PlanQuoteNamesTheMarketsAndGoods) {
  const sim::world::World w = named_world();
  sim::search::Trip q;
  q.profit = 120.5;
  q.score = 3;
  q.from = Mkt{0};
  q.to = Mkt{2};
  q.lines = {{Good{1}, 10, 50.0}, {Good{3}, 2.5, 30.25}};
  EXPECT_EQ(sim::json::to_text(sim::run::house_trace::plan_quote(w, q, "known_route")),
            R"({"kind":"known_route","profit_wen":120.5,"score_wen_per_day":3.0,"outlay_wen":80.25,)"
            R"("buy_at":"Riverton","sell_at":"Saltmere","goods":[{"good":"salt","qty":10.0},)"
            R"({"good":"tea","qty":2.5}]})");
}

struct Departing {
  sim::world::World world = named_world();
  sim::state::State state = sim::state::State::make(world, 1);
  sim::house::Convoy convoy;
  Departing() {
    state.day = 7;
    convoy.id = 44;
    convoy.at = Mkt{0};
    convoy.travel = sim::movement::Trip{.from = Mkt{0}, .to = Mkt{1}, .route = {}, .leg = 0, .edge = {}};
    convoy.cargo = {1'500'000, 0, 2'000'000, 0};
    convoy.cost_basis = {4, 9, 70, 0};
  }
};

TEST(HouseTrace, DepartureKeepsTheLatestQuoteForTheConvoysOwnMarketsOnly) {
  struct Case {
    const char* what;
    bool quoted;
    Mkt to;
    const char* quote;
  };
  const Case cases[] = {
      {"no quote", false, Mkt{1}, "null"},
      {"quote for the convoy's markets", true, Mkt{1}, R"({"n":2})"},
      {"quote naming another market", true, Mkt{2}, "null"},
  };
  for (const Case& c : cases) {
    Departing d;
    Trace t;
    if (c.quoted) {
      t.quote(HouseIx{1}, 44, Mkt{0}, c.to, boost::json::object{{"n", 1}});
      t.quote(HouseIx{1}, 44, Mkt{0}, c.to, boost::json::object{{"n", 2}});  // replaces
    }
    t.quote(HouseIx{1}, 45, Mkt{0}, Mkt{1}, boost::json::object{{"other", true}});
    t.quote(HouseIx{0}, 44, Mkt{0}, Mkt{1}, boost::json::object{{"other", true}});
    t.departure(d.state, d.world, HouseIx{1}, d.convoy);
    ASSERT_EQ(t.rows.size(), 1u) << c.what;
    // rice: 1.5 × 2.0; silk: 2 × 40.0
    const std::string want =
        std::string(R"({"event":"departure","day":7,"house":"","convoy":44,"from":"Riverton",)") +
        R"("to":"Hillgate","goods":[{"good":"rice","qty":1.5,"basis_wen":4},)" +
        R"({"good":"silk","qty":2.0,"basis_wen":70}],"cargo_value_wen":83.0,)" +
        R"("purchase_basis_wen":74,"quote":)" + c.quote + "}";
    EXPECT_EQ(t.rows[0], want) << c.what;
    EXPECT_EQ(t.quotes.size(), 2u) << c.what;
    EXPECT_FALSE(t.quotes.contains({HouseIx{1}, 44})) << c.what;
  }
}

}  // namespace t_run_house_trace
