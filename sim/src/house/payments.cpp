#include "house/payments.hpp"

#include <optional>

#include "agency/records.hpp"
#include "core/result.hpp"
#include "house_rec.hpp"
#include "js.hpp"
#include "ledger.hpp"
#include "money_areas/exchange.hpp"
#include "movement/remittance.hpp"
#include "people/oversight/take.hpp"
#include "state.hpp"
#include "world.hpp"

namespace sim::house::payments {

namespace {

enum class Place : std::uint8_t { Province, Outside, County };

Place place_kind(const world::World& world, ids::Mkt market) {
  if (market.i() >= world.all_markets || market.i() >= world.area_of_market.size())
    fatal("a market beyond the world's market tables");
  if (market.i() < world.province_count) return Place::Province;
  // The county markets follow the provinces and the places abroad.
  if (market.i() < world.market_count) return Place::Outside;
  return Place::County;
}

// The circuit of a province or county market; none for a place outside the realm.
std::optional<ids::Circuit> circuit_of(const world::World& world, ids::Mkt market) {
  if (market.i() >= world.all_markets) return std::nullopt;
  const ids::Mkt province = world.counties.prefecture(market);
  if (province.i() >= world.province_count || province.i() >= world.circuit_of.size())
    return std::nullopt;
  return world.circuit_of[province.i()];
}

bool man_takes(ledger::Kind kind) {
  return kind == ledger::Kind::Wages || kind == ledger::Kind::Upkeep ||
         kind == ledger::Kind::Inputs;
}

}  // namespace

void market_bill(const world::World& world, const state::State& state, ids::HouseIx house,
                 ids::Mkt market, ledger::Kind kind, Bill& bill, double amount) {
  const House& h = state.houses[house];
  const Place kind_of_place = place_kind(world, market);
  const std::int64_t n = js::round_wen(amount);
  if (n <= 0) return;
  const ids::Mkt paying =
      kind_of_place == Place::County ? world.counties.prefecture(market) : market;
  const ids::Area area = world.area_of_market[paying.i()];
  bill.emplace_back(area, n);

  if (man_takes(kind) && agency::has_record(state, house)) {
    for (const Branch& b : h.branches) {
      if (b.market != market) continue;
      // Only the first branch at the market counts; the man at a later one is not asked.
      if (b.man) {
        const double share = people::oversight::hand_take(world, state, house, *b.man);
        bill.emplace_back(ids::Area{0}, js::round_wen(static_cast<double>(n) * share));
      }
      break;
    }
  }

  if (kind == ledger::Kind::Freight || kind_of_place == Place::Outside) return;
  const std::optional<ids::Circuit> home = circuit_of(world, h.seat);
  if (home && home == circuit_of(world, paying)) return;
  bill.emplace_back(area, js::round_wen(static_cast<double>(n) *
                                        movement::remittance_share(world)));
}

bool can_market(const world::World& world, const state::State& state, ids::HouseIx house,
                ids::Mkt market, ledger::Kind kind, double amount) {
  Bill bill;
  market_bill(world, state, house, market, kind, bill, amount);
  std::vector<money_areas::exchange::Payment> payments;
  payments.reserve(bill.size());
  for (const auto& [area, wen] : bill) payments.push_back({area, wen});
  money_areas::exchange::PaymentPools pools = money_areas::exchange::PaymentPools::of(state);
  return money_areas::exchange::quote_payments(state, state.houses[house].holder, payments,
                                               pools);
}

}  // namespace sim::house::payments
