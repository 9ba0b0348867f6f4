#include "money_areas.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string_view>
#include <utility>

#include <boost/json.hpp>

#include "coin/plan.hpp"
#include "core/num.hpp"
#include "core/numtext.hpp"
#include "js.hpp"
#include "json/read.hpp"
#include "ledger.hpp"
#include "money_areas/arith.hpp"
#include "state.hpp"
#include "world.hpp"

namespace sim::money_areas {

namespace {

// The top-level "money" record: the name of the money unit.
struct MoneyUnit {
  static constexpr std::string_view kJsonName = "MoneyUnit";
  std::string unit;
  template <class F>
  void fields(F& f) {
    f("unit", unit);
  }
};

struct ExchangeCfg {
  static constexpr std::string_view kJsonName = "ExchangeCfg";
  double fee = 0;
  template <class F>
  void fields(F& f) {
    f("fee", fee);
  }
};

// Opening splits each outstanding term into its own record, so the count is bounded.
constexpr std::uint32_t kMostTermsOut = 10000;

// A paper block that would leave the notes without a term to renew, or terms that never
// come due, is refused here rather than at the first monthly close.
Status check_paper(const AreaCfg& row, std::size_t index) {
  if (!row.paper) return {};
  const PaperCfg& p = *row.paper;
  if (p.terms_out == 0)
    return err("the paper of area {} (\"{}\") has termsOut 0, but at least one term must be "
               "outstanding",
               index, row.id);
  if (p.terms_out > kMostTermsOut)
    return err("the paper of area {} (\"{}\") has termsOut {}, more than the {} terms that "
               "can be outstanding",
               index, row.id, p.terms_out, kMostTermsOut);
  if (!(p.term_issue > 0) || !std::isfinite(p.term_issue))
    return err("the paper of area {} (\"{}\") has termIssue {}, but a term must issue a "
               "positive amount",
               index, row.id, msg_float(p.term_issue));
  if (p.term_years < 1)
    return err("the paper of area {} (\"{}\") has termYears {}, but a term must run at least "
               "one year",
               index, row.id, p.term_years);
  return {};
}

AreaBasket basket_of(const world::World& world, std::size_t area) {
  AreaBasket b;
  const std::size_t goods = world.goods.size();
  const std::size_t provinces = std::min<std::size_t>(world.province_count, world.area_of_market.size());
  for (std::size_t m = 0; m < provinces; ++m) {
    if (world.area_of_market[m].v != area) continue;
    b.markets.push_back(ids::Mkt{static_cast<std::uint16_t>(m)});
    // The households' own basket is added here once the classes' household plans are
    // built; until then the basket holds the day's inputs of normal production.
    std::vector<double> amounts(goods, 0.0);
    for (std::size_t g = 0; g < goods; ++g) {
      const std::size_t cell = m * goods + g;
      const double made = cell < world.output.size() ? world.output[cell] : 0.0;
      for (const auto& [input, per_unit] : world.goods[g].inputs)
        if (input.v < goods) amounts[input.v] += made / 360.0 * per_unit;
    }
    for (std::size_t g = 0; g < goods; ++g) {
      const double a = at_least_zero(amounts[g]);
      b.amounts.push_back(a);
      b.worth += a * world.goods[g].base_price;
    }
  }
  return b;
}

}  // namespace

double exchange_fee_of(const world::World& world) {
  const boost::json::value* v = world.era.if_contains("exchange");
  if (!v) return 0;
  auto read = json::from_value<ExchangeCfg>(*v);
  return read ? read->fee : 0;
}

double fee_rate(const world::World& world) {
  return world.era.contains("exchange") ? exchange_fee_of(world) : world.exchange_fee_rate;
}

double parity(const world::World& world, ids::Area area) {
  const boost::json::value* areas = world.era.if_contains("areas");
  if (!areas || !areas->is_array() || area.v >= areas->get_array().size()) return 1;
  const boost::json::value& row = areas->get_array()[area.v];
  const boost::json::value* p = nullptr;
  if (row.is_object()) p = row.get_object().if_contains("parity");
  if (row.is_array() && row.get_array().size() > 2) p = &row.get_array()[2];
  if (!p) return 1;
  // Read as the configuration reads it, in either written form, so that an area's notes,
  // views and rates all see one parity.
  const boost::json::value* value = nullptr;
  if (p->is_object()) value = p->get_object().if_contains("value");
  if (p->is_array() && !p->get_array().empty()) value = &p->get_array()[0];
  if (!value || !value->is_number()) return 1;
  return value->to_number<double>();
}

Result<MoneyCfg> MoneyCfg::parse(const world::World& world) {
  MoneyCfg cfg;
  const boost::json::value* areas = world.era.if_contains("areas");
  if (areas && !areas->is_null()) {
    auto read = json::from_value<std::vector<AreaCfg>>(*areas);
    if (!read) return context("the era's money areas", read.error());
    cfg.areas = std::move(*read);
  }
  cfg.areas.resize(world.area_count());
  for (std::size_t i = 0; i < cfg.areas.size(); ++i)
    if (auto st = check_paper(cfg.areas[i], i); !st) return context("the era's money areas", st.error());
  if (const boost::json::value* unit = world.era.if_contains("money"))
    if (auto read = json::from_value<MoneyUnit>(*unit)) cfg.unit = std::move(read->unit);
  cfg.baskets.reserve(cfg.areas.size());
  for (std::size_t a = 0; a < cfg.areas.size(); ++a) cfg.baskets.push_back(basket_of(world, a));
  cfg.fee = exchange_fee_of(world);
  cfg.start_year = clamp_i32(world.start_year);
  return cfg;
}

Money Money::make(const world::World& world) {
  Money m;
  m.areas.assign(world.area_count(), std::nullopt);
  const holders::HolderLayout& layout = world.holder_layout;
  m.rows.reserve(layout.extra_areas);
  for (std::uint32_t a = 0; a < layout.extra_areas; ++a) {
    const std::uint32_t base = layout.area_base + 8 * a;
    auto row = [&](std::uint32_t s) { return ids::Holder{base + s}; };
    m.rows.push_back(AreaRows{row(0), row(1), row(2), row(3), row(4), row(5), row(6), row(7)});
  }
  m.exchange_holder = ids::Holder{layout.exchange};
  m.fee = fee_rate(world);
  m.max_take = world.settings.money.max_take;
  m.band = world.settings.money.band;
  return m;
}

const AreaMoney* Money::area(ids::Area a) const {
  if (a.v == 0 || a.v >= areas.size() || !areas[a.v]) return nullptr;
  return &*areas[a.v];
}

AreaMoney* Money::area(ids::Area a) {
  if (a.v == 0 || a.v >= areas.size() || !areas[a.v]) return nullptr;
  return &*areas[a.v];
}

const AreaRows* Money::rows_of(ids::Area a) const {
  if (a.v == 0 || a.v > rows.size()) return nullptr;
  return &rows[a.v - 1u];
}

std::vector<ids::Area> other_areas(const state::State& state) {
  std::vector<ids::Area> out;
  const auto& areas = state.money.areas;
  for (std::size_t a = 1; a < areas.size(); ++a)
    if (areas[a]) out.push_back(ids::Area{static_cast<std::uint8_t>(a)});
  return out;
}

// ---- paper money's opening ----

void paper::take_from(const world::World& world, state::State& state, ids::Area area,
                      ids::Holder target, double amount) {
  auto& table = state.holders;
  const std::size_t provinces = std::min<std::size_t>(
      {world.province_count, world.area_of_market.size(), table.size()});
  std::vector<std::size_t> markets;
  std::vector<double> weights;
  for (std::size_t m = 0; m < provinces; ++m) {
    if (world.area_of_market[m] != area) continue;
    markets.push_back(m);
    weights.push_back(static_cast<double>(std::max<std::int64_t>(table.coin[m], 0)));
  }
  if (markets.empty() || target.v >= table.size()) return;
  const std::vector<std::int64_t> parts = ledger::distribute(js::round_wen(amount), weights);
  for (std::size_t i = 0; i < markets.size(); ++i) {
    table.coin[markets[i]] = sub_wrapping(table.coin[markets[i]], parts[i]);
    table.coin[target.v] = add_wrapping(table.coin[target.v], parts[i]);
  }
}

AreaMoney paper::open_area(const world::World& world, const MoneyCfg& cfg, state::State& state,
                           ids::Area area, double stock) {
  const AreaCfg empty;
  const AreaCfg& row = area.v < cfg.areas.size() ? cfg.areas[area.v] : empty;
  const double coin = row.money ? row.money->coin : 1.0;
  const double paper = row.money ? row.money->paper : 0.0;
  const double k = 1000.0 / row.parity_or_one();
  const auto& settings = world.settings.money;

  AreaMoney a;
  a.area = area;
  a.scale = stock / ((coin + paper) * k);
  a.mint_a_year = js::round_wen(coin * k * a.scale * (row.mint ? row.mint->share_a_year : 0.0));
  const AreaRows* rows = state.money.rows_of(area);
  if (!rows) fatal("money areas: an opened area without its rows");
  const std::int64_t depth = js::round_wen(stock * settings.pool_depth);
  take_from(world, state, area, rows->exchange_purse, static_cast<double>(depth));
  take_from(world, state, ids::Area{0}, state.money.exchange_holder, static_cast<double>(depth));
  a.copper_reserve = depth;
  if (!row.paper) return a;

  const PaperCfg& p = *row.paper;
  a.office_holder = rows->office;
  a.outstanding = js::round_wen(a.scale * paper * k);
  const std::vector<std::int64_t> faces =
      ledger::distribute(a.outstanding, std::vector<double>(p.terms_out, 1.0));
  for (std::uint32_t i = 0; i < p.terms_out; ++i) {
    const std::int64_t back = std::int64_t{p.terms_out} - 1 - i;
    a.terms.push_back(Term{clamp_i32(std::int64_t{p.last_term.term} - back),
                           clamp_i32(std::int64_t{p.last_term.year} - std::int64_t{p.term_years} * back),
                           faces[i]});
  }
  take_from(world, state, area, rows->office,
            static_cast<double>(a.outstanding) * p.term_reserve / p.term_issue);
  a.term_issue = p.term_issue;
  a.next_term = clamp_i32(std::int64_t{p.last_term.term} + 1);
  // The first issue: the earliest whole number of terms after the last one that reaches
  // the current year.
  const std::int64_t now = std::int64_t{cfg.start_year} + state.day / 360;
  const std::int64_t behind = now - p.last_term.year;
  const std::int64_t n = std::max<std::int64_t>(1, behind > 0 ? (behind + p.term_years - 1) / p.term_years : 1);
  a.next_issue_day = clamp_i32(
      (std::int64_t{p.last_term.year} + n * p.term_years - cfg.start_year) * 360);
  a.redeem = settings.redeem_on_demand;
  return a;
}

namespace {

// The notes an area opens with and the reserves held against them are coin taken from
// its markets: refused, before any area opens, when they come to more than coin can hold.
Status paper_holdable(const MoneyCfg& cfg, std::size_t index, double stock) {
  const AreaCfg& row = cfg.areas[index];
  if (!row.paper) return {};
  const PaperCfg& p = *row.paper;
  const double coin = row.money ? row.money->coin : 1.0;
  const double paper = row.money ? row.money->paper : 0.0;
  const double notes = stock / (coin + paper) * paper;
  const double reserve = notes * p.term_reserve / p.term_issue;
  const double live = stock / (coin + paper) * p.term_reserve * static_cast<double>(p.terms_out);
  const std::pair<double, std::string_view> amounts[] = {
      {notes, "money"}, {reserve, "termReserve against its termIssue"}, {live, "termReserve"}};
  for (const auto& [wen, figure] : amounts)
    // A NaN amount opens as no coin.
    if (!std::isnan(wen) && !(std::fabs(wen) <= coin::kMostCoin))
      return err("the era's money areas: the paper of area {} (\"{}\"): its {} gives more coin "
                 "than can be held",
                 index, row.id, figure);
  return {};
}

}  // namespace

Status paper::open(const world::World& world, state::State& state) {
  SIM_TRY(MoneyCfg cfg, MoneyCfg::parse(world));
  state.money.areas.assign(world.area_count(), std::nullopt);
  if (world.area_count() < 2) return {};
  const coin::Plan& plan = world.court.coin;
  const std::vector<std::int64_t> held = ledger::area_money(state);
  // A planned area opens with the plan's coin, whatever the holders hold by then.
  std::vector<double> stocks(world.area_count(), 0.0);
  for (std::size_t a = 1; a < world.area_count(); ++a) {
    const bool planned = a < plan.areas.size() && plan.areas[a].planned;
    stocks[a] = planned ? plan.areas[a].total : a < held.size() ? static_cast<double>(held[a]) : 0.0;
    SIM_CHECK(paper_holdable(cfg, a, stocks[a]));
  }
  for (std::size_t a = 1; a < world.area_count(); ++a)
    state.money.areas[a] = open_area(world, cfg, state, ids::Area{static_cast<std::uint8_t>(a)}, stocks[a]);
  return {};
}

}  // namespace sim::money_areas
