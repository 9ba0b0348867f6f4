#include "mint/month.hpp"

#include <algorithm>
#include <map>

#include <boost/json.hpp>

#include "coin/plan.hpp"
#include "court/plan_rec.hpp"
#include "derived.hpp"
#include "history.hpp"
#include "js.hpp"
#include "json/read.hpp"
#include "ledger.hpp"
#include "state.hpp"
#include "world.hpp"

namespace sim::mint {
namespace {

ids::Holder class_holder(const world::World& world, std::size_t market, std::size_t cls) {
  const auto& l = world.holder_layout;
  return ids::Holder{static_cast<std::uint32_t>(l.class_base + market * l.classes + cls)};
}

// Splits `total` wen over the markets by weight and pays each part of at least 1 wen
// from the treasury to the market's class.
Status pay_split(const world::World& world, state::State& state,
                 std::optional<ledger::Accounts>& accounts, std::int64_t total,
                 const std::vector<double>& weights, std::size_t cls) {
  if (total <= 0 || std::none_of(weights.begin(), weights.end(), [](double w) { return w > 0; }))
    return {};
  const std::vector<std::int64_t> parts = ledger::distribute(total, weights);
  const ids::Holder treasury{world.holder_layout.treasury};
  for (std::size_t m = 0; m < parts.size(); ++m) {
    if (parts[m] < 1) continue;
    SIM_TRY(std::int64_t paid,
            ledger::pay_with(state, accounts, treasury, class_holder(world, m, cls),
                             ledger::Kind::Casting, static_cast<double>(parts[m]), false));
    (void)paid;
  }
  return {};
}

// Markets with class rows.
std::size_t class_markets(const world::World& world) { return world.holder_layout.markets; }

double output_of(const world::World& world, std::size_t market, ids::Good good) {
  const std::size_t i = market * world.goods.size() + good.v;
  return i < world.output.size() ? world.output[i] : 0.0;
}

std::optional<ids::Good> good_named(const world::World& world, std::string_view id) {
  auto it = world.good_index.find(id);
  if (it == world.good_index.end()) return std::nullopt;
  return it->second;
}

}  // namespace

double month_budget(const world::World& world, const state::State& state,
                    const CourtMint& court) {
  if (!world.settings.neutral.mint) return court.yearly_budget / 12.0;
  const auto& minted = state.neutral.minted;
  return minted.empty() ? 0.0 : static_cast<double>(minted.front());
}

Result<Casting> plain_casting(const world::World& world) {
  const auto* court = world.era.if_contains("court");
  const auto* row = court && court->is_object() ? court->as_object().if_contains("casting")
                                                 : nullptr;
  if (!row) return err("the era's court has no casting");
  auto read = json::from_value<CastingRow>(*row);
  if (!read) return err("the era's court.casting: {}", read.error().message);
  return casting(*read);
}

Status month_plain(const world::World& world, state::State& state,
                   std::optional<ledger::Accounts>& accounts, const Casting& casting,
                   CourtMint& court, const MonthTerms& terms) {
  const ids::Holder treasury{world.holder_layout.treasury};
  const std::int64_t created = ledger::create(state, accounts, treasury, false, terms.budget);
  court.created += created;
  court.created_all += created;
  court.last_copper = static_cast<double>(created);
  const std::size_t n = class_markets(world);
  if (auto copper = good_named(world, "copper")) {
    std::vector<double> weights(n);
    for (std::size_t m = 0; m < n; ++m) weights[m] = output_of(world, m, *copper);
    SIM_CHECK(pay_split(world, state, accounts,
                             js::round_wen(casting.metal * static_cast<double>(created)),
                             weights, world.roles.producer));
  }
  std::vector<double> weights(n);
  for (ids::Mkt m : terms.mint_markets)
    if (m.v < n) weights[m.v] = 1;
  const double wage = std::min(casting.copper, std::max(casting.cost - casting.metal, 0.0));
  return pay_split(world, state, accounts, js::round_wen(wage * static_cast<double>(created)),
                   weights, world.roles.town);
}

Status month_plan(const world::World& world, state::State& state,
                  std::optional<ledger::Accounts>& accounts, const MintPlan& plan,
                  CourtMint& court, const MonthTerms& terms) {
  const double g = terms.budget;
  // Without a budget nothing is cast; a negative one must not put copper back.
  if (!(g > 0)) {
    court.last_copper = 0;
    return {};
  }
  double shared = 0, avg = 0;
  for (const Denomination& d : terms.denominations) {
    shared += d.share;
    avg += d.share * d.face;
  }
  const double rest = 1.0 - shared;
  avg += rest;

  const std::optional<ids::Good> copper_good = good_named(world, "copper");
  auto is_copper = [&](std::size_t i) {
    return copper_good && plan.metal_goods[i] == copper_good;
  };
  const std::size_t mints = plan.markets.size();
  double t = 1.0;
  if (plan.copper && copper_good) {
    double copper_shares = 0;
    for (std::size_t i = 0; i < mints; ++i)
      if (is_copper(i)) copper_shares += plan.shares[i];
    const double need = copper_shares * g * avg * plan.copper->jinPerString / plan.copper->string;
    const double available =
        std::max(static_cast<double>(court.copper_stock) / 1'000'000.0, 0.0);
    const double used = std::min(need, available);
    t = need > 0 ? used / need : 0.0;
    // A stock already below zero is not raised by taking nothing from it.
    const std::int64_t taken = std::min(court.copper_stock, js::round_wen(used * 1'000'000.0));
    if (taken > 0) court.copper_stock -= taken;
  }

  std::vector<double> cast(mints);
  double total = 0, copper_cast = 0;
  for (std::size_t i = 0; i < mints; ++i) {
    cast[i] = plan.shares[i] * g * (is_copper(i) ? t : 1.0);
    total += cast[i];
    if (is_copper(i)) copper_cast += cast[i];
  }

  std::int64_t inner = 0;
  if (terms.stock_part && plan.inner) {
    inner = ledger::create(state, accounts, ids::Holder{world.holder_layout.inner}, false,
                           static_cast<double>(js::round_wen(plan.inner->mintShare * copper_cast)));
    court.inner += static_cast<double>(inner);
  }
  const std::int64_t created =
      inner + ledger::create(state, accounts, ids::Holder{world.holder_layout.treasury}, false,
                             total - static_cast<double>(inner));
  court.created += created;
  court.created_all += created;
  const double k = total > 0 ? static_cast<double>(created) / total : 0.0;

  std::vector<std::pair<ids::Good, double>> purchases;  // first seen first
  std::vector<double> costs(class_markets(world));
  double month_copper = 0;
  const Casting& c = plan.casting;
  for (std::size_t i = 0; i < mints; ++i) {
    const double ci = cast[i] * k;
    const bool under_terms = plan.copper && is_copper(i);
    const double x = under_terms
                         ? plan.copper->jinPerString * plan.copper->price / plan.copper->string
                         : c.metal;
    if (plan.metal_goods[i] && !under_terms) {
      const ids::Good good = *plan.metal_goods[i];
      auto it = std::find_if(purchases.begin(), purchases.end(),
                             [&](const auto& p) { return p.first == good; });
      if (it == purchases.end()) it = purchases.insert(purchases.end(), {good, 0.0});
      it->second += c.metal * ci * avg;
    }
    const double w = plan.materials[i];
    // The denominations first, the plain coin last: the order of a float sum shows in the wen.
    double per_coin = 0;
    for (const Denomination& d : terms.denominations)
      per_coin += d.share * std::min(std::max(d.cost - x * d.face, 0.0), w * d.face);
    per_coin += rest * std::min(w, std::max(c.cost - x, 0.0));
    if (plan.markets[i].v < costs.size()) costs[plan.markets[i].v] += per_coin * ci;
    if (is_copper(i)) month_copper += ci;
  }

  const std::size_t n = class_markets(world);
  for (const auto& [good, amount] : purchases) {
    std::vector<double> weights(n);
    for (std::size_t m = 0; m < n; ++m)
      if (world.market_kind[m] == 2 && world.area_of_market[m].v == 0)
        weights[m] = output_of(world, m, good);
    SIM_CHECK(pay_split(world, state, accounts, js::round_wen(amount), weights,
                             world.goods[good.v].producer.v));
  }
  double wages = 0;
  for (double x : costs) wages += x;
  SIM_CHECK(pay_split(world, state, accounts, js::round_wen(wages), costs, world.roles.town));
  court.last_copper = month_copper;

  if (inner > 0) {
    const std::int64_t back = js::round_wen(plan.inner->jiaoPerYear * 1000.0 / 12.0);
    const ids::Holder from{world.holder_layout.inner};
    const std::int64_t amount =
        std::min(back, std::max(state.holders.coin[from.v], std::int64_t{0}));
    if (amount > 0) {
      const std::uint32_t old = ledger::enter_tag(accounts, "mint:inner_return");
      auto paid = ledger::pay_with(state, accounts, from, ids::Holder{world.holder_layout.treasury},
                                   ledger::Kind::StatePay, static_cast<double>(amount), false);
      ledger::leave_tag(accounts, old);
      if (!paid) return std::move(paid).fail();
    }
  }
  return {};
}

Status month(const world::World& world, state::State& state, derived::Derived& derived) {
  court::Court& record = state.court;
  CourtMint court{record.mint_budget, record.copper_stock, record.inner_minted,
                  record.minted,      record.minted_all,   record.last_copper};
  MonthTerms terms;
  terms.budget = month_budget(world, state, court);
  terms.denominations = history::mint_denominations(world, state);
  terms.stock_part = world.court.coin.stock.has_value();
  Status cast;
  if (world.mint) {
    cast = month_plan(world, state, derived.accounts, *world.mint, court, terms);
  } else {
    terms.mint_markets = world.court.mints;
    auto casting = plain_casting(world);
    cast = casting ? month_plain(world, state, derived.accounts, *casting, court, terms)
                   : Status(std::move(casting).fail());
  }
  // What was cast before a refusal stays cast, and so do the figures that counted it.
  record.copper_stock = court.copper_stock;
  record.inner_minted = court.inner;
  record.minted = court.created;
  record.minted_all = court.created_all;
  record.last_copper = court.last_copper;
  return cast;
}

}  // namespace sim::mint
