#include "ledger.hpp"

#include <algorithm>
#include <bit>
#include <cmath>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "core/num.hpp"
#include "house.hpp"
#include "js.hpp"
#include "merchants.hpp"
#include "money_areas/claims.hpp"
#include "money_areas/exchange.hpp"
#include "offices.hpp"
#include "pops/farm.hpp"
#include "state.hpp"

namespace sim::ledger {

namespace {

using holders::HolderKind;

constexpr std::array<const char*, kKinds> kNames{
    "casting",  "mint",        "statePay",      "sale",      "purchase",  "rent",
    "tax",      "salesTax",    "transitTax",    "freight",   "wages",     "services",
    "upkeep",   "building",    "transport",     "interest",  "loan",      "repay",
    "event",    "contract",    "skim",          "seizure",   "capital",   "inputs",
    "deposit",  "withdrawal",  "depositInterest", "dividend", "voucher",  "advance",
    "penalty",  "dowry",       "wedding",       "funeral",   "study",     "exam",
    "salary",   "division",    "estate",        "catch",     "boMai",     "stateSale",
    "licence",  "paper",       "retired",       "exchange",  "migration", "brokerage",
    "guild",    "seat",        "postage",       "houseDeal", "houseLoan", "houseInterest",
    "pocket",   "living",      "land",          "rank"};

// Coin sums wrap in two's complement rather than overflow.
std::int64_t wrap_add(std::int64_t a, std::int64_t b) {
  return static_cast<std::int64_t>(static_cast<std::uint64_t>(a) + static_cast<std::uint64_t>(b));
}
std::int64_t wrap_sub(std::int64_t a, std::int64_t b) {
  return static_cast<std::int64_t>(static_cast<std::uint64_t>(a) - static_cast<std::uint64_t>(b));
}

void check_row(const holders::Holders& table, ids::Holder h) {
  if (h.v >= table.size()) fatal("ledger: a holder beyond the table");
}

ledger::AreaTotals& totals_of(state::State& state, ids::Holder h) {
  const std::size_t a = state.holders.area[h.v].v;
  if (a >= state.area_totals.size()) fatal("ledger: a money area without counters");
  return state.area_totals[a];
}

__extension__ typedef __int128 Wide;

// Paper claims go with the money: the giver's lots in key order, each giving up the coin
// face taken and its value in proportion; spent lots are dropped.
void move_claims(money_areas::claims::PaperClaims& claims, ids::Holder giver,
                 ids::Holder receiver, std::uint64_t amount) {
  auto it = claims.by_holder.find(giver);
  if (it == claims.by_holder.end()) return;
  auto& lots = it->second;
  std::uint64_t remaining = amount;
  for (auto lot_it = lots.begin(); lot_it != lots.end();) {
    auto& [key, lot] = *lot_it;
    // A lot without a face has nothing to give (and would divide by zero).
    if (remaining > 0 && lot.face > 0) {
      const std::int64_t take = static_cast<std::uint64_t>(lot.face) < remaining
                                    ? lot.face
                                    : static_cast<std::int64_t>(remaining);
      const auto share = static_cast<std::int64_t>(Wide{lot.value} * take / lot.face);
      lot.value -= share;
      lot.face -= take;
      remaining -= static_cast<std::uint64_t>(take);
      // The receiver's lots are another map, so adding now keeps the walk intact.
      claims.add(receiver, key.first, key.second, share, take);
    }
    if (lot.value <= 0)
      lot_it = lots.erase(lot_it);
    else
      ++lot_it;
  }
  if (lots.empty()) claims.by_holder.erase(it);
}

std::uint32_t side_of(const run::accounts::Book& book, std::uint32_t place) {
  // A place the book never made counts on no side of its own.
  return place < book.place_kinds.size() ? book.place_kinds[place] : UINT32_MAX;
}

template <class Map, class Key>
void add_to(Map& map, const Key& key, std::int64_t wen) {
  auto& entry = map[key];
  entry = wrap_add(entry, wen);
}

void post(run::accounts::Book& book, const holders::Holders& table,
          std::optional<ids::Holder> payer, std::optional<ids::Holder> payee, std::int64_t m,
          Kind k, std::uint32_t tag) {
  auto place_of = [&](ids::Holder h) {
    book.note(table, h.v);
    return book.coin_place(table, h.v);
  };
  const std::uint32_t fp =
      payer ? place_of(*payer) : (k == Kind::Paper ? book.paper_source_place : book.source_place);
  const std::uint32_t tp = payee ? place_of(*payee) : book.sink_place;

  add_to(book.coin_flows, std::tuple{fp, tp, k}, m);

  auto farm = [&](std::optional<ids::Holder> side, std::uint8_t paid_out) {
    if (!side || book.holders_per_market == 0 || side->v < book.first_class_holder) return;
    const std::uint64_t offset = side->v - book.first_class_holder;
    if (offset % book.holders_per_market != book.farm_class_offset) return;
    const std::uint64_t market = offset / book.holders_per_market;
    if (market >= book.farm_parts.size() || !book.farm_parts[market]) return;
    book.farm_coin(static_cast<std::uint32_t>(market), paid_out, k,
                   pops::farm::split_coin(m, *book.farm_parts[market]));
  };
  farm(payer, 1);
  farm(payee, 0);

  // A house's code is its index + 1, 0 for a side that belongs to no house.
  auto house_code = [&](std::optional<ids::Holder> side) -> std::uint32_t {
    if (!side) return 0;
    const std::optional<std::uint32_t> house = book.house_of(side->v);
    return house ? *house + 1 : 0;
  };
  const std::uint32_t hp = house_code(payer);
  const std::uint32_t hq = house_code(payee);
  auto house_flow = [&](std::uint32_t code, std::uint32_t other_place, std::uint32_t other_code,
                        std::uint8_t outgoing) {
    const std::uint32_t house = code - 1;
    add_to(book.house_coin, std::tuple{house, other_place, other_code, outgoing, k}, m);
    if (book.journal)
      book.journal->push_back(
          run::accounts::CoinEntry{m, house, other_place, other_code, outgoing, k});
  };
  if (hp) house_flow(hp, tp, hq, 1);
  if (hq) house_flow(hq, fp, hp, 0);

  if (tag != 0) add_to(book.tagged_coin_flows, std::tuple{fp, tp, k, tag}, m);
  add_to(book.kind_coin_flows,
         std::tuple{side_of(book, fp), side_of(book, tp), k, tag, book.run_mark}, m);
}

// A total order on doubles (NaN included): by their bits, negatives reversed.
std::uint64_t order_key(double x) {
  const auto b = std::bit_cast<std::uint64_t>(x);
  return (b >> 63) ? ~b : b | (std::uint64_t{1} << 63);
}

}  // namespace

const char* name(Kind k) {
  auto i = static_cast<std::size_t>(k);
  return i < kNames.size() ? kNames[i] : "?";
}

const std::array<Kind, kKinds>& all_kinds() {
  static const std::array<Kind, kKinds> kinds = [] {
    std::array<Kind, kKinds> out{};
    for (std::size_t i = 0; i < kKinds; ++i) out[i] = static_cast<Kind>(i);
    return out;
  }();
  return kinds;
}

Result<std::int64_t> pay_with(state::State& state, std::optional<Accounts>& accounts,
                              ids::Holder from, ids::Holder to, Kind kind, double amount,
                              bool claims) {
  auto& table = state.holders;
  check_row(table, from);
  check_row(table, to);
  const std::int64_t m = js::round_wen(amount);
  if (from == to || m == 0) return std::int64_t{0};
  for (ids::Holder h : {from, to}) {
    if (table.ended(h))
      return err(
          "ledger: {} paid as {} from holder {} to holder {} on day {}: holder {} (last a {}, "
          "record {}) has ended",
          m, name(kind), from.v, to.v, state.day, h.v, holders::name(table.kind[h.v]),
          table.record[h.v]);
  }
  if (table.area[from.v] != table.area[to.v])
    return money_areas::exchange::cross(state, accounts, from, to, m, amount, kind);
  if (claims) {
    const bool forward = m > 0;
    const std::uint64_t size =
        forward ? static_cast<std::uint64_t>(m) : 0 - static_cast<std::uint64_t>(m);
    move_claims(state.paper_claims, forward ? from : to, forward ? to : from, size);
  }
  table.coin[from.v] = wrap_sub(table.coin[from.v], m);
  table.coin[to.v] = wrap_add(table.coin[to.v], m);
  paid(state, accounts, from, to, m, kind);
  return m;
}

void paid(state::State& state, std::optional<Accounts>& accounts,
          std::optional<ids::Holder> payer, std::optional<ids::Holder> payee, std::int64_t wen,
          Kind kind) {
  if (payer) check_row(state.holders, *payer);
  if (payee) check_row(state.holders, *payee);
  auto house_of = [&](std::optional<ids::Holder> h) -> std::optional<ids::HouseIx> {
    if (!h || state.holders.kind[h->v] != HolderKind::House) return std::nullopt;
    return ids::HouseIx{static_cast<std::uint16_t>(state.holders.record[h->v])};
  };
  if (auto h = house_of(payer)) house::on_pay(state, *h, payee, kind, wen, house::Direction::Out);
  if (auto h = house_of(payee)) house::on_pay(state, *h, payer, kind, wen, house::Direction::In);
  if (payee && kind == Kind::Guild)
    merchants::operating_gain(state, *payee, static_cast<double>(wen));
  money_areas::exchange::on_pay(state, payer, payee, wen, kind);
  offices::on_pay(state, payer, payee, wen, kind);

  if (!accounts) return;
  auto& total = accounts->by_kind[static_cast<std::size_t>(kind)];
  total = wrap_add(total, wen);
  if (accounts->book && accounts->book->booking)
    post(*accounts->book, state.holders, payer, payee, wen, kind, accounts->current_tag);
  if (accounts->pairs) {
    PairTotal& pair = (*accounts->pairs)[PairKey{payer, payee, kind}];
    pair.total = wrap_add(pair.total, wen);
    ++pair.count;
  }
}

std::int64_t create(state::State& state, std::optional<Accounts>& accounts, ids::Holder holder,
                    bool paper, double amount) {
  const std::int64_t n = js::round_wen(amount);
  if (n <= 0) return 0;
  auto& table = state.holders;
  check_row(table, holder);
  if (table.ended(holder)) {
    table.refuse(fmt::format("new money of {} refused for holder {}, whose holder has ended", n,
                             holder.v));
    return 0;
  }
  table.coin[holder.v] = wrap_add(table.coin[holder.v], n);
  auto& totals = totals_of(state, holder);
  auto& column = paper ? totals.paper : totals.minted;
  column = wrap_add(column, n);
  paid(state, accounts, std::nullopt, holder, n, paper ? Kind::Paper : Kind::Mint);
  return n;
}

std::int64_t retire_value(state::State& state, std::optional<Accounts>& accounts,
                          ids::Holder holder, std::int64_t wen) {
  if (wen <= 0) return 0;
  auto& table = state.holders;
  check_row(table, holder);
  if (table.ended(holder)) {
    table.refuse(
        fmt::format("{} retired refused for holder {}, whose holder has ended", wen, holder.v));
    return 0;
  }
  table.coin[holder.v] = wrap_sub(table.coin[holder.v], wen);
  auto& totals = totals_of(state, holder);
  totals.retired = wrap_add(totals.retired, wen);
  paid(state, accounts, holder, std::nullopt, wen, Kind::Retired);
  return wen;
}

std::int64_t retire(state::State& state, std::optional<Accounts>& accounts, ids::Holder holder,
                    double amount) {
  const std::int64_t n =
      std::min(money_areas::claims::coin(state, holder), js::round_wen(amount));
  return retire_value(state, accounts, holder, n);
}

std::vector<std::int64_t> area_money(const state::State& state) {
  std::vector<std::int64_t> out(state.area_totals.size(), 0);
  const auto& table = state.holders;
  for (std::uint32_t r = 0; r < table.size(); ++r) {
    const std::size_t a = table.area[r].v;
    if (a < out.size()) out[a] = wrap_add(out[a], table.coin[r]);
  }
  return out;
}

std::vector<std::int64_t> gaps(const state::State& state) {
  std::vector<std::int64_t> out = area_money(state);
  const std::size_t n = std::min(out.size(), state.area_totals.size());
  out.resize(n);
  for (std::size_t i = 0; i < n; ++i) {
    const AreaTotals& t = state.area_totals[i];
    out[i] = wrap_sub(wrap_sub(wrap_sub(wrap_add(out[i], t.retired), t.opening), t.minted),
                      t.paper);
  }
  return out;
}

Status check(const state::State& state) {
  if (state.holders.first_refusal)
    return err("ledger: {} (refused on day {})", *state.holders.first_refusal, state.day);
  std::vector<std::int64_t> g = gaps(state);
  if (std::any_of(g.begin(), g.end(), [](std::int64_t x) { return x != 0; }))
    return err("ledger gap [{}] (by money area) on day {}", fmt::join(g, ", "), state.day);
  return {};
}

std::vector<std::int64_t> distribute(std::int64_t total, const std::vector<double>& weights) {
  const std::size_t n = weights.size();
  double sum = 0.0;
  for (double w : weights) sum += w;
  if (total <= 0 || sum <= 0.0) return std::vector<std::int64_t>(n, 0);
  const auto t = static_cast<double>(total);
  std::vector<double> floors(n);
  std::vector<std::pair<double, std::size_t>> fractions(n);
  for (std::size_t i = 0; i < n; ++i) {
    const double e = (weights[i] * t) / sum;
    floors[i] = std::floor(e);
    fractions[i] = {e - floors[i], i};
  }
  std::stable_sort(fractions.begin(), fractions.end(), [](const auto& a, const auto& b) {
    return order_key(a.first) > order_key(b.first);
  });
  double floor_sum = 0.0;
  for (double f : floors) floor_sum += f;
  double left = t - floor_sum;
  for (const auto& [fraction, i] : fractions) {
    if (!(left > 0.0)) break;
    floors[i] += 1.0;
    left -= 1.0;
  }
  std::vector<std::int64_t> out(n);
  for (std::size_t i = 0; i < n; ++i) out[i] = sat_i64(floors[i]);
  return out;
}

std::uint32_t enter_tag(std::optional<Accounts>& accounts, std::string_view text) {
  if (!accounts || !accounts->book) return 0;
  const std::uint32_t previous = accounts->current_tag;
  accounts->current_tag = text.empty() ? 0 : accounts->book->tag_id(text);
  return previous;
}

void leave_tag(std::optional<Accounts>& accounts, std::uint32_t previous) {
  if (accounts) accounts->current_tag = previous;
}

std::uint32_t tag_with(std::optional<Accounts>& accounts) {
  if (!accounts || !accounts->book) return 0;
  const std::uint32_t previous = accounts->current_tag;
  accounts->current_tag = accounts->book->tag_id("head:gongshi");
  return previous;
}

}  // namespace sim::ledger
