#include "run/accounts.hpp"

#include <algorithm>

#include <fmt/format.h>

#include "holders.hpp"
#include "ledger.hpp"

namespace sim::run::accounts {

namespace {

using holders::HolderKind;

bool is_kind(std::uint8_t k, HolderKind want) { return k == static_cast<std::uint8_t>(want); }

// Kinds whose row holds coin for another row, named by the row's owner.
bool held_for_owner(HolderKind k) {
  return k == HolderKind::Purse || k == HolderKind::Pawnshop || k == HolderKind::KinPurse ||
         k == HolderKind::Aboard;
}

std::uint32_t intern(std::vector<std::string>& list,
                     std::map<std::string, std::uint32_t, std::less<>>& index,
                     std::string_view text) {
  if (auto it = index.find(text); it != index.end()) return it->second;
  auto id = static_cast<std::uint32_t>(list.size());
  list.emplace_back(text);
  index.emplace(std::string(text), id);
  return id;
}

}  // namespace

std::uint32_t Book::tag_id(std::string_view text) { return intern(tags, tag_index, text); }

std::uint32_t Book::what(std::string_view text) { return intern(whats, what_index, text); }

std::uint32_t Book::holding(std::string_view text) {
  return intern(holdings, holding_index, text);
}

std::optional<std::uint32_t> Book::holding_of(std::string_view kind, std::string_view name) {
  static constexpr std::array<std::string_view, 4> kOwnKinds{"houses", "merchants",
                                                             "border traders", "foreign traders"};
  static constexpr std::array<std::string_view, 7> kStateKinds{
      "shiyi", "inner", "fayun", "state", "treasury", "changping", "paper office"};
  const bool household =
      std::find(household_kinds.begin(), household_kinds.end(), kind) != household_kinds.end();
  if (kind == "market" || household) return holding(fmt::format("province\t{}", name));
  if (kind == "abroad") return holding(fmt::format("abroad\t{}", name));
  if (std::find(kOwnKinds.begin(), kOwnKinds.end(), kind) != kOwnKinds.end())
    return holding(fmt::format("{}\t", kind));
  if (std::find(kStateKinds.begin(), kStateKinds.end(), kind) != kStateKinds.end())
    return holding("state\t");
  return std::nullopt;
}

std::uint32_t Book::place(std::string_view kind, std::string_view name) {
  std::pair<std::string, std::string> key{std::string(kind), std::string(name)};
  if (auto it = place_index.find(key); it != place_index.end()) return it->second;
  std::uint32_t kind_id;
  if (auto k = place_kind_index.find(kind); k != place_kind_index.end()) {
    kind_id = k->second;
  } else {
    kind_id = static_cast<std::uint32_t>(place_kind_names.size());
    place_kind_names.emplace_back(kind);
    place_kind_index.emplace(std::string(kind), kind_id);
  }
  auto id = static_cast<std::uint32_t>(places.size());
  place_kinds.push_back(kind_id);
  place_holdings.push_back(holding_of(kind, name));
  places.push_back(key);
  place_index.emplace(std::move(key), id);
  return id;
}

std::uint32_t Book::holder_place(std::uint32_t holder) const {
  // A purse takes its owner's place; the walk is bounded so that owners naming each
  // other cannot hold it up.
  std::uint32_t h = holder;
  for (std::size_t steps = 0; steps <= holder_records.size(); ++steps) {
    if (h < holder_places.size()) return holder_places[h];
    if (h >= holder_kinds.size()) return default_place;
    const std::uint8_t k = holder_kinds[h];
    if (is_kind(k, HolderKind::AreaOffice)) return area_office_place;
    if (is_kind(k, HolderKind::PawnOffice)) return pawn_office_place;
    if (is_kind(k, HolderKind::Trader))
      return h < trader_marks.size() && trader_marks[h] ? marked_trader_place : regional_place;
    if (is_kind(k, HolderKind::House) || is_kind(k, HolderKind::Pawnshop) ||
        is_kind(k, HolderKind::Aboard))
      return house_place;
    if (is_kind(k, HolderKind::Fayun)) return fayun_place;
    if (is_kind(k, HolderKind::Regional)) return regional_place;
    if (!is_kind(k, HolderKind::Purse) && !is_kind(k, HolderKind::KinPurse)) return default_place;
    const std::uint32_t next = holder_records[h];
    if (next == h || next >= holder_records.size()) return house_place;
    h = next;
  }
  return house_place;
}

void Book::note(const holders::Holders& table, std::uint32_t holder) {
  if (holder >= table.size()) return;
  if (holder_kinds.size() <= holder) holder_kinds.resize(std::size_t{holder} + 1, 0);
  if (holder_records.size() <= holder) holder_records.resize(std::size_t{holder} + 1, 0);
  if (trader_marks.size() <= holder) trader_marks.resize(std::size_t{holder} + 1, 0);
  const HolderKind k = table.kind[holder];
  holder_kinds[holder] = static_cast<std::uint8_t>(k);
  holder_records[holder] = held_for_owner(k) ? table.owner[holder] : table.record[holder];
}

std::uint32_t Book::coin_place(const holders::Holders& table, std::uint32_t holder) {
  const std::uint32_t p = holder_place(holder);
  if (holder >= table.size() || p >= places.size()) return p;
  const std::uint8_t area = table.area[holder].v;
  if (area == 0 || !places[p].second.empty()) return p;
  std::string kind = places[p].first;
  return place(kind, fmt::format("area {}", area));
}

std::optional<std::uint32_t> Book::house_of(std::uint32_t holder) const {
  std::uint32_t h = holder;
  for (int step = 0; step < 3; ++step) {
    if (auto it = house_of_holder.find(h); it != house_of_holder.end()) return it->second;
    if (h >= holder_kinds.size()) return std::nullopt;
    const auto k = static_cast<HolderKind>(holder_kinds[h]);
    // A house opened after the book was built is its own record.
    if (k == HolderKind::House) return holder_records[h];
    if (!held_for_owner(k) || holder_records[h] == h) return std::nullopt;
    h = holder_records[h];
  }
  return std::nullopt;
}

void Book::farm_coin(std::uint32_t market, std::uint8_t paid, ledger::Kind kind,
                     std::array<std::int64_t, 2> split) {
  std::string market_name =
      market < market_names.size() ? market_names[market] : fmt::format("{}", market);
  auto& parts = farm_years[std::move(market_name)];
  for (std::size_t p = 0; p < 2; ++p) {
    auto& column = paid ? parts[p].coin_paid : parts[p].coin_received;
    column[ledger::name(kind)] += split[p];
  }
}

std::uint32_t Book::side(Side s, std::string_view name) {
  static constexpr std::array<std::string_view, 7> kKinds{"", "state", "houses", "opening",
                                                          "made", "used", "lost"};
  if (s.type == 0 || s.type >= kKinds.size()) return holder_place(s.position);
  return place(kKinds[s.type], name);
}

void Book::flow(std::uint32_t good, std::uint32_t from, std::uint32_t to,
                std::string_view label, double qty, double value) {
  Amount& a = flows[{good, from, to, what(label)}];
  a.qty += qty;
  a.value += value;
}

void Book::add_net(std::uint32_t good, std::optional<std::uint32_t> held, std::int64_t qty) {
  if (!held) return;
  std::uint32_t key = good;
  // The state counts its grain of every kind as one.
  if (*held < holdings.size() && holdings[*held] == "state\t" && good < goods_count &&
      good < grain_goods.size() && grain_goods[good])
    key = static_cast<std::uint32_t>(goods_count);
  net[{key, *held}] += qty;
}

void Book::house_flow(std::uint32_t house, std::uint32_t good, std::uint8_t outgoing,
                      std::uint32_t other_place, std::optional<std::uint32_t> other_house,
                      double qty, double value, std::uint32_t label) {
  const std::uint32_t code = other_house ? *other_house + 1 : 0;
  Amount& a = house_flows[{house, good, outgoing, other_place, code, label}];
  a.qty += qty;
  a.value += value;
  if (journal)
    journal->push_back(GoodsEntry{qty, value, house, good, other_place, code, outgoing, label});
}

}  // namespace sim::run::accounts
