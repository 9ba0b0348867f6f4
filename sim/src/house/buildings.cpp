#include "house/buildings.hpp"

#include <algorithm>
#include <optional>
#include <vector>

#include "derived.hpp"
#include "holders.hpp"
#include "house.hpp"
#include "house/payments.hpp"
#include "house_rec.hpp"
#include "js.hpp"
#include "ledger.hpp"
#include "market/trade.hpp"
#include "polities/resident.hpp"
#include "polities/resident_towns.hpp"
#include "pops/receipts.hpp"
#include "situations.hpp"
#include "state.hpp"
#include "world.hpp"

namespace sim::house::buildings {

namespace upkeep {

constexpr double kWarehouse = 1000;
constexpr double kBranch = 3000;
constexpr double kWorkshop = 2000;

struct Line {
  ids::Mkt market;
  double amount = 0;
};

std::vector<Line> lines(const state::State& state, ids::HouseIx house) {
  const House& h = state.houses[house];
  std::vector<Line> out;
  // A building held on a lease or under the other building's deed is kept by that holder.
  for (const auto& entry : h.warehouses)
    if (warehouse_deed(state, house, entry.first)) out.push_back({entry.first, kWarehouse});
  for (const Branch& b : h.branches)
    if (branch_deed(state, house, b.market)) out.push_back({b.market, kBranch});
  for (const Workshop& w : h.workshops) out.push_back({w.market, kWorkshop});
  return out;
}

// The most whole wen up to `due` the house can pay at the market.
std::int64_t payable(const world::World& world, const state::State& state, ids::HouseIx house,
                     ids::Mkt market, std::int64_t due) {
  auto can = [&](std::int64_t x) {
    return payments::can_market(world, state, house, market, ledger::Kind::Upkeep,
                                static_cast<double>(x));
  };
  if (can(due)) return due;
  std::int64_t low = 0, high = due;
  while (low < high) {
    const std::int64_t mid = low + (high - low + 1) / 2;
    if (can(mid)) {
      low = mid;
    } else {
      high = mid - 1;
    }
  }
  return low;
}

// Who receives the upkeep at the market: the town class of its province market, or, at a
// foreign polity's resident place that is abroad or closed by a power, the polity's town
// holder there. `town` is set when the town class is paid.
struct Payee {
  ids::Holder holder;
  std::optional<ids::Mkt> town;
};

Result<Payee> payee(const world::World& world, const state::State& state, ids::Mkt market) {
  const bool abroad =
      market.i() >= world.province_count && market.i() < world.first_county();
  if (polities::resident::district(world, market) &&
      (abroad || situations::closed_with_holders(world, state, market, nullptr)))
    if (std::optional<ids::Holder> resident = polities::resident::towns(world, state, market))
      return Payee{*resident, std::nullopt};
  const ids::Mkt town = world.counties.prefecture(market);
  const holders::HolderLayout& layout = world.holder_layout;
  const std::size_t cls = world.roles.town;
  if (town.i() >= layout.markets || cls >= layout.classes)
    return err("no townsfolk to pay at market {}", market.i());
  return Payee{ids::Holder{static_cast<std::uint32_t>(layout.class_base +
                                                      std::size_t{layout.classes} * town.i() +
                                                      cls)},
               town};
}

}  // namespace upkeep

Status pay_upkeep(const world::World& world, state::State& state, derived::Derived& derived,
                  ids::HouseIx house) {
  for (const upkeep::Line& line : upkeep::lines(state, house)) {
    const std::int64_t due = std::max<std::int64_t>(0, js::round_wen(line.amount));
    const std::int64_t amount = upkeep::payable(world, state, house, line.market, due);
    SIM_TRY(upkeep::Payee to, upkeep::payee(world, state, line.market));
    SIM_TRY(std::int64_t paid,
            market::pay_market(world, state, derived, line.market, state.houses[house].holder,
                               static_cast<double>(amount), to.holder, ledger::Kind::Upkeep,
                               std::nullopt));
    if (to.town) pops::receipts::add(state, *to.town, world.roles.town, paid);
  }
  return {};
}

}  // namespace sim::house::buildings
