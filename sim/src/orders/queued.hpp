#pragma once
// The day's queued commands: the automation's trades of one good at one market by several
// houses are pooled and settled at one day price; everything else runs through the door.
#include <cstdint>
#include <functional>
#include <optional>
#include <variant>

#include "core/result.hpp"
#include "house/trade_rec.hpp"
#include "ids.hpp"
#include "market/day_price.hpp"

namespace sim::world {
struct World;
}
namespace sim::state {
struct State;
}
namespace sim::derived {
struct Derived;
}
namespace sim::house::trade {
struct Carried;
}

namespace sim::orders {
struct Command;
struct Outcome;
}  // namespace sim::orders

namespace sim::orders::queued {

// What the pool gives one prepared trade.
struct Fill {
  std::optional<std::int64_t> payment;  // whole wen; sales only
  ids::Qty units = 0;
  double value = 0;  // the cost of a purchase, the proceeds of a sale
  double factor = 1;
  double price = 0;  // per unit
  bool operator==(const Fill&) const = default;
};

// A market trade left by the house's trade order for the pooled day price: its line, and
// the one-shot step that finishes it with its fill, or alone with none.
struct Prepared {
  struct Buy {
    market::day_price::BuyLine line;
    house::trade::PurchaseBill bill;
  };
  struct Sell {
    house::trade::SellLine line;
  };
  std::variant<Buy, Sell> side;
  // `carried`: the running total of the pool's carrier purchases; none for a sale or a
  // trade settled alone.
  std::function<Result<Outcome>(const world::World&, state::State&, derived::Derived&,
                                const std::optional<Fill>&, house::trade::Carried*)>
      finish;
};

// Carries out every queued command.
Status apply(const world::World& world, state::State& state, derived::Derived& derived);

}  // namespace sim::orders::queued
