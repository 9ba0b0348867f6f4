#include "save.hpp"

#include <algorithm>
#include <climits>
#include <cstring>

#include <fmt/format.h>
#include <zlib.h>

#include "border.hpp"
#include "ledger.hpp"
#include "money_areas.hpp"
#include "orders.hpp"
#include "polities/economy.hpp"
#include "world.hpp"

namespace sim::save {

template void put<state::State>(Writer&, const state::State&);
template void get<state::State>(Reader&, state::State&);
template void put<std::optional<day::carry::Carry>>(Writer&,
                                                   const std::optional<day::carry::Carry>&);
template void get<std::optional<day::carry::Carry>>(Reader&, std::optional<day::carry::Carry>&);

namespace {

constexpr char kMagic[] = "vantamere";
constexpr std::size_t kMagicSize = sizeof(kMagic) - 1;

// Release names of older formats, for the message that refuses them.
const char* release_of(std::uint32_t format) {
  switch (format) {
    case 28: return "0.1.0";
    case 37: return "0.1.1";
    case 40: return "0.1.2";
    case 50: return "0.1.3";
    case 54: return "0.1.4\u20130.1.9";
    case 55: return "0.1.10";
    case 56: return "0.1.11\u20130.1.12";
    case 57: return "0.1.14";
    case 58: return "0.1.15";
    case 59: return "0.1.16";
    case 60: return "0.2.0";
    case 61: return "0.2.1";
    case 63: return "0.3.0";
    default: return nullptr;
  }
}

std::uint32_t u32_at(std::span<const std::uint8_t> b, std::size_t at) {
  std::uint32_t x = 0;
  for (std::size_t i = 0; i < 4; ++i) x |= static_cast<std::uint32_t>(b[at + i]) << (8 * i);
  return x;
}

std::uint64_t u64_at(std::span<const std::uint8_t> b, std::size_t at) {
  std::uint64_t x = 0;
  for (std::size_t i = 0; i < 8; ++i) x |= static_cast<std::uint64_t>(b[at + i]) << (8 * i);
  return x;
}

void put_le(std::uint8_t* at, std::uint64_t x, std::size_t width) {
  for (std::size_t i = 0; i < width; ++i) at[i] = static_cast<std::uint8_t>(x >> (8 * i));
}

std::string zlib_text(const z_stream& zs, int code) {
  if (zs.msg) return zs.msg;
  switch (code) {
    case Z_MEM_ERROR: return "out of memory";
    case Z_NEED_DICT: return "the stream asks for a dictionary";
    default: return fmt::format("zlib error {}", code);
  }
}

constexpr std::size_t kChunk = UINT_MAX;
// Inflated bytes per deflated byte at most (a run of 258-byte matches of two bits each),
// and room for the stream's own framing.
constexpr std::size_t kMaxRatio = 1032;
constexpr std::size_t kMaxRatioSlack = std::size_t{1} << 16;
// The first reservation of an inflated payload; most saves fit in it.
constexpr std::size_t kFirstRoom = std::size_t{64} << 20;

uInt chunk(std::size_t n) { return static_cast<uInt>(std::min(n, kChunk)); }

// Compresses `in` into `out` after its first `prefix` bytes. The buffer is sized once to
// the bound and only shrinks afterwards.
Status deflate_after(std::vector<std::uint8_t>& out, std::size_t prefix,
                     std::span<const std::uint8_t> in) {
  z_stream zs{};
  int rc = deflateInit2(&zs, kDeflateLevel, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY);
  if (rc != Z_OK) return err("the save does not deflate: {}", zlib_text(zs, rc));
  out.resize(prefix + deflateBound(&zs, static_cast<uLong>(in.size())));
  std::size_t in_at = 0, out_at = prefix;
  for (;;) {
    if (zs.avail_in == 0 && in_at < in.size()) {
      zs.next_in = const_cast<Bytef*>(in.data() + in_at);
      zs.avail_in = chunk(in.size() - in_at);
      in_at += zs.avail_in;
    }
    zs.next_out = out.data() + out_at;
    zs.avail_out = chunk(out.size() - out_at);
    uInt room = zs.avail_out;
    rc = ::deflate(&zs, in_at == in.size() ? Z_FINISH : Z_NO_FLUSH);
    out_at += room - zs.avail_out;
    if (rc == Z_STREAM_END) break;
    if (rc != Z_OK && rc != Z_BUF_ERROR) {
      std::string text = zlib_text(zs, rc);
      deflateEnd(&zs);
      return err("the save does not deflate: {}", text);
    }
    if (out_at == out.size()) {
      deflateEnd(&zs);
      return err("the save does not deflate: {}", "the output outgrew its bound");
    }
  }
  deflateEnd(&zs);
  out.resize(out_at);
  return {};
}

// The inflater's failure, without the save's context.
Result<std::vector<std::uint8_t>> inflate_raw(std::span<const std::uint8_t> in,
                                              std::size_t limit) {
  z_stream zs{};
  int rc = inflateInit2(&zs, -15);
  if (rc != Z_OK) return err_text(zlib_text(zs, rc));
  std::vector<std::uint8_t> out;
  // One byte beyond the limit tells a stream that ends there from one that goes on.
  const std::size_t most = limit == SIZE_MAX ? limit : limit + 1;
  // The buffer grows inside a reservation, so growing it never holds an old copy beside a
  // new one: first a chunk, then, for a stream that outgrows it, once the most the stream
  // can give (deflate packs at most 258 bytes into two bits). Pages of a reservation that
  // the stream does not fill are never touched.
  const std::size_t can_give =
      in.size() > (SIZE_MAX - kMaxRatioSlack) / kMaxRatio ? SIZE_MAX
                                                           : in.size() * kMaxRatio + kMaxRatioSlack;
  const std::size_t reservation = std::min(most, can_give);
  out.reserve(std::min(reservation, kFirstRoom));
  std::size_t in_at = 0, produced = 0;
  auto fail = [&](std::string text) -> Result<std::vector<std::uint8_t>> {
    inflateEnd(&zs);
    return err_text(std::move(text));
  };
  for (;;) {
    if (zs.avail_in == 0 && in_at < in.size()) {
      zs.next_in = const_cast<Bytef*>(in.data() + in_at);
      zs.avail_in = chunk(in.size() - in_at);
      in_at += zs.avail_in;
    }
    if (produced == out.size()) {
      if (out.size() >= most)
        return fail(fmt::format("it inflates to more than {} bytes", limit));
      if (out.size() == out.capacity() && out.capacity() < reservation) {
        std::vector<std::uint8_t> whole;
        whole.reserve(reservation);
        whole.assign(out.begin(), out.end());
        out = std::move(whole);
      }
      std::size_t grown = std::max<std::size_t>({out.size() * 2, std::size_t{1} << 16});
      // Within the reservation; past it only if the bound above were wrong.
      if (out.capacity() > out.size()) grown = std::min(grown, out.capacity());
      out.resize(std::min(grown, most));
    }
    zs.next_out = out.data() + produced;
    zs.avail_out = chunk(out.size() - produced);
    uInt room = zs.avail_out;
    rc = ::inflate(&zs, Z_NO_FLUSH);
    produced += room - zs.avail_out;
    if (rc == Z_STREAM_END) break;
    if (rc == Z_OK) continue;
    if (rc == Z_BUF_ERROR && zs.avail_out == 0) continue;
    if (rc == Z_BUF_ERROR) return fail("the stream ends early");
    return fail(zlib_text(zs, rc));
  }
  inflateEnd(&zs);
  if (produced > limit) return err("it inflates to more than {} bytes", limit);
  out.resize(produced);
  return out;
}

std::string display(ids::Mkt m) { return fmt::format("{}", m); }

// What the day relies on of any state and would otherwise stop on or compute garbage
// from: the books balance with no refusal standing, and the merchants' and border
// traders' rows name holder rows the table has.
Status holds_together(state::State& state, const std::optional<day::carry::Carry>& carry) {
  {
    // A carried refusal becomes the state's own when the carry is put back.
    std::optional<std::string> own = state.holders.first_refusal;
    if (!own && carry && carry->ledger_refusal) state.holders.first_refusal = carry->ledger_refusal;
    Status books = ledger::check(state);
    state.holders.first_refusal = std::move(own);
    SIM_CHECK(books);
  }
  const std::uint32_t rows = state.holders.size();
  const merchants::Merchants& m = state.merchants;
  const merchants::AgentRows& a = m.agent_rows;
  for (ids::Id id : a.in_order(m.agents)) {
    const std::uint32_t s = id.slot;
    if (s >= a.tier.size() || s >= a.home.size() || s >= a.holder.size() ||
        s >= a.outside_pools.size())
      return err("agent {} of the merchants' order has no rows", s);
    if (a.holder[s].v >= rows)
      return err("agent {} keeps its coin in holder {}, beyond the table", s, a.holder[s].v);
  }
  for (std::uint32_t s = 0; s < m.venture_rows.rows.size(); ++s) {
    const merchants::Venture& v = m.venture_rows.rows[s];
    if (m.ventures.is_live(s) && v.active && v.purse.v >= rows)
      return err("venture {} keeps its purse in holder {}, beyond the table", s, v.purse.v);
  }
  for (const border::Trader& t : state.border.traders)
    if (t.holder.v >= rows)
      return err("border trader {} keeps its coin in holder {}, beyond the table", t.id,
                 t.holder.v);
  return {};
}

// What the day relies on of a state in this world: the world's fixed holder rows, and
// border traders serving partners the era has.
Status holds_in(const world::World& world, const state::State& state) {
  if (state.holders.size() < world.holder_layout.total)
    return err("the holder table holds {} rows, fewer than this era's {} fixed rows",
               state.holders.size(), world.holder_layout.total);
  if (world.border)
    for (const border::Trader& t : state.border.traders)
      if (t.partner >= world.border->partners.size())
        return err("border trader {} serves partner {}, which this era does not have", t.id,
                   t.partner);
  for (const house::House& h : state.houses.list)
    for (const house::Convoy& c : h.convoys)
      for (const orders::Order& o : c.pending)
        if (std::optional<std::string> fault = orders::index_fault(world, state, o))
          return err("convoy {} of the house {} waits with an order that {}", c.id, h.id, *fault);
  // Goods lines being handled are read by good wherever the houses' holdings are counted.
  for (const auto& [key, scale] : state.handling.scales)
    for (const handling::Work& work : scale)
      for (const handling::Goods& line : work.goods)
        if (line.good.i() >= world.goods.size())
          return err("goods being handled are of good {}, beyond the {} goods of this era",
                     line.good.v, world.goods.size());
  for (const auto& [house, o] : state.handling.waiting) {
    if (house.i() >= state.houses.size())
      return err("an order waiting for handling is of house {}, beyond the {} houses of this game",
                 house.v, state.houses.size());
    if (std::optional<std::string> fault = orders::index_fault(world, state, o))
      return err("an order of the house {} waiting for handling {}", state.houses[house].id,
                 *fault);
  }
  return {};
}

}  // namespace

Result<std::vector<std::uint8_t>> deflate(std::span<const std::uint8_t> bytes) {
  std::vector<std::uint8_t> out;
  SIM_CHECK(deflate_after(out, 0, bytes));
  return out;
}

Result<std::vector<std::uint8_t>> inflate(std::span<const std::uint8_t> bytes, std::size_t limit) {
  return inflate_raw(bytes, limit);
}

Result<std::vector<std::uint8_t>> saved(const state::State& state,
                                        const std::optional<day::carry::Carry>& carry) {
  Writer w;
  put(w, state);
  put(w, carry);
  if (w.error) return err("the state does not serialize: {}", *w.error);
  std::vector<std::uint8_t> out;
  SIM_CHECK(deflate_after(out, kHeaderSize, w.out));
  std::memcpy(out.data(), kMagic, kMagicSize);
  put_le(out.data() + 9, kSaveFormat, 4);
  put_le(out.data() + 13, static_cast<std::uint32_t>(state.day), 4);
  out[17] = 0xFF;
  put_le(out.data() + 18, kSaveLayout, 8);
  return out;
}

Result<Loaded> load_carried(std::span<const std::uint8_t> bytes, std::size_t inflate_limit) {
  if (bytes.size() <= 16 || std::memcmp(bytes.data(), kMagic, kMagicSize) != 0)
    return err("not a save of this game");
  std::uint32_t format = u32_at(bytes, 9);
  std::uint32_t day = u32_at(bytes, 13);
  if (format != kSaveFormat) {
    const char* release = release_of(format);
    std::string suffix = release ? fmt::format(" (Vantamere {})", release) : std::string();
    std::string zh = fmt::format(
        "此存檔使用第 {} 版格式{}。目前的Vantamere使用第 {} 版格式，無法開啟此存檔。", format,
        suffix, kSaveFormat);
    return err("This save uses format {}{}. This copy of Vantamere uses format {} and cannot "
               "open it. {}",
               format, suffix, kSaveFormat, zh);
  }
  if (bytes.size() == 17 || bytes[17] != 0xFF)
    return err("This save's layout is unmarked. This copy of Vantamere uses layout {:016x} and "
               "cannot open it. {}",
               kSaveLayout, "此存檔沒有版面標記，無法開啟。");
  if (bytes.size() < kHeaderSize) return err("a cut save");
  std::uint64_t layout = u64_at(bytes, 18);
  if (layout != kSaveLayout)
    return err("This save's layout is {:016x}. This copy of Vantamere uses layout {:016x} and "
               "cannot open it. {}",
               layout, kSaveLayout, "此存檔的版面與目前版本不同，無法開啟。");
  auto payload = inflate_raw(bytes.subspan(kHeaderSize), inflate_limit);
  if (!payload) return err("the save does not inflate: {}", payload.error().message);
  Reader r(*payload);
  Loaded loaded;
  get(r, loaded.state);
  get(r, loaded.carry);
  if (r.failed()) return err("the save's state does not read: {}", r.error());
  if (loaded.state.format != kSaveFormat || static_cast<std::uint32_t>(loaded.state.day) != day)
    return err("the save's state does not match its header");
  if (Status fault = holds_together(loaded.state, loaded.carry); !fault)
    return err("the save's state does not read: {}", fault.error().message);
  return loaded;
}

FitView fit_view(const state::State& state) {
  FitView v;
  v.markets = state.markets.markets();
  v.cells = state.markets.cells();
  v.carrier_purchases = state.carrier_purchases.size();
  v.premises_seasons = state.premises_seasons.size();
  v.route_goods = state.movement.flows.size();
  v.history_rows = state.history.fired_on.size();
  for (const house::House& h : state.houses.list) {
    HouseSites& sites = v.houses.emplace_back();
    sites.name = h.name;
    sites.markets.push_back(h.seat);
    for (const house::Branch& b : h.branches) sites.markets.push_back(b.market);
    for (const auto& [market, stock] : h.warehouses) {
      sites.markets.push_back(market);
      sites.good_rows.push_back(stock.size());
    }
    for (const house::Convoy& c : h.convoys) {
      sites.markets.push_back(c.at);
      sites.good_rows.push_back(c.cargo.size());
      sites.good_rows.push_back(c.cost_basis.size());
    }
  }
  // Convoys on the road, ventures of live slots and border traders under way, in that
  // order. The market grid keeps no per-route column or producer rows yet, and the sea
  // traders keep no trips: there is nothing of them to fit.
  for (const house::House& h : state.houses.list)
    for (const house::Convoy& c : h.convoys)
      if (c.travel) v.trips.push_back({c.at, &*c.travel});
  const merchants::Merchants& m = state.merchants;
  for (std::uint32_t s = 0; s < m.venture_rows.rows.size(); ++s) {
    const merchants::Venture& venture = m.venture_rows.rows[s];
    if (m.ventures.is_live(s) && venture.active && venture.trip)
      v.trips.push_back({venture.place, &*venture.trip});
  }
  for (const border::Trader& t : state.border.traders)
    if (t.trip) v.trips.push_back({t.at, &*t.trip});
  return v;
}

Status fits(const world::World& world, const movement::Movement& movement, const FitView& v) {
  const std::uint64_t P = world.province_count, G = world.goods.size(), K = world.county_count,
                      F = world.first_county();
  const std::uint64_t M = v.markets;
  if (M != 0) {
    bool rows_fit = M == P || (K != 0 && M == F + K);
    // The per-cell columns must be whole rows: a remainder would leave cells that no
    // market owns and that later lookups would run past.
    if (!rows_fit || v.cells / M != G || v.cells % M != 0)
      return err("the save is of another world: its markets hold {} goods in {} markets, this "
                 "era's {} in {}",
                 v.cells / M, M, G, P);
  }
  if (v.carrier_purchases > K * G || v.premises_seasons > K * std::uint64_t{world.grains.size()})
    return err("the save's county grain rows do not match this world");
  const std::uint64_t roads = world.routes.size();
  if ((v.route_column && *v.route_column != roads) || v.route_goods != roads * G)
    return err("the save's roads do not match this world");
  if (v.history_rows != 0 && v.history_rows != world.history.entries.size())
    return err("the save's history does not match this world");
  if (v.producer_rows && *v.producer_rows != world.producers)
    return err("the save's producer layout does not match this world");
  const std::uint64_t bound = (K != 0 && M == F + K) ? F + K : P;
  for (const HouseSites& h : v.houses) {
    bool placed = std::all_of(h.markets.begin(), h.markets.end(),
                              [&](ids::Mkt m) { return m.v < bound; }) &&
                  std::all_of(h.good_rows.begin(), h.good_rows.end(),
                              [&](std::size_t n) { return n == G; });
    if (!placed)
      return err("the save is of another world: the house {} stands where this era has no market",
                 h.name);
  }
  if (movement.heading_changes.size() != world.all_markets ||
      movement.heading.size() != world.all_markets * G)
    return err("the save's goods under way do not match this world");
  // Every stored route is counted by exactly the trips that ride it.
  std::vector<std::uint64_t> riders(movement.routes.size(), 0);
  for (const TripSite& t : v.trips)
    if (const auto* s = std::get_if<movement::Stored>(&t.trip->route); s && s->index < riders.size())
      riders[s->index] += 1;
  for (std::size_t i = 0; i < riders.size(); ++i)
    if (riders[i] != movement.routes[i].users)
      return err("the save's stored routes do not match its trips");
  for (const TripSite& t : v.trips) {
    const movement::Trip& trip = *t.trip;
    bool open = t.at.v < bound && trip.from.v < bound && trip.to.v < bound &&
                trip.reaches_its_end(world, movement, t.at);
    if (!open)
      return err("the save holds a trip from {} to {} on routes this version of the game no "
                 "longer has",
                 display(trip.from), display(trip.to));
  }
  return {};
}

Result<Resumed> resumed(const world::World& world, state::State state,
                        std::optional<day::carry::Carry> carry) {
  SIM_CHECK(fits(world, state.movement, fit_view(state)));
  if (Status fault = holds_in(world, state); !fault)
    return err("the save's state does not read: {}", fault.error().message);
  state.money.fee = money_areas::fee_rate(world);
  state.money.band = world.settings.money.band;
  SIM_CHECK(polities::economy::fits(world, state));
  border::sync_commercial_access(world, state);
  derived::Derived derived = derived::Derived::rebuild(world, state);
  if (carry) day::carry::restore(state, derived, std::move(*carry));
  return Resumed{std::move(state), std::move(derived)};
}

}  // namespace sim::save
