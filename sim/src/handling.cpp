#include "handling.hpp"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>

#include "core/num.hpp"
#include "handling/outside.hpp"
#include "orders/kind_rec.hpp"
#include "state.hpp"
#include "world.hpp"

namespace sim::handling {

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr std::uint32_t kMostCarriers = std::numeric_limits<std::uint32_t>::max();

std::int32_t now_of(const state::State& state) {
  return sat_i32(static_cast<double>(state.day) * 12.0 + static_cast<double>(state.hour));
}

double load_of(const world::World& world, std::uint8_t kind) {
  const auto& t = world.settings.settings.transport;
  switch (kind) {
    case 0: return t.boat.capacity_jin;
    case 1: return t.cart.capacity_jin;
    case 2: return t.ship.capacity_jin;
    case 3: return t.pack.capacity_jin;
    default: return kInf;
  }
}

// ceiling(x) limited to 0 ... 2^32 − 1, NaN as 0.
std::uint32_t ceil_u32(double x) { return sat_u32(std::ceil(x)); }

// The carriers a lot of that weight takes, at most `most`, at least 1.
std::uint32_t carriers_for(double weight, const Carriers& c) {
  std::uint32_t n = std::min(ceil_u32(weight / c.load), c.most);
  return n == 0 ? 1 : n;
}

bool realm_market(const world::World& world, ids::Mkt m) {
  if (m.i() < world.province_count) return true;
  const std::size_t first = world.first_county();
  return m.i() >= first && m.i() < first + world.county_count;
}

double jin_of(const world::World& world, ids::Good good, ids::Qty qty) {
  const double per = good.i() < world.goods.size() ? world.goods[good.i()].weight_jin : 0.0;
  return static_cast<double>(qty) / 1'000'000.0 * per;
}

// The kind of the first of boat, cart, ship and pack in the mask; none when empty.
std::optional<std::uint8_t> first_kind(std::uint8_t m) {
  if (m & world::kBoat) return 0;
  if (m & 2) return 1;
  if (m & 4) return 2;
  if (m & world::kPack) return 3;
  return std::nullopt;
}

std::uint8_t edge_mask(const world::World& world, std::uint32_t edge) {
  return edge < world.routes.size() ? world.routes[edge].mask : 0;
}

void count_started(Started& s, double weight) {
  ++s.count;
  s.weight += weight;
}

// The market of a place; none for a convoy that is gone.
std::optional<ids::Mkt> market_of(const state::State& state, const Key& key, const Outside& out) {
  if (const auto* w = std::get_if<Warehouse>(&key.second)) return w->market;
  if (auto c = out.convoy(state, key.first, std::get<Convoy>(key.second).id)) return c->market;
  return std::nullopt;
}

// The day a clock value's work falls on: before hour 3 the same day, after hour 8 the next.
std::int64_t work_day(std::int32_t c) {
  if (c == kNever) return kNever / 12;
  const std::int64_t h = floor_mod(c, 12);
  std::int64_t at = c;
  if (h < 3) at = c - h + 3;
  if (h > 8) at = c - h + 15;
  return floor_div(at, 12);
}

const Scale kNoLots;

}  // namespace

// ---- the book ----

std::optional<std::string> Handling::check() const {
  for (const auto& [key, scale] : scales)
    if (scale.empty()) return "a handling scale has no lots";
  return std::nullopt;
}

std::optional<std::int32_t> Handling::ready_at(ids::HouseIx house, const Place& place) const {
  auto it = scales.find(Key{house, place});
  if (it == scales.end() || it->second.empty()) return std::nullopt;
  return it->second.back().ready;
}

const Scale& Handling::incoming_at(ids::HouseIx house, const Place& place) const {
  auto it = scales.find(Key{house, place});
  return it == scales.end() ? kNoLots : it->second;
}

std::int64_t Handling::arriving(ids::HouseIx house, const Place& place, ids::Good good) const {
  std::int64_t sum = 0;
  for (const Work& lot : incoming_at(house, place))
    for (const Goods& g : lot.goods)
      if (g.good == good) sum += g.qty;
  return sum;
}

std::int64_t Handling::awaiting_delivery(std::uint32_t record) const {
  std::int64_t sum = 0;
  for (const auto& [key, scale] : scales)
    for (const Work& lot : scale)
      if (lot.delivery && lot.delivery->record == record) sum += lot.delivery->amount;
  return sum;
}

std::optional<std::pair<ids::Good, ids::Qty>> Handling::unloading(ids::HouseIx house,
                                                                  const Place& place) const {
  const Scale& s = incoming_at(house, place);
  if (s.empty()) return std::nullopt;
  return s.front().outgoing;
}

void Handling::set_mode(ids::HouseIx house, const Place& place, bool sequential) {
  if (sequential)
    modes[Key{house, place}] = Mode::Sequential;
  else
    modes.erase(Key{house, place});
}

void Handling::plan_venture(ids::Id venture, std::uint16_t flags) {
  if (flags == 0) {
    ventures.erase(venture);
    return;
  }
  ventures[venture] = {static_cast<std::uint8_t>(flags & 0xff),
                       static_cast<std::uint8_t>(flags >> 8)};
}

// ---- pace and timing ----

std::int32_t finish(std::int32_t start, double weight, std::uint32_t carriers, double share) {
  if (weight <= kFreeJin || start == kNever) return start;
  const std::int32_t n =
      sat_i32(std::ceil(weight / ((static_cast<double>(carriers) * kCarrierJin) * share)));
  if (n == 0) return start;
  const std::int64_t s = start;
  if (n > (std::int64_t{kNever} - s) / 2) return kNever;
  const std::int64_t d = floor_div(s, 12);
  const std::int64_t h = std::clamp<std::int64_t>(floor_mod(s, 12), 3, 9);
  const std::int64_t t = n + (h - 3) - 1;
  return static_cast<std::int32_t>((d + floor_div(t, 6)) * 12 + floor_mod(t, 6) + 4);
}

double labour_share(const world::World& world, const state::State& state, ids::Mkt market,
                    const Outside& out) {
  if (!realm_market(world, market)) return 1.0;
  if (out.district_closed(world, state, market)) return 1.0;
  const ids::Mkt province = world.counties.prefecture(market);
  return out.labour_row(state, province).value_or(1.0);
}

std::uint8_t local_unit(const world::World& world, ids::Mkt market, std::uint8_t k) {
  std::uint8_t m = 0;
  if (market.i() + 1 < world.route_link_starts.size()) {
    for (std::uint32_t i = world.route_link_starts[market.i()];
         i < world.route_link_starts[market.i() + 1]; ++i)
      m = static_cast<std::uint8_t>(m | edge_mask(world, world.route_links[i].edge));
  }
  if ((k & 1) && (k == 1 || (m & 1))) return 0;
  if ((k & 2) && (k == 2 || (m & 2))) return 1;
  if ((k & 8) && (k == 8 || (m & 8))) return 3;
  if (k & 4) return (k == 4 || (m & 4)) ? 2 : 1;
  return 1;
}

std::uint8_t unit_on(const world::World& world, std::uint32_t edge, std::uint8_t mask) {
  return first_kind(static_cast<std::uint8_t>(mask & edge_mask(world, edge))).value_or(4);
}

std::uint8_t transport_mask(const std::array<double, 4>& units) {
  static constexpr std::array<std::uint8_t, 4> kBits{1, 2, 4, 8};
  std::uint8_t m = 0;
  for (std::size_t k = 0; k < 4; ++k)
    if (units[k] > 0) m = static_cast<std::uint8_t>(m | kBits[k]);
  return m == 0 ? 15 : m;
}

Carriers Carriers::hired(const world::World& world, std::uint8_t kind) {
  if (kind == 2 || kind > 3) return Carriers{1, kInf};
  return Carriers{kMostCarriers, load_of(world, kind)};
}

Carriers Carriers::owned(const world::World& world, const std::array<double, 4>& u,
                         std::uint8_t kind) {
  std::uint8_t use = kind;
  if (kind > 3 || !(u[kind] > 0)) {
    std::optional<double> best;
    for (std::uint8_t k = 0; k < 4; ++k) {
      if (!(u[k] > 0)) continue;
      const double cap = u[k] * load_of(world, k);
      if (!best || cap >= *best) {
        best = cap;
        use = k;
      }
    }
  }
  if (use > 3) return Carriers{1, kInf};
  return Carriers{std::max<std::uint32_t>(1, ceil_u32(u[use])), load_of(world, use)};
}

Carriers Carriers::for_convoy(const world::World& world, const ConvoyAt& convoy) {
  const std::uint8_t mask = transport_mask(convoy.units);
  const std::uint8_t kind = convoy.kind < 4 ? convoy.kind : local_unit(world, convoy.market, mask);
  const bool any = std::any_of(convoy.units.begin(), convoy.units.end(),
                               [](double u) { return u > 0; });
  return any ? owned(world, convoy.units, kind) : hired(world, kind);
}

Pace house_pace(const world::World& world, const state::State& state, ids::HouseIx house,
                const Place& place, const std::optional<Place>& source, double weight,
                const Outside& out) {
  ids::Mkt market;
  Carriers c{1, kInf};
  if (const auto* w = std::get_if<Warehouse>(&place)) {
    market = w->market;
  } else {
    auto convoy = out.convoy(state, house, std::get<Convoy>(place).id);
    if (!convoy) fatal("handling holds its convoy at the market");
    market = convoy->market;
    if (!source) c = Carriers::for_convoy(world, *convoy);
  }
  const auto& modes = state.handling.modes;
  const bool one = modes.find(Key{house, place}) != modes.end();
  return Pace{one ? 1u : carriers_for(weight, c), labour_share(world, state, market, out)};
}

Pace venture_pace(const world::World& world, const state::State& state, ids::Id venture,
                  std::uint32_t most, std::uint8_t end, double load, double weight,
                  const Outside& out) {
  const auto market = out.venture_market(state, venture);
  const auto& flags = state.handling.ventures;
  auto it = flags.find(venture);
  const bool one = it != flags.end() && (it->second[end > 0 ? 1 : 0] & 1);
  const std::uint32_t carriers =
      one ? 1u : std::clamp<std::uint32_t>(ceil_u32(weight / load), 1, std::max(most, 1u));
  return Pace{carriers, market ? labour_share(world, state, *market, out) : 1.0};
}

std::int32_t finished_on(const world::World& world, const state::State& state,
                         ids::HouseIx house, const Place& place, double weight,
                         const Outside& out) {
  if (weight <= kFreeJin) return state.day;
  const Pace pace = house_pace(world, state, house, place, std::nullopt, weight, out);
  const std::int32_t now = now_of(state);
  const std::int32_t start = std::max(now, state.handling.ready_at(house, place).value_or(now));
  return static_cast<std::int32_t>(
      floor_div(finish(start, weight, pace.carriers, pace.share), 12));
}

// ---- booking ----

bool put(state::State& state, ids::HouseIx house, const Place& place, const Goods& line,
         const Outside& out) {
  if (const auto* c = std::get_if<Convoy>(&place)) return out.put_convoy(state, house, c->id, line);
  return out.put_warehouse(state, house, std::get<Warehouse>(place).market, line);
}

void begin_incoming(const world::World& world, state::State& state, ids::HouseIx house,
                    const Place& place, const std::optional<Place>& source,
                    std::span<const Goods> lines, double weight, const Outside& out) {
  if (weight <= kFreeJin) {
    for (const Goods& g : lines) put(state, house, place, g, out);
    return;
  }
  Handling& book = state.handling;
  const Pace pace = house_pace(world, state, house, place, source, weight, out);
  const std::int32_t now = now_of(state);
  const std::int32_t start = std::max(now, book.ready_at(house, place).value_or(now));
  const std::int32_t ready = finish(start, weight, pace.carriers, pace.share);
  const bool started = start == now && state.hour >= 4 && state.hour <= 8 && pace.share > 0;
  if (started && pace.carriers >= 2) count_started(book.houses_started, weight);
  const std::uint64_t id = ++book.next_lot;
  Work lot{id, ready, weight, weight, pace, started, {}, std::nullopt, std::nullopt};
  if (source) {
    Work from = lot;
    if (!lines.empty()) from.outgoing = std::pair{lines.front().good, lines.front().qty};
    book.scales[Key{house, *source}].push_back(std::move(from));
  }
  lot.goods.assign(lines.begin(), lines.end());
  book.scales[Key{house, place}].push_back(std::move(lot));
  const double per_turn = (static_cast<double>(pace.carriers) * kCarrierJin) * pace.share;
  const double turns = per_turn > 0 ? std::ceil(weight / per_turn) : 0.0;
  out.jobs_lot(state, house, place, id, turns == turns ? ceil_u32(turns) : 0u, pace.carriers);
}

void begin(const world::World& world, state::State& state, ids::HouseIx house,
           const Place& place, const std::optional<Place>& source,
           const std::optional<Goods>& line, double weight, const Outside& out) {
  if (line)
    begin_incoming(world, state, house, place, source, std::span<const Goods>(&*line, 1), weight,
                   out);
  else
    begin_incoming(world, state, house, place, source, {}, weight, out);
}

void unload(const world::World& world, state::State& state, ids::HouseIx house,
            const Place& place, ids::Good good, ids::Qty qty, const Outside& out) {
  const double weight = jin_of(world, good, qty);
  begin_incoming(world, state, house, place, std::nullopt, {}, weight, out);
  if (weight > kFreeJin) state.handling.scales[Key{house, place}].back().outgoing = {good, qty};
}

void deliver_measured(const world::World& world, state::State& state, ids::HouseIx house,
                      const Place& place, std::uint32_t record, ids::Good good, ids::Qty qty,
                      std::int64_t amount, const Outside& out) {
  unload(world, state, house, place, good, qty, out);
  if (jin_of(world, good, qty) > kFreeJin)
    state.handling.scales[Key{house, place}].back().delivery = Delivery{record, amount};
  else
    out.delivered(state, record, amount);
}

std::int32_t book_trader_at_pace(state::State& state, const Party& party, ids::Mkt market,
                                 std::int32_t start, std::uint32_t carriers, double weight,
                                 double share) {
  if (weight <= kFreeJin) return start;
  state.handling.traders[party].queue.push_back(TraderLot{market, weight, carriers});
  return finish(start, weight, carriers, share);
}

// ---- day steps ----

bool update_party(state::State& state, const Party& party, std::int32_t clock,
                  const Outside& out) {
  auto now = out.party(state, party);
  if (!now) return false;
  const std::int32_t old = now->ready;
  now->ready = clock;
  if (auto& s = now->setting_out; s && !s->fixed && s->leaving == work_day(old)) {
    const auto day = static_cast<std::int32_t>(work_day(clock));
    s->leaving = day;
    s->second = day;
  }
  out.set_party(state, party, *now);
  return true;
}

void start(const world::World& world, state::State& state, const Outside& out) {
  if (state.hour < 3 || state.hour > 8) return;
  const std::int32_t now = now_of(state);
  Handling& book = state.handling;
  for (auto& [key, scale] : book.scales) {
    if (scale.empty()) fatal("a scale's queue is nonempty");
    if (state.hour != 3 && scale.front().started) continue;
    // A convoy that is gone is left to the progress step, which clears its scale.
    const auto market = market_of(state, key, out);
    if (!market) continue;
    const double a = labour_share(world, state, *market, out);
    std::int32_t v = now;
    for (std::size_t i = 0; i < scale.size(); ++i) {
      Work& lot = scale[i];
      if (!lot.started) {
        lot.pace.share = a;
        lot.ready = finish(v, lot.weight, lot.pace.carriers, a);
        if (i == 0 && a > 0) {
          lot.started = true;
          if (lot.pace.carriers >= 2 && lot.weight > kFreeJin)
            count_started(book.houses_started, lot.weight);
        }
      }
      v = lot.ready;
    }
  }
  for (auto it = book.traders.begin(); it != book.traders.end();) {
    const Party& party = it->first;
    TraderScale& s = it->second;
    if (s.current && s.current->first > now) {
      ++it;
      continue;
    }
    s.current.reset();
    if (s.queue.empty()) {
      it = book.traders.erase(it);
      continue;
    }
    const TraderLot front = s.queue.front();
    const double a = labour_share(world, state, front.market, out);
    if (!(a > 0)) {
      it = update_party(state, party, kNever, out) ? std::next(it) : book.traders.erase(it);
      continue;
    }
    const std::int32_t done = finish(now, front.weight, front.carriers, a);
    std::int32_t y = done;
    for (std::size_t i = 1; i < s.queue.size(); ++i) {
      const TraderLot& later = s.queue[i];
      y = finish(y, later.weight, later.carriers,
                 labour_share(world, state, later.market, out));
    }
    if (!update_party(state, party, y, out)) {
      it = book.traders.erase(it);
      continue;
    }
    s.queue.erase(s.queue.begin());
    s.current = std::pair{done, Pace{front.carriers, a}};
    if (front.carriers >= 2) {
      Started& pair = std::holds_alternative<Venture>(party.v)        ? book.ventures_started
                      : std::holds_alternative<BorderTrader>(party.v) ? book.border_started
                                                                      : book.sea_started;
      count_started(pair, front.weight);
    }
    ++it;
  }
}

Emptied progress(const world::World&, state::State& state, const Outside& out) {
  const std::int32_t now = now_of(state);
  Handling& book = state.handling;
  Emptied emptied;
  std::vector<std::pair<Key, Work>> ended;
  std::vector<Delivery> orphaned;
  for (auto it = book.scales.begin(); it != book.scales.end();) {
    const Key& key = it->first;
    Scale& scale = it->second;
    if (scale.empty()) fatal("a scale's queue is nonempty");
    // A convoy that ceased to exist under handling: the goods still coming in have nowhere
    // to go and its scale closes. Goods it was delivering had left it when booked, so
    // their deliveries are credited.
    if (const auto* c = std::get_if<Convoy>(&key.second);
        c && !out.convoy(state, key.first, c->id)) {
      for (const Work& lot : scale)
        if (lot.delivery) orphaned.push_back(*lot.delivery);
      emptied.insert(key);
      it = book.scales.erase(it);
      continue;
    }
    Work& front = scale.front();
    front.left = std::max(
        0.0, front.left - (static_cast<double>(front.pace.carriers) * kCarrierJin) * front.pace.share);
    if (front.ready > now) {
      ++it;
      continue;
    }
    ended.emplace_back(key, std::move(front));
    scale.erase(scale.begin());
    if (scale.empty()) {
      emptied.insert(key);
      it = book.scales.erase(it);
    } else {
      ++it;
    }
  }
  for (const Delivery& d : orphaned) out.delivered(state, d.record, d.amount);
  for (const auto& [key, lot] : ended) {
    for (const Goods& g : lot.goods) put(state, key.first, key.second, g, out);
    if (lot.delivery) out.delivered(state, lot.delivery->record, lot.delivery->amount);
  }
  return emptied;
}

namespace {

// The convoy and the market an order's own fields name, 0 where it has none: the kinds
// that can wait all carry them as plain fields.
std::uint32_t order_convoy(const orders::Kind& kind) {
  return std::visit(
      [](const auto& k) -> std::uint32_t {
        if constexpr (requires { { k.convoy } -> std::same_as<const std::uint32_t&>; })
          return k.convoy;
        else
          return 0;
      },
      kind.v);
}
ids::Mkt order_market(const orders::Kind& kind) {
  return std::visit(
      [](const auto& k) -> ids::Mkt {
        if constexpr (requires { { k.market } -> std::same_as<const ids::Mkt&>; })
          return k.market;
        else
          return ids::Mkt{};
      },
      kind.v);
}

}  // namespace

std::optional<orders::Outcome> wait(state::State& state, ids::HouseIx house,
                                    const orders::Order& order, bool queued, bool hold,
                                    const Outside& out) {
  static constexpr std::array<std::string_view, 9> kConvoyKinds{
      "move",    "moveHidden", "moveOwnBoats", "unloadCoin", "buyTransport",
      "ruzhong", "loadCoin",   "licence",      "acceptChama"};
  const std::string_view type = order.kind->type_name();
  const std::uint32_t convoy = order_convoy(*order.kind);
  const ids::Mkt market = order_market(*order.kind);
  const bool stores = type == "store" || type == "withdraw";
  const bool convoy_kind =
      stores || std::find(kConvoyKinds.begin(), kConvoyKinds.end(), type) != kConvoyKinds.end();
  const bool lease_kind = type == "endLease" || type == "letWarehouse";
  if (!convoy_kind && !lease_kind) return std::nullopt;

  Handling& book = state.handling;
  auto busy = [&](const Place& p) { return book.scales.find(Key{house, p}) != book.scales.end(); };
  const orders::Outcome waits = orders::Done{{}, "waits for handling", queued ? std::uint8_t{1} : std::uint8_t{0}};

  if (lease_kind) {
    if (!busy(Warehouse{market})) return std::nullopt;
    if (!queued && !hold) book.waiting.emplace_back(house, order);
    return waits;
  }
  bool waiting = false;
  if (!queued) {
    if (auto c = out.convoy(state, house, convoy);
        c && c->standing && out.stores_pending(state, house, convoy, c->market) &&
        busy(Warehouse{c->market}))
      waiting = true;
  }
  if (!waiting && busy(Convoy{convoy})) waiting = true;
  if (!waiting && stores && busy(Warehouse{market})) waiting = true;
  if (!waiting) return std::nullopt;
  if (!queued && !hold && !out.park(state, house, convoy, order)) return std::nullopt;
  return waits;
}

Status release(const world::World& world, state::State& state, derived::Derived& derived,
               const Emptied& emptied, const Outside& out) {
  if (emptied.empty()) return {};
  auto taken = std::exchange(state.handling.waiting, {});
  for (std::size_t i = 0; i < taken.size(); ++i) {
    const auto& [house, order] = taken[i];
    if (wait(state, house, order, true, true, out)) {
      state.handling.waiting.push_back(taken[i]);
      continue;
    }
    if (auto r = out.execute(world, state, derived, house, order); !r) {
      // The orders not yet tried stay parked, behind any parked meanwhile.
      auto& w = state.handling.waiting;
      w.insert(w.end(), std::make_move_iterator(taken.begin() + static_cast<std::ptrdiff_t>(i) + 1),
               std::make_move_iterator(taken.end()));
      return std::move(r).fail();
    }
  }
  const auto houses = out.convoys(state);
  for (std::size_t h = 0; h < houses.size(); ++h) {
    const ids::HouseIx house{static_cast<ids::HouseIx::rep>(h)};
    for (std::size_t c = 0; c < houses[h].size(); ++c) {
      const ConvoyAt& convoy = houses[h][c];
      if (emptied.contains(Key{house, Convoy{convoy.id}}) ||
          emptied.contains(Key{house, Warehouse{convoy.market}})) {
        SIM_CHECK(out.run_pending(world, state, derived, house, c));
      }
    }
  }
  return {};
}

void vacate(state::State& state, ids::HouseIx house, ids::Mkt market, const Outside& out) {
  Handling& book = state.handling;
  const Key key{house, Warehouse{market}};
  book.set_mode(house, key.second, false);
  auto it = book.scales.find(key);
  if (it == book.scales.end()) return;
  Scale scale = std::move(it->second);
  book.scales.erase(it);
  for (const Work& lot : scale)
    for (const Goods& g : lot.goods) put(state, house, key.second, g, out);
}

}  // namespace sim::handling
