// The realm's money in the snapshot: the court, the vault, the state vouchers and the
// court's offers.
#include <algorithm>
#include <cmath>
#include <limits>

#include <boost/json.hpp>
#include <fmt/format.h>

#include "boundary/snapshot.hpp"
#include "connections.hpp"
#include "court.hpp"
#include "court/advance.hpp"
#include "court/offers.hpp"
#include "debts/vault.hpp"
#include "household/home_rec.hpp"
#include "information/postings.hpp"
#include "js.hpp"
#include "loans.hpp"
#include "merchants/household.hpp"
#include "offices.hpp"
#include "state.hpp"
#include "vouchers.hpp"
#include "world.hpp"

namespace sim::boundary::snapshot {

namespace realm_detail {

boost::json::value num(double x) {
  if (!std::isfinite(x)) return nullptr;
  return x;
}

std::int64_t coin_of(const state::State& state, std::size_t row) {
  return row < state.holders.coin.size() ? state.holders.coin[row] : 0;
}

// Lead days as a whole number of days: saturating, NaN as 0.
std::int32_t whole_days(double x) {
  if (std::isnan(x)) return 0;
  if (x >= static_cast<double>(std::numeric_limits<std::int32_t>::max()))
    return std::numeric_limits<std::int32_t>::max();
  if (x <= static_cast<double>(std::numeric_limits<std::int32_t>::min()))
    return std::numeric_limits<std::int32_t>::min();
  return static_cast<std::int32_t>(x);
}

std::int32_t sat_add(std::int32_t a, std::int64_t b) {
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(
      std::int64_t{a} + b, std::numeric_limits<std::int32_t>::min(),
      std::numeric_limits<std::int32_t>::max()));
}

std::string home_name(const world::World& world, const state::State& state,
                      const household::Home& home) {
  if (const auto* g = std::get_if<household::home::Great>(&home.who))
    return state.houses[g->house].name;
  if (const auto* m = std::get_if<household::home::Merchant>(&home.who))
    return merchants::household::name(world, state, m->agent);
  return {};
}

boost::json::object court_json(const world::World& world, const state::State& state) {
  const holders::HolderLayout& layout = world.holder_layout;
  const court::Figures f = court::figures(world, state);
  // The store's coin is its own row and the rows it owns in the other money areas.
  std::int64_t store = coin_of(state, layout.inner);
  for (std::uint32_t a = 0; a < layout.extra_areas; ++a) {
    const std::uint32_t base = layout.area_base + 8 * a;
    for (std::uint32_t row = base; row < base + 8; ++row)
      if (row < state.holders.owner.size() && state.holders.owner[row] == layout.inner &&
          row != layout.inner)
        store += coin_of(state, row);
  }
  boost::json::object o;
  o["cash"] = coin_of(state, layout.treasury);
  o["store"] = store;
  o["voucherMoney"] = offices::voucher_money(state);
  o["minted"] = f.minted;
  o["mintedYear"] = f.minted_year;
  o["mintPerYear"] = num(f.mint_per_year);
  o["priceLevel"] = num(f.price_level);
  o["receipts"] = f.receipts;
  o["pay"] = f.pay;
  boost::json::array levels;
  const std::size_t from = f.levels.size() > 24 ? f.levels.size() - 24 : 0;
  for (std::size_t i = from; i < f.levels.size(); ++i) levels.push_back(num(f.levels[i]));
  o["levels"] = std::move(levels);
  return o;
}

boost::json::object vault_json(const world::World& world, const state::State& state,
                               derived::Derived& derived, std::optional<ids::HouseIx> viewer) {
  const std::int64_t cash = coin_of(state, world.holder_layout.vault);
  const std::int64_t out = loans::loans_out(state);
  std::int64_t deposits = 0;
  for (const sim::house::House& h : state.houses.list) deposits += h.deposit;
  const std::int64_t available = std::max<std::int64_t>(0, cash - deposits);
  const std::int64_t shortfall = std::max<std::int64_t>(0, deposits - cash);
  const double lent_and_free = static_cast<double>(out) + static_cast<double>(available);
  boost::json::object o;
  o["cash"] = cash;
  o["loansOut"] = out;
  o["deposits"] = deposits;
  o["available"] = available;
  o["shortfall"] = shortfall;
  o["utilisation"] = num(lent_and_free > 0 ? static_cast<double>(out) / lent_and_free : 0.0);
  o["rate"] = num(loans::vault_rate_now(world, state, 1.0));
  o["depositRate"] = 0.0;
  o["yourRate"] = num(viewer ? debts::vault::rate_now(world, state, derived, *viewer) : 0.0);
  return o;
}

boost::json::array vouchers_json(const world::World& world, const state::State& state,
                                 std::optional<ids::HouseIx> viewer) {
  boost::json::array out;
  const double spread = vouchers::shop_spread(world);
  const std::vector<vouchers::KindRow> kinds = vouchers::kinds(world, state);
  for (std::size_t k = 0; k < kinds.size(); ++k) {
    const vouchers::KindRow& row = kinds[k];
    boost::json::object o;
    o["id"] = row.name;
    if (viewer) {
      const auto notice = information::postings::shop(world, state, *viewer, k);
      o["bid"] = notice ? num(notice->bid) : nullptr;
      o["ask"] = notice ? num(notice->ask) : nullptr;
      o["discount"] = notice ? num(notice->discount) : nullptr;
    } else {
      const double p = vouchers::market_price(world, state, k);
      o["bid"] = num(std::floor((1 - spread / 2) * p));
      o["ask"] = num(std::ceil((1 + spread / 2) * p));
      o["discount"] = num(row.discount);
    }
    o["outstanding"] = num(row.outstanding);
    o["quota"] = num(row.quota);
    o["issuedYear"] = num(row.issued_year);
    o["shopHeld"] = num(row.shop_held);
    out.emplace_back(std::move(o));
  }
  return out;
}

}  // namespace realm_detail

boost::json::object offer_notice(const world::World& world, const court::Offer& offer,
                                 const std::optional<HeldFor>& held) {
  namespace d = realm_detail;
  boost::json::object o;
  o["id"] = fmt::format("o{}", offer.id);
  o["kind"] = offer.escort ? "escort" : (offer.kind != 0 ? "hemai" : "hedi");
  o["good"] = offer.good.i() < world.goods.size() ? boost::json::value(world.goods[offer.good.i()].id)
                                                   : boost::json::value(nullptr);
  o["qty"] = d::num(offer.quantity);
  o["to"] = offer.market.v;
  o["pricePerUnit"] = js::round_wen(offer.price);
  o["advancePerUnit"] = offer.advance;
  o["dueDay"] = offer.due;
  o["expires"] = offer.closes;
  if (held) {
    o["heldFor"] = held->tag;
    o["heldForName"] = held->name;
    o["heldUntil"] = std::int64_t{held->until} - 1;
  } else {
    o["heldFor"] = nullptr;
    o["heldForName"] = nullptr;
    o["heldUntil"] = nullptr;
  }
  if (offer.escort && court::purchase_plan(world)) {
    if (const auto escort = court::escort_plan(world)) {
      o["from"] = escort->from.v;
      o["pledge"] = js::round_wen(escort->pledge);
    }
  }
  return o;
}

boost::json::object offer_json(const world::World& world, const state::State& state,
                               const court::Offer& offer) {
  namespace d = realm_detail;
  std::optional<HeldFor> held;
  for (const court::Grant& g : court::grants(state)) {
    if (g.offer != offer.id || g.until <= state.day) continue;
    const household::Home home{household::home::Great{g.house}};
    held = HeldFor{home.tag(state), d::home_name(world, state, home), g.until};
    break;
  }
  const auto plan = court::purchase_plan(world);
  if (!held && !offer.escort && plan && world.connections) {
    const std::int32_t lead = d::whole_days(plan->lead[offer.kind != 0 ? 1 : 0]);
    const std::int32_t since = d::sat_add(offer.closes, -std::int64_t{lead});
    if (const auto home = connections::given(world, state, offer.market, since))
      held = HeldFor{home->tag(state), d::home_name(world, state, *home),
                     d::sat_add(since, world.connections->contracts.hold_days)};
  }
  return offer_notice(world, offer, held);
}

boost::json::object state_json(const world::World& world, const state::State& state,
                               derived::Derived& derived, std::optional<ids::HouseIx> viewer) {
  namespace d = realm_detail;
  boost::json::object o;
  o["court"] = d::court_json(world, state);
  o["vault"] = d::vault_json(world, state, derived, viewer);
  o["vouchers"] = d::vouchers_json(world, state, viewer);
  boost::json::array offers;
  for (const court::Offer& offer : court::open_offers(state)) {
    if (viewer && !information::postings::heard_offer(world, state, *viewer, offer)) continue;
    boost::json::object item = offer_json(world, state, offer);
    if (viewer) {
      const std::int64_t total =
          js::round_wen(static_cast<double>(offer.advance) * offer.quantity);
      item["advanceSecured"] =
          total <= 0 || court::advance::backing(world, state, *viewer, offer) !=
                            court::advance::Backing::ShortOfBacking;
    }
    offers.emplace_back(std::move(item));
  }
  for (const court::TakenOffer& taken : court::taken_offers(state)) {
    if (viewer && !information::postings::heard_offer(world, state, *viewer, taken.offer)) continue;
    boost::json::object item = offer_notice(world, taken.offer, std::nullopt);
    item["takenBy"] = taken.tag;
    item["takenByName"] = taken.name;
    offers.emplace_back(std::move(item));
  }
  o["offers"] = std::move(offers);
  return o;
}

}  // namespace sim::boundary::snapshot
