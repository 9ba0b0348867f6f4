#include "boundary/nums.hpp"

#include <algorithm>
#include <cmath>

#include "derived.hpp"
#include "house.hpp"
#include "information.hpp"
#include "information/wrong.hpp"
#include "market/trade.hpp"
#include "polities/resident.hpp"
#include "polities/resident_market.hpp"
#include "save/slots.hpp"
#include "state.hpp"
#include "world.hpp"

namespace sim::boundary {

std::span<const double> Nums::handed_out(std::size_t index) const {
  switch (index) {
    case 0: return market_days;
    case 1: return prices;
    case 2: return stocks;
    case 3: return demand;
    case 4: return inflow;
    case 5: return usual_demand;
    default: return edge_flows;
  }
}

}  // namespace sim::boundary

namespace sim::boundary::nums {

double round_to(double x, int places) {
  double scale = 1;
  for (int k = 0; k < places; ++k) scale *= 10;  // exact for the few places asked
  return std::round(x * scale) / scale;
}

namespace nums_detail {

// The kept price records, read against the grid's goods.
class Records {
 public:
  Records(const save::DaySlots* slots, std::size_t goods) : slots_(slots), goods_(goods) {
    if (slots_ == nullptr || slots_->slot_days.empty()) {
      slots_ = nullptr;
      return;
    }
    if (slots_->width != goods_ || slots_->fields.size() < 4)
      fatal("the kept price records do not match the goods of the world");
    for (const std::int32_t d : slots_->slot_days)
      if (d >= 0 && holds(d) && (!oldest_ || d < *oldest_)) oldest_ = d;
  }

  // The slot holding the record of day d, when it is still kept.
  std::optional<std::size_t> slot_of(std::int64_t d) const {
    if (slots_ == nullptr || d < 0) return std::nullopt;
    const auto s = static_cast<std::size_t>(d % static_cast<std::int64_t>(slots_->slot_days.size()));
    if (slots_->slot_days[s] != d) return std::nullopt;
    return s;
  }
  bool holds(std::int64_t d) const { return slot_of(d).has_value(); }
  std::optional<std::int32_t> oldest() const { return oldest_; }

  // Whether the record in slot s reaches market m in every column.
  bool covers(std::size_t s, std::size_t m) const {
    const std::size_t need = (m + 1) * goods_;
    for (std::size_t f = 0; f < 4; ++f) {
      const auto& field = slots_->fields[f];
      if (s >= field.size() || field[s].size() < need) return false;
    }
    return true;
  }
  std::uint32_t at(std::size_t field, std::size_t s, std::size_t cell) const {
    return slots_->fields[field][s][cell];
  }

 private:
  const save::DaySlots* slots_;
  std::size_t goods_;
  std::optional<std::int32_t> oldest_;
};

void zero(std::vector<double>& list, std::size_t n) { list.assign(n, 0.0); }

}  // namespace nums_detail

void refill(const world::World& world, const state::State& state,
            const derived::Derived& derived, std::optional<ids::HouseIx> player,
            const Knowledge& knowledge, const Beliefs& beliefs, Nums& nums) {
  namespace d = nums_detail;
  const std::size_t G = world.goods.size();
  const std::size_t C0 = world.first_county();
  const std::size_t M = C0 + world.county_count;
  const std::size_t P = world.province_count;
  const std::size_t E = world.routes.size();
  const std::size_t cells = M * G;

  d::zero(nums.market_days, M);
  d::zero(nums.prices, cells);
  nums.planned.assign(cells, std::nullopt);
  d::zero(nums.stocks, cells);
  d::zero(nums.demand, cells);
  d::zero(nums.inflow, cells);
  d::zero(nums.usual_demand, cells);

  // Goods moved along each edge, whole units; the crossings' private roads, laid just
  // before the county roads, show nothing.
  const std::vector<double>& flows = state.movement.flows;
  if (flows.size() < E * G) fatal("the movement record's edge flows are shorter than the routes");
  nums.edge_flows.resize(E * G);
  for (std::size_t i = 0; i < E * G; ++i) nums.edge_flows[i] = std::round(flows[i]);
  const auto& counties = world.counties;
  const std::size_t K = counties.roads_from < counties.roads_to ? std::min(counties.roads_from, E) : E;
  const std::size_t X = world.crossings.size();
  // More crossings than edges before the county roads would reach before edge 0.
  for (std::size_t e = K > X ? K - X : 0; e < K; ++e)
    std::fill_n(nums.edge_flows.begin() + static_cast<std::ptrdiff_t>(e * G), G, 0.0);

  if (!player) return;
  const sim::house::House& h = state.houses[*player];
  const std::int64_t today = state.day;
  const market::Markets& grid = state.markets;
  const d::Records records(knowledge.records, G);

  std::vector<std::uint8_t> present(M, 0);
  for (const sim::house::Convoy& c : h.convoys)
    if (!c.travel && c.at.i() < M) present[c.at.i()] = 1;

  const double buffer = world.settings.settings.buffer_days;
  const std::int64_t span_days =
      std::isfinite(buffer) ? static_cast<std::int64_t>(std::clamp(buffer, 0.0, 1e15))
                            : (buffer > 0 ? std::int64_t{1} << 50 : 0);
  const std::int64_t stale_before = std::max<std::int64_t>(0, today - span_days);

  auto latest = [&](std::size_t m) -> std::optional<std::int32_t> {
    if (m < knowledge.latest.size()) return knowledge.latest[m];
    return std::nullopt;
  };
  auto crossing_at = [&](std::size_t m) {
    return std::any_of(world.crossings.begin(), world.crossings.end(),
                       [&](const auto& c) { return c.market.i() == m; });
  };

  std::vector<information::wrong::Belief> believed;
  believed.reserve(G);

  for (std::size_t m = 0; m < M; ++m) {
    const ids::Mkt mkt{static_cast<std::uint16_t>(m)};
    const bool county = m >= C0;
    const bool here = present[m] != 0;
    std::optional<std::size_t> record;  // the slot the cells come from
    bool live = false;
    bool believes = false;
    double day = 0;

    if (county && !here && today >= 1 && std::int64_t{latest(m).value_or(static_cast<std::int32_t>(today))} < stale_before) {
      nums.market_days[m] = -1;
      continue;
    }
    std::optional<polities::resident::District> district;
    if (m >= P && !county) district = polities::resident::district(world, mkt);
    if (district) {
      const auto known =
          polities::resident_market::ResidentMarket::known(*district, world, state, *player, mkt);
      if (!known) {
        nums.market_days[m] = -1;
        continue;
      }
      day = known->day;
      if (known->recorded) record = records.slot_of(known->day);
      live = !record;
    } else if (crossing_at(m)) {
      const auto last = latest(m);
      day = last ? *last : -1;
      if (last) record = records.slot_of(*last);
    } else {
      std::int64_t dd = latest(m) ? std::int64_t{*latest(m)} : today;
      record = records.slot_of(dd);
      if (!record && records.oldest()) {
        dd = *records.oldest();
        record = records.slot_of(dd);
      }
      if (here) record.reset();
      day = static_cast<double>(dd);
      live = !(county && !here && today != 0);
      believes = today >= 1 && (m < P || county) && !here && mkt != h.seat;
    }
    // A record that does not reach this market (one kept before its county opened) is
    // not used.
    if (record && !records.covers(*record, m)) record.reset();
    if (record) live = false;
    nums.market_days[m] = day;

    if (believes && beliefs) {
      beliefs(mkt, believed);
    } else {
      believed.clear();
    }
    const bool in_grid = m < grid.markets() && G <= grid.goods();
    const bool from_record = record.has_value();
    const std::size_t slot = record.value_or(0);
    for (std::size_t g = 0; g < G; ++g) {
      const std::size_t i = m * G + g;
      double price = 0, stock = 0, dem = 0, in = 0;
      if (from_record) {
        price = records.at(0, slot, i) / 100.0;
        stock = records.at(1, slot, i) / 100.0;
        dem = records.at(2, slot, i) / 10'000.0;
        in = records.at(3, slot, i) / 100.0;
      } else if (live && in_grid) {
        const ids::Good good{static_cast<std::uint16_t>(g)};
        const std::size_t c = grid.cell(mkt, good);
        price = market::unit_price(grid, derived.curves, mkt, good, world.goods[g].base_price);
        stock = static_cast<double>(grid.stock[c]) / 1'000'000.0;
        dem = grid.demand[c];
        in = grid.inflow[c];
      }
      if (g < believed.size() && believed[g].estimated) {
        const auto& b = believed[g];
        price = b.estimate;
        nums.planned[i] = round_to(b.weight * b.estimate + (1 - b.weight) * b.taken, 2);
      } else if (g < believed.size() && believed[g].has_taken) {
        price = believed[g].taken;
        nums.planned[i] = round_to(price, 2);
      }
      if (from_record || live || nums.planned[i]) {
        nums.prices[i] = round_to(price, 2);
        nums.stocks[i] = round_to(stock, 1);
        nums.demand[i] = dem;
        nums.inflow[i] = in;
      }
      nums.usual_demand[i] = m < P && in_grid ? grid.usual[grid.cell(mkt, ids::Good{static_cast<std::uint16_t>(g)})] : nums.demand[i];
    }
  }
}

void refill(const world::World& world, const state::State& state,
            const derived::Derived& derived, std::optional<ids::HouseIx> player, Nums& nums) {
  Knowledge knowledge;
  Beliefs beliefs;
  if (player) {
    knowledge.latest = information::known_days(state, *player);
    knowledge.records = information::price_slots(state);
    const ids::HouseIx h = *player;
    beliefs = [&world, &state, h](ids::Mkt m, std::vector<information::wrong::Belief>& out) {
      information::wrong::house_prices(world, state, h, m, out);
    };
  }
  refill(world, state, derived, player, knowledge, beliefs, nums);
}

}  // namespace sim::boundary::nums
