// A house's "buy" and "sell" for its convoys and warehouses: what each answers, what it
// moves, and that a refusal leaves the game as it was.
#include <gtest/gtest.h>
#include <fmt/format.h>

#include <cmath>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <variant>

#include "house/trade_order.hpp"
#include "orders/queued.hpp"
#include "trade_order_ground.hpp"

namespace t_trade_order {

using sim::house::orders::TradeAsk;
using sim::ids::Good;
using sim::ids::Mkt;
using sim::ids::Qty;
using sim::orders::Done;
using sim::orders::Outcome;
using sim::orders::Refused;
using namespace sim::testing::trade_ground;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

TradeAsk buy(std::optional<std::uint32_t> convoy, Mkt m, Good g, double qty, double max_price) {
  TradeAsk a;
  a.convoy = convoy;
  a.market = m;
  a.good = g;
  a.qty = qty;
  a.price = max_price;
  return a;
}
TradeAsk sell(std::optional<std::uint32_t> convoy, Mkt m, Good g, double qty, double min_price) {
  TradeAsk a = buy(convoy, m, g, qty, min_price);
  a.sell = true;
  return a;
}
TradeAsk at_warehouse(TradeAsk a) {
  a.warehouse = true;
  a.convoy.reset();
  return a;
}

std::string tenths(Qty q) { return fmt::format("{:.1f}", static_cast<double>(q) / 1e6); }

std::optional<std::string> reason(const Outcome& o) {
  if (const auto* r = std::get_if<Refused>(&o)) return r->reason;
  return std::nullopt;
}
std::string detail(const Outcome& o) {
  const auto* d = std::get_if<Done>(&o);
  return d && d->detail ? *d->detail : std::string("(not done)");
}

// What stood before the order, for the checks of a done trade.
struct Before {
  std::int64_t funds = 0;
  std::vector<Qty> led_cargo;
  std::vector<std::int64_t> led_basis;
  std::vector<Qty> store;  // the warehouse at market 0
};

struct Case {
  const char* name;
  TradeAsk ask;
  std::function<void(Ground&, sim::orders::Order&)> setup;  // may be empty
  bool arrival = false;
  std::optional<std::string> refused;  // the reason, when refused
  // For a done trade: checks the answer and the state after it.
  std::function<void(Ground&, const Before&, const Outcome&)> check;
};

const std::string kNoneSold = "nothing sold: price below the limit or the market has no cash";
const std::string kNoneBought = "nothing bought: price above the limit, no stock, or no cash";

TEST(TradeOrder, Table) {
  const Case cases[] = {
      // ---- the common checks ----
      {"unknown good", buy(kLed, Mkt{0}, Good{9}, 1, 50), {}, false, "no good 9", {}},
      {"market past the counties", buy(kLed, Mkt{3}, Good{0}, 1, 50), {}, false,
       "no such market", {}},
      {"zero quantity", buy(kLed, Mkt{0}, Good{0}, 0, 50), {}, false,
       "quantity must be positive", {}},
      {"NaN quantity", sell(kLed, Mkt{0}, Good{2}, kNaN, 0), {}, false,
       "quantity must be positive", {}},
      {"negative quantity", at_warehouse(sell(kLed, Mkt{0}, Good{2}, -2, 0)), {}, false,
       "quantity must be positive", {}},
      {"official name on a purchase", buy(kLed, Mkt{0}, Good{0}, 1, 50),
       [](Ground&, sim::orders::Order& o) { o.official_goods = true; }, false,
       "an official household's name can be used on a regular commercial sale within Corvan",
       {}},
      {"official name without the law", sell(kLed, Mkt{0}, Good{2}, 1, 0),
       [](Ground&, sim::orders::Order& o) { o.official_goods = true; }, false,
       "the law must be in force and the house must have a serving official", {}},
      // ---- warehouses ----
      {"no warehouse", at_warehouse(buy(std::nullopt, Mkt{1}, Good{0}, 1, 50)), {}, false,
       "no warehouse there", {}},
      {"warehouse without a trader", at_warehouse(sell(std::nullopt, Mkt{2}, Good{2}, 1, 0)),
       {}, false, "no kin there to trade: a branch with a kin or a convoy is needed", {}},
      {"warehouse holds none of it", at_warehouse(sell(std::nullopt, Mkt{0}, Good{1}, 1, 0)),
       {}, false, "the warehouse holds none free of pledges", {}},
      {"warehouse sale under its floor",
       at_warehouse(sell(std::nullopt, Mkt{0}, Good{2}, 5, 1e9)), {}, false, kNoneSold, {}},
      {"warehouse purchase above its ceiling",
       at_warehouse(buy(std::nullopt, Mkt{0}, Good{0}, 5, 1e-9)), {}, false, kNoneBought, {}},
      {"warehouse sale", at_warehouse(sell(std::nullopt, Mkt{0}, Good{2}, 5, 0)), {}, false,
       std::nullopt,
       [](Ground& g, const Before& b, const Outcome& o) {
         const std::int64_t got = g.funds() - b.funds;
         EXPECT_GT(got, 0);
         EXPECT_EQ(detail(o), fmt::format("sold 5.0 for {}", got));
         EXPECT_EQ(g.house().warehouses[Mkt{0}][2], b.store[2] - 5 * kU);
       }},
      {"warehouse purchase", at_warehouse(buy(std::nullopt, Mkt{0}, Good{0}, 3, 100)), {},
       false, std::nullopt,
       [](Ground& g, const Before& b, const Outcome& o) {
         const std::int64_t paid = b.funds - g.funds();
         EXPECT_GT(paid, 0);
         g.handle_all();
         const Qty got = g.house().warehouses[Mkt{0}][0] - b.store[0];
         EXPECT_GT(got, 0);
         EXPECT_LE(got, 3 * kU);
         EXPECT_EQ(detail(o), fmt::format("bought {} for {}", tenths(got), paid));
       }},
      // ---- choosing the convoy ----
      {"no convoy named", buy(std::nullopt, Mkt{0}, Good{0}, 1, 50), {}, false,
       "no such convoy", {}},
      {"no convoy of that id", buy(99u, Mkt{0}, Good{0}, 1, 50), {}, false, "no such convoy",
       {}},
      {"arrived elsewhere", buy(kAway, Mkt{0}, Good{0}, 1, 50), {}, true,
       "convoy not at the market", {}},
      {"on the road", sell(kLed, Mkt{0}, Good{2}, 1, 0),
       [](Ground& g, sim::orders::Order&) { g.convoy_of(kLed).travel.emplace(); }, true,
       "convoy not at the market", {}},
      // ---- convoy purchases ----
      {"convoy full", buy(kFull, Mkt{0}, Good{0}, 1, 50), {}, false, "the convoy is full", {}},
      {"convoy purchase without cash", buy(kLed, Mkt{0}, Good{0}, 1, 50),
       [](Ground& g, sim::orders::Order&) { g.s.holders.coin[g.house().holder.i()] = 0; }, false,
       "no cash", {}},
      {"convoy purchase above its ceiling", buy(kLed, Mkt{0}, Good{0}, 5, 1e-9), {}, false,
       kNoneBought, {}},
      {"convoy purchase", buy(kLed, Mkt{0}, Good{0}, 5, 100), {}, false, std::nullopt,
       [](Ground& g, const Before& b, const Outcome& o) {
         const std::int64_t spent = b.funds - g.funds();
         EXPECT_GT(spent, 0);
         g.handle_all();
         const Qty got = g.convoy_of(kLed).cargo[0] - b.led_cargo[0];
         EXPECT_GT(got, 4 * kU) << "little is lost at the scales";
         EXPECT_LE(got, 5 * kU);
         EXPECT_EQ(detail(o), fmt::format("bought {} for {}", tenths(got), spent));
       }},
      {"convoy purchase within its cash limit", buy(kLed, Mkt{0}, Good{0}, 50, 100),
       [](Ground&, sim::orders::Order& o) { o.origin_value = 20; }, false, std::nullopt,
       [](Ground& g, const Before& b, const Outcome& o) {
         const std::int64_t spent = b.funds - g.funds();
         EXPECT_GT(spent, 0);
         EXPECT_LE(spent, 20);
         EXPECT_EQ(detail(o).rfind("bought ", 0), 0u) << detail(o);
       }},
      {"convoy purchase within its room", buy(kLed, Mkt{0}, Good{0}, 100'000, 1e6), {}, false,
       std::nullopt,
       [](Ground& g, const Before& b, const Outcome& o) {
         EXPECT_EQ(detail(o).rfind("bought ", 0), 0u) << detail(o);
         g.handle_all();
         // Two carts carry 6000 jin; 60 of it was laden with silk.
         const double laden = static_cast<double>(g.convoy_of(kLed).cargo[0]) / 1e6 * 1.0 +
                              static_cast<double>(g.convoy_of(kLed).cargo[2]) / 1e6 * 2.0;
         EXPECT_LE(laden, 6000.0 + 1e-6);
         EXPECT_GT(g.convoy_of(kLed).cargo[0], b.led_cargo[0]);
       }},
      // ---- convoy sales ----
      {"convoy holds none", sell(kLed, Mkt{0}, Good{1}, 1, 0), {}, false,
       "the convoy holds none", {}},
      {"convoy sale too small to hand over", sell(kLed, Mkt{0}, Good{2}, 4e-7, 0), {}, false,
       kNoneSold, {}},
      {"convoy sale under its floor", sell(kLed, Mkt{0}, Good{2}, 5, 1e9), {}, false,
       kNoneSold, {}},
      {"convoy sale", sell(kLed, Mkt{0}, Good{2}, 10, 0), {}, false, std::nullopt,
       [](Ground& g, const Before& b, const Outcome& o) {
         const std::int64_t got = g.funds() - b.funds;
         EXPECT_GT(got, 0);
         EXPECT_EQ(detail(o), fmt::format("sold 10.0 for {}", got));
         EXPECT_EQ(g.convoy_of(kLed).cargo[2], 20 * kU);
         EXPECT_EQ(g.convoy_of(kLed).cost_basis[2], 600);
         ASSERT_TRUE(g.convoy_of(kLed).earned);
         EXPECT_EQ(g.convoy_of(kLed).earned->net, got - 300);
       }},
      {"convoy sale of more than aboard", sell(kLed, Mkt{0}, Good{2}, 1000, 0), {}, false,
       std::nullopt,
       [](Ground& g, const Before&, const Outcome& o) {
         EXPECT_EQ(detail(o).rfind("sold 30.0 for ", 0), 0u) << detail(o);
         EXPECT_EQ(g.convoy_of(kLed).cargo[2], 0);
         EXPECT_EQ(g.convoy_of(kLed).cost_basis[2], 0);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Ground g;
    sim::orders::Order order;
    if (c.setup) c.setup(g, order);
    const Before before{g.funds(), g.convoy_of(kLed).cargo, g.convoy_of(kLed).cost_basis,
                        g.house().warehouses[Mkt{0}]};
    const std::vector<std::uint8_t> bytes = g.bytes();
    auto got = sim::house::orders::trade_order(g.w, g.s, g.d, kH, order, c.ask, c.arrival,
                                               std::nullopt, nullptr);
    ASSERT_TRUE(got) << got.error().message;
    if (c.refused) {
      EXPECT_EQ(reason(*got), c.refused);
      EXPECT_EQ(g.bytes(), bytes) << "a refusal changes nothing";
    } else {
      ASSERT_EQ(reason(*got), std::nullopt);
      c.check(g, before, *got);
    }
  }
}

// An order for a convoy elsewhere waits with it, and runs again when the convoy is there.
TEST(TradeOrder, WaitsForTheConvoyAndRunsOnItsArrival) {
  Ground g;
  sim::orders::Order order;
  const TradeAsk ask = buy(kAway, Mkt{0}, Good{0}, 2, 100);
  auto waited = sim::house::orders::trade_order(g.w, g.s, g.d, kH, order, ask, false,
                                                std::nullopt, nullptr);
  ASSERT_TRUE(waited);
  EXPECT_EQ(detail(*waited), "waits for the convoy");
  ASSERT_EQ(g.convoy_of(kAway).pending.size(), 1u);
  EXPECT_EQ(g.convoy_of(kAway).pending[0], order);

  g.convoy_of(kAway).at = Mkt{0};
  const std::int64_t funds = g.funds();
  auto ran = sim::house::orders::trade_order(g.w, g.s, g.d, kH, g.convoy_of(kAway).pending[0],
                                             ask, true, std::nullopt, nullptr);
  ASSERT_TRUE(ran);
  EXPECT_EQ(detail(*ran).rfind("bought ", 0), 0u) << detail(*ran);
  EXPECT_LT(g.funds(), funds);
}

// Pooled, a trade leaves its line and a finishing step; the step settles it alone when the
// pool gives no fill.
TEST(TradeOrder, PooledTradesLeaveTheirLineAndFinishOnce) {
  struct Pooled {
    const char* name;
    TradeAsk ask;
    bool sale;
    Qty line_units;  // a sale's line; 0 for a purchase
  };
  const Pooled cases[] = {
      {"convoy sale", sell(kLed, Mkt{0}, Good{2}, 12, 0), true, 12 * kU},
      {"convoy sale of more than aboard", sell(kLed, Mkt{0}, Good{2}, 90, 0), true, 30 * kU},
      {"warehouse sale", at_warehouse(sell(std::nullopt, Mkt{0}, Good{2}, 7, 0)), true, 7 * kU},
      {"convoy purchase", buy(kLed, Mkt{0}, Good{0}, 4, 100), false, 0},
      {"warehouse purchase", at_warehouse(buy(std::nullopt, Mkt{0}, Good{0}, 4, 100)), false, 0},
  };
  for (const Pooled& c : cases) {
    SCOPED_TRACE(c.name);
    Ground g;
    sim::orders::Order order;
    order.by = sim::orders::By::Auto;
    order.system = sim::orders::System::Trade;
    std::optional<sim::orders::queued::Prepared> slot;
    const std::int64_t funds = g.funds();
    auto got =
        sim::house::orders::trade_order(g.w, g.s, g.d, kH, order, c.ask, false, std::nullopt, &slot);
    ASSERT_TRUE(got);
    EXPECT_EQ(detail(*got), "waits for the convoy");
    ASSERT_TRUE(slot);
    EXPECT_EQ(g.funds(), funds) << "nothing is settled before the pool";
    if (c.sale) {
      const auto* line = std::get_if<sim::orders::queued::Prepared::Sell>(&slot->side);
      ASSERT_NE(line, nullptr);
      EXPECT_EQ(line->line.units, c.line_units);
    } else {
      const auto* line = std::get_if<sim::orders::queued::Prepared::Buy>(&slot->side);
      ASSERT_NE(line, nullptr);
      EXPECT_EQ(line->bill.house, kH);
      EXPECT_EQ(line->bill.market, Mkt{0});
    }
    auto finished = slot->finish(g.w, g.s, g.d, std::nullopt, nullptr);
    ASSERT_TRUE(finished) << finished.error().message;
    const std::string text = detail(*finished);
    if (c.sale) {
      EXPECT_EQ(text, fmt::format("sold {} for {}", tenths(c.line_units), g.funds() - funds));
    } else {
      EXPECT_EQ(text.rfind("bought ", 0), 0u) << text;
      EXPECT_LT(g.funds(), funds);
    }
  }
}

}  // namespace t_trade_order
