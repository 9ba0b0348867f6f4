#include "holders.hpp"

#include <array>

#include <fmt/format.h>

#include "money_areas/rows.hpp"

namespace sim::holders {

const char* name(HolderKind k) {
  static constexpr std::array<const char*, 24> names{
      "Market", "Class",  "Treasury",   "Inner",    "Vault",   "Shop",     "Changping", "Shiyi",
      "Exchange", "AreaOffice", "Office", "PawnOffice", "Agent", "Venture", "Trader",   "House",
      "Purse",  "Pawnshop", "KinPurse", "Aboard",  "Unported", "Fayun",   "Regional",  "AgentPurse"};
  auto i = static_cast<std::size_t>(k);
  return i < names.size() ? names[i] : "?";
}

HolderLayout HolderLayout::make(std::uint32_t markets, std::uint32_t other_markets,
                                std::uint32_t classes, std::uint32_t areas) {
  HolderLayout l;
  l.markets = markets;
  l.other_markets = other_markets;
  l.classes = classes;
  l.class_base = markets + other_markets;
  std::uint32_t singles = l.class_base + markets * classes;
  l.treasury = singles;
  l.inner = singles + 1;
  l.vault = singles + 2;
  l.shop = singles + 3;
  l.changping = singles + 4;
  l.shiyi = singles + 5;
  l.exchange = singles + 6;
  l.area_base = singles + 7;
  l.extra_areas = areas > 1 ? areas - 1 : 0;
  l.total = l.area_base + 8 * l.extra_areas;
  return l;
}

std::vector<HolderKind> HolderLayout::kinds() const {
  std::vector<HolderKind> out;
  out.reserve(total);
  auto add = [&](HolderKind k, std::uint64_t n) {
    for (std::uint64_t i = 0; i < n && out.size() < total; ++i) out.push_back(k);
  };
  add(HolderKind::Market, std::uint64_t{markets} + other_markets);
  add(HolderKind::Class, std::uint64_t{markets} * classes);
  for (HolderKind k : {HolderKind::Treasury, HolderKind::Inner, HolderKind::Vault, HolderKind::Shop,
                       HolderKind::Changping, HolderKind::Shiyi, HolderKind::Exchange})
    add(k, 1);
  for (std::uint32_t a = 0; a < extra_areas; ++a) {
    add(HolderKind::Purse, 1);
    add(HolderKind::AreaOffice, 1);
    add(HolderKind::Purse, 6);
  }
  add(HolderKind::Office, total - out.size());
  return out;
}

Holders Holders::fixed(const HolderLayout& layout, const std::vector<ids::Area>& market_areas) {
  Holders t;
  std::vector<HolderKind> kinds = layout.kinds();
  auto area_of = [&](std::uint32_t market) {
    return market < market_areas.size() ? market_areas[market] : ids::Area{0};
  };
  for (std::uint32_t row = 0; row < kinds.size(); ++row) {
    ids::Area area{0};
    std::uint32_t record = 0;
    if (kinds[row] == HolderKind::Market) {
      area = area_of(row);
      record = row < layout.markets ? row : row - layout.markets;
    } else if (kinds[row] == HolderKind::Class) {
      std::uint32_t offset = row - layout.class_base;
      area = area_of(layout.classes ? offset / layout.classes : 0);
      record = offset;
    }
    t.push(kinds[row], area, std::nullopt, record);
  }
  money_areas::fix_rows(layout, t);
  return t;
}

ids::Holder Holders::push(HolderKind k, ids::Area a, std::optional<std::uint32_t> own,
                          std::uint32_t rec) {
  const std::uint32_t row = size();
  const bool current = released.size() == coin.size();
  coin.push_back(0);
  area.push_back(a);
  kind.push_back(k);
  owner.push_back(own.value_or(row));
  record.push_back(rec);
  if (current)
    released.push_back(0);
  else
    sync_released();
  return ids::Holder{row};
}

ids::Holder Holders::alloc(HolderKind k, ids::Area a, std::optional<std::uint32_t> own,
                           std::uint32_t rec) {
  if (free.empty()) return push(k, a, own, rec);
  const std::uint32_t r = free.back();
  if (coin[r] != 0) {
    refuse(fmt::format("holder {} (last a {}, record {}) would be reused holding {} coin", r,
                       name(kind[r]), record[r], coin[r]));
    return push(k, a, own, rec);
  }
  sync_released();
  free.pop_back();
  released[r] = 0;
  area[r] = a;
  kind[r] = k;
  owner[r] = own.value_or(r);
  record[r] = rec;
  return ids::Holder{r};
}

Status Holders::release(ids::Holder h) {
  const std::uint32_t r = h.v;
  if (r >= size()) fatal("holders: release of a row beyond the table");
  if (coin[r] != 0) return err("holder {} ({}) released with {} coin", r, name(kind[r]), coin[r]);
  sync_released();
  if (released[r]) return err("holder {} ({}) released twice", r, name(kind[r]));
  free.push_back(r);
  released[r] = 1;
  return {};
}

bool Holders::ended(ids::Holder h) {
  if (h.v >= size()) fatal("holders: a holder beyond the table");
  sync_released();
  return released[h.v] != 0;
}

void Holders::refuse(std::string text) {
  if (!first_refusal) first_refusal = std::move(text);
}

void Holders::sync_released() {
  if (released.size() == coin.size()) return;
  released.assign(coin.size(), 0);
  for (std::uint32_t r : free)
    if (r < released.size()) released[r] = 1;
}

std::optional<std::string> Holders::check() const {
  const std::size_t n = coin.size();
  if (area.size() != n || kind.size() != n || owner.size() != n || record.size() != n)
    return fmt::format("the holder table's lists hold {}, {}, {}, {} and {} rows", n, area.size(),
                       kind.size(), owner.size(), record.size());
  for (std::size_t i = 0; i < n; ++i)
    if (owner[i] >= n) return fmt::format("holder {} is owned by row {} beyond the table", i, owner[i]);
  std::vector<bool> seen(n, false);
  for (std::uint32_t r : free) {
    if (r >= n || seen[r]) return fmt::format("the holder table frees row {} wrongly", r);
    seen[r] = true;
  }
  return std::nullopt;
}

}  // namespace sim::holders
