#include "house.hpp"

#include <algorithm>
#include <limits>
#include <string_view>
#include <variant>

#include "debts.hpp"
#include "firm.hpp"
#include "firm/leases.hpp"
#include "holders.hpp"
#include "house/books.hpp"
#include "house/buildings.hpp"
#include "household/family.hpp"
#include "js.hpp"
#include "ledger.hpp"
#include "letters.hpp"
#include "money_areas/exchange.hpp"
#include "pawn.hpp"
#include "people/oversight/custody.hpp"
#include "premises.hpp"
#include "production/rent.hpp"
#include "sea/loans.hpp"
#include "shiyi.hpp"
#include "shops/stock.hpp"
#include "state.hpp"
#include "trade_credit.hpp"
#include "trading_party.hpp"
#include "vouchers.hpp"
#include "world.hpp"

namespace sim::house {

namespace {

__extension__ typedef __int128 StoredWide;

// The messages a full log keeps while they are the latest of their text.
constexpr std::string_view kFinanceRecords[] = {
    "the house received a loan", "the finance reckoning found too little money for a trip"};

bool finance_record(const std::string& text) {
  return std::find(std::begin(kFinanceRecords), std::end(kFinanceRecords), text) !=
         std::end(kFinanceRecords);
}

}  // namespace

double building_value(const world::World& world, sim::orders::Building building) {
  using sim::orders::Building;
  const auto& sizes = world.settings.debts.buildings;
  double jian = 0;
  switch (building) {
    case Building::Warehouse: jian = world.settings.house_orders.warehouse_jian; break;
    case Building::Workshop: jian = sizes.workshop_jian; break;
    case Building::Branch:
    case Building::LeasedBranch: jian = sizes.branch_jian; break;
    case Building::Pawnshop: return 0;
  }
  return static_cast<double>(js::round_wen(jian * sizes.jian_cost));
}

void on_pay(state::State& state, ids::HouseIx house, std::optional<ids::Holder> other,
            ledger::Kind kind, std::int64_t amount, Direction direction) {
  // Only the state's houses keep books; a house row without its record books nothing.
  House* h = state.houses.find(house);
  if (!h) return;
  const bool incoming = direction == Direction::In;
  const bool aboard =
      other && state.holders.kind[other->v] == holders::HolderKind::Aboard;
  if (kind == ledger::Kind::Capital && aboard) {
    books::record_key(*h, state.day, books::kTransfers, amount, incoming);
  } else {
    books::record(*h, state.day, kind, amount, incoming);
  }
  if (incoming && kind == ledger::Kind::Loan && amount > 0)
    message(state, house, std::string(kFinanceRecords[0]));
}

void message(state::State& state, ids::HouseIx house, std::string text) {
  std::vector<Message>& log = state.houses[house].messages;
  log.push_back(Message{state.day, std::move(text)});
  while (log.size() > 200) {
    // The latest message of each finance text stays, so the house can still read it.
    auto removable = [&](std::size_t i) {
      if (!finance_record(log[i].text)) return true;
      for (std::size_t j = i + 1; j < log.size(); ++j)
        if (log[j].text == log[i].text) return true;
      return false;
    };
    std::size_t i = 0;
    while (i < log.size() && !removable(i)) ++i;
    if (i == log.size()) fatal("at most two current finance records");
    log.erase(log.begin() + static_cast<std::ptrdiff_t>(i));
  }
}

void points(const state::State& state, ids::HouseIx house, std::vector<ids::Mkt>& out) {
  const House& h = state.houses[house];
  out.push_back(h.seat);
  for (const Branch& b : h.branches) out.push_back(b.market);
  for (const auto& entry : h.warehouses) out.push_back(entry.first);
  for (const Convoy& c : h.convoys)
    if (!c.travel) out.push_back(c.at);
}

bool present(const state::State& state, ids::HouseIx house, ids::Mkt market) {
  const House& h = state.houses[house];
  if (h.seat == market || h.warehouses.contains(market)) return true;
  if (std::any_of(h.branches.begin(), h.branches.end(),
                  [&](const Branch& b) { return b.market == market; }))
    return true;
  return std::any_of(h.convoys.begin(), h.convoys.end(),
                     [&](const Convoy& c) { return !c.travel && c.at == market; });
}

ids::Qty stored(const state::State& state, ids::HouseIx house, ids::Mkt market, ids::Good good) {
  const House& h = state.houses[house];
  auto it = h.warehouses.find(market);
  if (it == h.warehouses.end()) return 0;
  if (good.i() >= it->second.size()) fatal("a warehouse list shorter than the world's goods");
  return it->second[good.i()];
}

void release(House& house, std::uint32_t man) {
  auto member = std::find_if(house.kin.begin(), house.kin.end(),
                             [&](const kin::Kin& k) { return k.id == man; });
  if (member == house.kin.end()) return;
  if (const auto* post = std::get_if<sim::orders::assignment::Convoy>(&member->assignment)) {
    for (Convoy& c : house.convoys)
      if (c.id == post->convoy) {
        if (c.leader == man) c.leader.reset();
        break;
      }
  } else if (const auto* at = std::get_if<sim::orders::assignment::Branch>(&member->assignment)) {
    // Only the first branch at the market is his to leave.
    for (Branch& b : house.branches)
      if (b.market == at->market) {
        if (b.man == man) b.man.reset();
        break;
      }
  }
}

double capacity(const world::World& world, const Convoy& convoy) {
  const sim::orders::Units& u = convoy.units;
  if (!(u.boat > 0) && !(u.cart > 0) && !(u.ship > 0) && !(u.pack > 0))
    return std::numeric_limits<double>::infinity();
  const auto& t = world.settings.settings.transport;
  double total = 0;
  total += u.boat * t.boat.capacity_jin;
  total += u.cart * t.cart.capacity_jin;
  total += u.ship * t.ship.capacity_jin;
  total += u.pack * t.pack.capacity_jin;
  return total;
}

std::optional<ConvoyLoad> convoy_load(const state::State& state, ids::HouseIx house,
                                      std::size_t index) {
  const House* h = state.houses.find(house);
  if (!h || index >= h->convoys.size()) return std::nullopt;
  const Convoy& c = h->convoys[index];
  return ConvoyLoad{c.at, c.cargo};
}

std::uint32_t new_convoy(const world::World& world, state::State& state, ids::HouseIx house,
                         ids::Mkt market, const sim::orders::Units& units) {
  House& h = state.houses[house];
  Convoy c;
  c.id = state.next_id++;
  c.units = units;
  c.at = market;
  c.cargo.assign(world.goods.size(), 0);
  c.cost_basis.assign(world.goods.size(), 0);
  c.auto_ = h.systems[static_cast<std::size_t>(sim::orders::System::Trade)];
  h.convoys.push_back(std::move(c));
  return h.convoys.back().id;
}

std::optional<ids::HouseIx> player_house(const state::State& state) {
  const auto& list = state.houses.list;
  for (std::size_t i = 0; i < list.size(); ++i)
    if (list[i].is_player) return ids::HouseIx{static_cast<ids::HouseIx::rep>(i)};
  return std::nullopt;
}

void set_system(House& house, sim::orders::System system, bool on) {
  house.systems[static_cast<std::size_t>(system)] = on;
  auto by_auto = [](const sim::orders::Order& o) { return o.by == sim::orders::By::Auto; };
  switch (system) {
    case sim::orders::System::State:
      if (!on)
        for (Convoy& c : house.convoys)
          std::erase_if(c.pending, [&](const sim::orders::Order& o) {
            return by_auto(o) && o.system == sim::orders::System::State;
          });
      break;
    case sim::orders::System::Trade:
      for (Convoy& c : house.convoys) {
        c.auto_ = on;
        if (!on) std::erase_if(c.pending, by_auto);
      }
      break;
    case sim::orders::System::Workshops:
      for (Workshop& w : house.workshops) w.auto_ = on;
      break;
    case sim::orders::System::Finance:
    case sim::orders::System::Kin:
    case sim::orders::System::Household:
      break;
  }
}

bool branch_deed(const state::State& state, ids::HouseIx house, ids::Mkt market) {
  const House& h = state.houses[house];
  if (std::none_of(h.branches.begin(), h.branches.end(),
                   [&](const Branch& b) { return b.market == market; }))
    return false;
  const std::optional<std::uint8_t> held = premises::branch_held(state, house, market);
  return !held || *held == 0;
}

bool warehouse_deed(const state::State& state, ids::HouseIx house, ids::Mkt market) {
  if (!has_warehouse(state, house, market)) return false;
  if (firm::leases::leased_warehouse(state, house, market)) return false;
  // A warehouse built together with a branch is covered by the branch's deed.
  const std::optional<std::uint8_t> held = premises::branch_held(state, house, market);
  return !held || *held != 0;
}

bool has_warehouse(const state::State& state, ids::HouseIx house, ids::Mkt market) {
  return state.houses[house].warehouses.contains(market);
}

std::uint8_t convoy_mask(const Convoy& convoy) {
  const sim::orders::Units& u = convoy.units;
  std::uint8_t mask = 0;
  if (u.boat > 0) mask |= 1;
  if (u.cart > 0) mask |= 2;
  if (u.ship > 0) mask |= 4;
  if (u.pack > 0) mask |= 8;
  return mask == 0 ? 15 : mask;
}

Status month_start(const world::World& world, state::State& state, derived::Derived& derived) {
  if (state.day % 90 == 0)
    for (House& h : state.houses.list) h.trade_volume.clear();
  const std::int32_t in_year = (((state.day - 1) % 360) + 360) % 360;
  const std::uint16_t bit = static_cast<std::uint16_t>(1u << (in_year / 30));
  for (std::size_t i = 0; i < state.houses.size(); ++i) {
    std::vector<merchants::round::Stop>& stops = state.houses.list[i].round.round.stops;
    for (merchants::round::Stop& s : stops) {
      if (s.flag != 0) s.months = static_cast<std::uint16_t>(s.months & ~bit);
      s.flag = 0;
    }
    std::erase_if(stops, [](const merchants::round::Stop& s) { return s.months == 0; });
    SIM_CHECK(buildings::pay_upkeep(world, state, derived,
                                     ids::HouseIx{static_cast<std::uint16_t>(i)}));
  }
  return {};
}

double assets_at_base(const world::World& world, const state::State& state, ids::HouseIx house) {
  const House& h = state.houses[house];
  const auto& transport = world.settings.settings.transport;
  auto goods_value = [&](const std::vector<ids::Qty>& stock) {
    double v = 0;
    const std::size_t n = std::min(stock.size(), world.goods.size());
    for (std::size_t g = 0; g < n; ++g)
      v += static_cast<double>(stock[g]) / static_cast<double>(ids::kUnit) *
           world.goods[g].base_price;
    return v;
  };
  double total = 0;
  for (const Convoy& c : h.convoys) {
    total += goods_value(c.cargo);
    // Ships and pack animals are left out of a house's assets.
    total += c.units.boat * transport.boat.price;
    total += c.units.cart * transport.cart.price;
  }
  for (const auto& [market, stock] : h.warehouses) {
    total += goods_value(stock);
    if (warehouse_deed(state, house, market))
      total += building_value(world, sim::orders::Building::Warehouse);
  }
  const double branches = static_cast<double>(
      std::count_if(h.branches.begin(), h.branches.end(),
                    [&](const Branch& b) { return branch_deed(state, house, b.market); }));
  total += branches * building_value(world, sim::orders::Building::Branch);
  double levels = 0;
  for (const Workshop& w : h.workshops) levels += w.level;
  total += levels * building_value(world, sim::orders::Building::Workshop);
  return total;
}

Wealth wealth_with_assets(const world::World& world, const state::State& state,
                          ids::HouseIx house, const std::array<double, 3>& assets) {
  const House& h = state.houses[house];
  const trading_party::TradingParty party{trading_party::House{house}};
  double total = 0;
  total += static_cast<double>(state.holders.coin[h.holder.v]);
  total += money_areas::exchange::purses_value(state, h.holder);
  total += static_cast<double>(h.deposit);
  total += vouchers::value(world, state, house);
  total += static_cast<double>(
      js::round_wen(vouchers::held(state, house) * vouchers::worth(world, state)));
  for (double a : assets) total += a;
  for (const Loan& l : h.loans)
    if (l.status != LoanStatus::Repaid)
      total -= static_cast<double>(l.balance) + static_cast<double>(l.interest_owed);
  total += pawn::pawnshops_value(world, state, house);
  total -= static_cast<double>(shiyi::owed_by(state, house));
  total -= static_cast<double>(debts::owed_by(state, house));
  total += static_cast<double>(letters::loans_net(world, state, house, state.day));
  total += static_cast<double>(sea::loans::net_of(state, house));
  total += firm::wealth(state, house);
  total += static_cast<double>(production::rent::value(state, production::rent::Owner{house}));
  total += static_cast<double>(household::family::claims_net(state, house));
  total += trade_credit::worth(state, party);
  const std::int64_t owed = trade_credit::shop::owed(state, party);
  return Wealth{owed, total - static_cast<double>(owed)};
}

Wealth wealth(const world::World& world, const state::State& state, ids::HouseIx house) {
  auto at_base = [&](ids::Good good, ids::Qty qty) {
    if (good.i() >= world.goods.size()) fatal("a good beyond the world's goods");
    return static_cast<double>(qty) / static_cast<double>(ids::kUnit) *
           world.goods[good.i()].base_price;
  };
  double in_shops = 0;
  for (const auto& [good, qty] : shops::house_stock(state, house)) in_shops += at_base(good, qty);
  double in_hand = 0;
  for (const auto& [key, scale] : state.handling.scales) {
    if (key.first != house) continue;
    for (const handling::Work& work : scale)
      for (const handling::Goods& line : work.goods) in_hand += at_base(line.good, line.qty);
  }
  for (const auto& [good, qty] : people::oversight::custody_of(state, house))
    in_hand += at_base(good, qty);
  return wealth_with_assets(world, state, house,
                            {assets_at_base(world, state, house), in_shops, in_hand});
}

std::vector<ids::Qty>& open_warehouse(const world::World& world, state::State& state,
                                      ids::HouseIx house, ids::Mkt market) {
  auto& warehouses = state.houses[house].warehouses;
  auto it = warehouses.find(market);
  if (it != warehouses.end()) return it->second;
  state.shops.clear_local(house, market);
  return warehouses.emplace(market, std::vector<ids::Qty>(world.goods.size(), 0)).first->second;
}

std::vector<std::pair<std::uint16_t, double>> running_workshops(const state::State& state,
                                                                ids::HouseIx house,
                                                                ids::Mkt market) {
  std::vector<std::pair<std::uint16_t, double>> out;
  for (const Workshop& w : state.houses[house].workshops)
    if (w.market == market && w.running) out.emplace_back(w.kind, static_cast<double>(w.level));
  return out;
}

TakenStock take_stored_with_cost(state::State& state, ids::HouseIx house, ids::Mkt market,
                                 ids::Good good, ids::Qty qty) {
  auto& warehouses = state.houses[house].warehouses;
  auto it = warehouses.find(market);
  if (it == warehouses.end() || good.i() >= it->second.size()) return {};
  ids::Qty& stock = it->second[good.i()];
  const ids::Qty before = stock;
  const ids::Qty taken = std::max<ids::Qty>(0, std::min(qty, stock));
  stock -= taken;
  if (const std::optional<ids::Qty> kept = premises::stored_qty(state, house, market, good)) {
    std::optional<ids::Qty> rest;
    if (taken < *kept) rest = *kept - taken;
    premises::set_stored_qty(state, house, market, good, rest);
  }
  std::int64_t cost = 0;
  if (const std::optional<std::int64_t> booked = premises::stored_cost(state, house, market, good);
      booked && before != 0) {
    cost = static_cast<std::int64_t>(static_cast<StoredWide>(taken) * *booked / before);
    premises::set_stored_cost(state, house, market, good,
                              cost == *booked ? std::nullopt
                                              : std::optional<std::int64_t>(*booked - cost));
  }
  return TakenStock{taken, cost};
}

}  // namespace sim::house
