// The flow book's bookings of goods: in kind, traded at a market, and made.
#include <algorithm>
#include <array>
#include <string>

#include <fmt/format.h>

#include "core/result.hpp"
#include "ledger.hpp"
#include "run/accounts.hpp"

namespace sim::run::accounts {

namespace {

double units_of(std::int64_t qty) { return static_cast<double>(qty) / 1'000'000.0; }

bool listed(const std::vector<std::uint8_t>& list, std::uint32_t i) {
  return i < list.size() && list[i] != 0;
}

// Labels that book grain eaten or lost where it was kept, each with its own sides.
enum class Special { None, Fed, Lost, RentGrain, Issued, Used };

Special special(std::string_view label, bool has_good) {
  if (label == "fed") return Special::Fed;
  if (label == "rotted" || label == "spoiled") return Special::Lost;
  if (label == "eaten from rent grain") return Special::RentGrain;
  if (!has_good && (label == "issued in kind" || label == "bought at the state's stations"))
    return Special::Issued;
  if (has_good &&
      (label == "clothing worn out" || label == "eaten from own store" ||
       label == "eaten from the monthly ration" || label == "eaten from the retainers' grain"))
    return Special::Used;
  return Special::None;
}

// The price of a unit of a good at a market; 0 without a market or outside the table.
double price_at(const Book& b, std::optional<std::uint32_t> market, std::uint32_t good) {
  if (!market) return 0;
  const std::uint64_t i = std::uint64_t{*market} * b.goods_count + good;
  return good < b.goods_count && i < b.prices.size() ? b.prices[i] : 0.0;
}

}  // namespace

void Book::in_kind(std::string_view label, Side from, Side to, std::optional<std::uint32_t> good,
                   std::int64_t qty, std::optional<std::uint32_t> market) {
  if (qty <= 0 || !booking) return;
  if (market && (*market >= market_names.size() || *market >= staple_grain.size()))
    fatal("a flow book booking names a market the book was not built with");
  const double q = units_of(qty);
  const std::string name = market ? market_names[*market] : std::string();
  if (good && market && label == "sold by the state's depot" && listed(depot_goods, *good)) {
    const std::uint8_t group = *market < depot_group.size() ? depot_group[*market] : 0;
    depot_tally[{group, "depot"}] += q;
  }
  if (label == "rent") return;

  const auto bucket = static_cast<std::uint32_t>(goods_count);
  const auto staple_value = [&] {
    return market ? q * price_at(*this, market, staple_grain[*market]) : 0.0;
  };
  // "used by {}" with the kind of the named holder's place.
  const auto used_by = [&](Side s) {
    std::string kind;
    if (s.type == 0 || s.type > 6) kind = places[holder_place(s.position)].first;
    return place(fmt::format("used by {}", kind), name);
  };
  const auto holding_at = [&](std::uint32_t p) { return place_holdings[p]; };

  switch (special(label, good.has_value())) {
    case Special::Fed:
    case Special::Lost: {
      const std::uint32_t f = place("farmers and gentry", name);
      const std::uint32_t t = place(label == "fed" ? "feed" : "lost in store", name);
      flow(bucket, f, t, label, q, staple_value());
      if (market) add_net(bucket, holding(fmt::format("province\t{}", name)), -qty);
      return;
    }
    case Special::RentGrain: {
      const std::uint32_t f = side(from, name);
      flow(bucket, f, used_by(from), label, q, staple_value());
      add_net(bucket, holding_at(f), -qty);
      return;
    }
    case Special::Issued: {
      const std::uint32_t f = place("state", "");
      flow(bucket, f, used_by(to), label, q, staple_value());
      add_net(bucket, holding_at(f), -qty);
      return;
    }
    case Special::Used: {
      const std::uint32_t f = side(from, name);
      flow(*good, f, used_by(from), label, q, q * price_at(*this, market, *good));
      add_net(*good, holding_at(f), -qty);
      return;
    }
    case Special::None: break;
  }

  const std::uint32_t f = side(from, name);
  const std::uint32_t t = side(to, name);
  const std::uint32_t g = good ? *good : bucket;
  const std::uint32_t priced = good ? *good : (market ? staple_grain[*market] : bucket);
  const double value = q * price_at(*this, market, priced);
  const auto house_at = [&](Side s) -> std::optional<std::uint32_t> {
    if (s.type == 0 || s.type > 6) return house_of(s.position);
    return std::nullopt;
  };
  const auto from_house = house_at(from);
  const auto to_house = house_at(to);
  if (from_house || to_house) {
    const std::uint32_t id = what(label);
    if (from_house) house_flow(*from_house, g, 1, t, to_house, q, value, id);
    if (to_house) house_flow(*to_house, g, 0, f, from_house, q, value, id);
  }
  flow(g, f, t, label, q, value);
  add_net(g, holding_at(f), -qty);
  add_net(g, holding_at(t), qty);
}

void Book::trade(std::uint32_t market, Side party, std::uint32_t good, std::int64_t qty,
                 std::int64_t coin, ledger::Kind kind) {
  if (qty == 0 || !booking) return;
  const std::uint32_t mp = holder_place(market);
  const std::uint32_t s = side(party, "");
  std::optional<std::uint32_t> house;
  if (party.type == 0 || party.type > 6) house = house_of(party.position);
  const bool sold = qty > 0;
  const std::string label =
      sold ? fmt::format("sold ({})", ledger::name(kind)) : fmt::format("bought ({})", ledger::name(kind));
  const double q = units_of(qty < 0 ? -qty : qty);
  const double value = static_cast<double>(coin);
  if (sold) {
    if (listed(depot_goods, good)) {
      const std::uint8_t group = market < depot_group.size() ? depot_group[market] : 0;
      depot_tally[{group, fmt::format("{} {}", places[s].first, label)}] += q;
    }
    if (house) house_flow(*house, good, 1, mp, std::nullopt, q, value, what(label));
    flow(good, s, mp, label, q, value);
    add_net(good, place_holdings[mp], qty);
    add_net(good, place_holdings[s], -qty);
    return;
  }
  if (house) house_flow(*house, good, 0, mp, std::nullopt, q, value, what(label));
  flow(good, mp, s, label, q, value);
  add_net(good, place_holdings[mp], qty);
  const std::string& kind_text = places[s].first;
  const bool household = std::find(household_kinds.begin(), household_kinds.end(), kind_text) !=
                         household_kinds.end();
  // What a household buys is used up unless it is a good it keeps in store.
  if (!household || (kind == ledger::Kind::Purchase && listed(stock_goods, good)))
    add_net(good, place_holdings[s], -qty);
}

void Book::output(std::uint32_t market, std::uint8_t cls, std::uint32_t good, std::int64_t made,
                  std::int64_t two_tax, std::int64_t hemai, std::int64_t rent,
                  std::int64_t office_rent) {
  if (made <= 0 || !booking) return;
  const std::uint64_t block = first_class_holder + std::uint64_t{market} * holders_per_market;
  const std::uint64_t last =
      block + std::max<std::uint64_t>({cls, rent_holder_offset, office_land_holder_offset});
  if (market >= market_names.size() || last >= holder_places.size())
    fatal("a flow book's output names a market or class the book was not built with");
  const std::string& name = market_names[market];
  const std::uint32_t c = holder_places[block + cls];
  const double price = price_at(*this, market, good);
  flow(good, place("made", name), c, "output", units_of(made), units_of(made) * price);
  add_net(good, place_holdings[c], made);
  const std::uint32_t st = place("state", "");
  const auto to_state = [&](std::int64_t x, std::string_view label) {
    if (x <= 0) return;
    flow(good, c, st, label, units_of(x), units_of(x) * price);
    add_net(good, place_holdings[c], -x);
    add_net(good, place_holdings[st], x);
  };
  to_state(two_tax, "two-tax in kind");
  to_state(hemai, "hemai silk delivered");
  // Rent in kind changes no holding: the receivers count in the same province.
  if (rent > 0)
    flow(good, c, holder_places[block + rent_holder_offset], "rent in kind", units_of(rent),
         units_of(rent) * price);
  if (office_rent > 0)
    flow(good, c, holder_places[block + office_land_holder_offset], "office land's rent",
         units_of(office_rent), units_of(office_rent) * price);
}

}  // namespace sim::run::accounts
