#include "money_areas/paper.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include <fmt/format.h>

#include "core/num.hpp"
#include "core/numtext.hpp"
#include "derived.hpp"
#include "js.hpp"
#include "house.hpp"
#include "ledger.hpp"
#include "money_areas.hpp"
#include "money_areas/arith.hpp"
#include "money_areas/claims.hpp"
#include "money_areas/exchange.hpp"
#include "state.hpp"
#include "world.hpp"

namespace sim::money_areas::paper {

namespace {

AreaMoney& paper_book(state::State& state, ids::Area area) {
  AreaMoney* a = state.money.area(area);
  if (!a) fatal("an area with a book");
  return *a;
}

const AreaRows& paper_rows(const state::State& state, ids::Area area) {
  const AreaRows* rows = state.money.rows_of(area);
  if (!rows) fatal("money areas: an opened area without its rows");
  return *rows;
}

double paper_parity(const AreaCfg* row) { return row ? row->parity_or_one() : 1.0; }

// An era amount of the area in whole wen of the area.
double era_wen(double x, const AreaCfg* row, const AreaMoney& a) {
  return x * 1000.0 / paper_parity(row) * a.scale;
}

Term& live_term(AreaMoney& a, std::int32_t number) {
  for (Term& t : a.terms)
    if (t.term == number) return t;
  fatal("live term");
}

void recount(AreaMoney& a) {
  std::int64_t sum = 0;
  for (const Term& t : a.terms) sum = add_wrapping(sum, t.face);
  a.outstanding = sum;
}

bool in_area(const state::State& state, ids::Holder h, ids::Area area) {
  return h.v < state.holders.size() && state.holders.area[h.v] == area;
}

// Takes the notes' face out of the lot and retires the coin they made up.
void retire_notes(state::State& state, PayCtx& ctx, ids::Holder h, ids::Area area,
                  std::int32_t term, std::int64_t notes) {
  const std::int64_t coin = state.paper_claims.remove_face(h, area, term, notes);
  ledger::retire_value(state, ctx, h, coin);
}

std::int64_t sum_faces(const std::vector<claims::Held>& lots) {
  std::int64_t sum = 0;
  for (const claims::Held& l : lots) sum = add_wrapping(sum, l.face);
  return sum;
}

double mean_of(const std::vector<std::int64_t>& xs) {
  double sum = 0;
  for (std::int64_t x : xs) sum += static_cast<double>(x);
  return sum / static_cast<double>(xs.size());
}

// One new term: the oldest is renewed into it when termsOut terms are live, and the
// treasury purse gets the face the renewal leaves free.
Status issue_term(const MoneyCfg& cfg, state::State& state, PayCtx& ctx, ids::Area area) {
  const AreaCfg* row = cfg.row(area);
  if (!row || !row->paper) return err_text("a new term in an area without paper");
  const PaperCfg& p = *row->paper;
  AreaMoney& a = paper_book(state, area);
  const AreaRows& rows = paper_rows(state, area);
  const std::int64_t whole = js::round_wen(era_wen(a.term_issue, row, a));
  const std::int32_t number = a.next_term;

  std::int64_t renewed = 0;
  if (a.terms.size() >= p.terms_out && !a.terms.empty()) {
    const Term old = a.terms.front();
    a.terms.erase(a.terms.begin());
    renewed = old.face;
    for (const claims::Held& l : state.paper_claims.of(area, old.term)) {
      state.paper_claims.remove_face(l.holder, area, old.term, l.face);
      const claims::LotKey k = claims::key(area, number);
      state.paper_claims.add(l.holder, k.first, k.second, l.face, l.coin);
      if (p.renewal && in_area(state, l.holder, area)) {
        const std::int64_t charge =
            std::min(claims::coin(state, l.holder),
                     js::round_wen(static_cast<double>(l.face) * p.renewal->charge));
        auto paid = ledger::pay_with(state, ctx, l.holder, rows.treasury_purse,
                                     ledger::Kind::Paper, static_cast<double>(charge), false);
        if (!paid) return Unexpected{paid.error()};
      }
    }
  }
  std::int64_t fresh = std::max<std::int64_t>(0, whole - renewed);
  // The allotment for this term keeps at most the new face; one for an older term lapses.
  if (auto& nw = state.paper_claims.northwest; nw && nw->area == area) {
    if (nw->term == number) {
      nw->face_left = std::min(nw->face_left, fresh);
      fresh -= nw->face_left;
    } else {
      nw.reset();
    }
  }
  if (fresh > 0) {
    const std::int64_t value =
        std::max<std::int64_t>(1, js::round_wen(a.note_value * static_cast<double>(fresh)));
    ledger::create(state, ctx, rows.treasury_purse, true, static_cast<double>(value));
    const claims::LotKey k = claims::key(area, number);
    state.paper_claims.add(rows.treasury_purse, k.first, k.second, fresh, value);
  }
  a.terms.push_back(
      Term{number, clamp_i32(std::int64_t{state.day} / 360 + cfg.start_year), renewed + fresh});
  recount(a);
  a.next_term = clamp_i32(std::int64_t{a.next_term} + 1);
  a.next_issue_day = clamp_i32(std::int64_t{a.next_issue_day} + std::int64_t{p.term_years} * 360);
  return {};
}

// The area's basket at today's prices against its worth at base prices.
double price_index(const world::World& world, const MoneyCfg& cfg, const state::State& state,
                   const derived::Derived& derived, ids::Area area) {
  if (area.v >= cfg.baskets.size()) return 1;
  const AreaBasket& b = cfg.baskets[area.v];
  if (!(b.worth > 0)) return 1;
  const std::size_t goods = world.goods.size();
  if (b.markets.empty() || goods == 0) return 0;
  double sum = 0;
  for (std::size_t j = 0; j < b.markets.size(); ++j) {
    for (std::size_t g = 0; g < goods; ++g) {
      const std::size_t at = j * goods + g;
      const double amount = at < b.amounts.size() ? b.amounts[at] : 0.0;
      if (!(amount > 0)) continue;
      const ids::Mkt m = b.markets[j];
      const ids::Good good{static_cast<decltype(ids::Good{}.v)>(g)};
      // A market the grid does not hold yet (a game whose markets are not opened) has no
      // curve: its goods count at their base price.
      double factor = 1;
      if (m.i() < state.markets.markets() && m.i() < derived.curves.quotes.size() &&
          g < state.markets.goods()) {
        const market::curve::Curve c = derived.curves.curve(state.markets, m, good);
        factor = c.factor(static_cast<double>(state.markets.stock_of(m, good)) / 1e6);
      }
      sum += amount * world.goods[g].base_price * factor;
    }
  }
  return sum / b.worth;
}

Status close_area(const world::World& world, const MoneyCfg& cfg, state::State& state,
                  derived::Derived& derived, ids::Area area) {
  PayCtx& ctx = derived.accounts;
  const auto& settings = world.settings.money;
  const AreaCfg* row = cfg.row(area);
  const AreaRows& rows = paper_rows(state, area);
  {
    AreaMoney& a = paper_book(state, area);
    a.history.push_back(a.state_takings);
    if (a.history.size() > 12) a.history.erase(a.history.begin());
    a.state_takings = 0;
  }
  for (;;) {
    const AreaMoney& a = paper_book(state, area);
    if (!(a.paper_on() && a.next_issue_day >= 0 && state.day >= a.next_issue_day)) break;
    SIM_CHECK(issue_term(cfg, state, ctx, area));
  }

  const std::vector<std::int64_t>& minted = state.neutral.minted;
  const double mint =
      world.settings.neutral.mint
          ? (area.v < minted.size() ? static_cast<double>(minted[area.v]) : 0.0)
          : static_cast<double>(paper_book(state, area).mint_a_year) / 12.0;
  if (mint > 0) ledger::create(state, ctx, rows.treasury_purse, false, mint);

  std::optional<double> demand;  // D; none without history
  if (paper_book(state, area).paper_on()) {
    const PaperCfg* p = row && row->paper ? &*row->paper : nullptr;
    const ids::Holder office = *paper_book(state, area).office_holder;
    {
      const AreaMoney& a = paper_book(state, area);
      if (!a.history.empty())
        demand = (p ? p->term_years : 1) * 12.0 * mean_of(a.history);
    }
    if (paper_book(state, area).redeem) {
      if (demand) {
        const AreaMoney& a = paper_book(state, area);
        const double kept = std::min(*demand, static_cast<double>(a.outstanding));
        const double excess = static_cast<double>(a.outstanding) - kept;
        if (excess >= 1) SIM_CHECK(buy_in(state, ctx, area, office, excess));
      }
      paper_book(state, area).redeem =
          settings.redeem_on_demand && claims::coin(state, office) > 0;
    }
    SIM_CHECK(chengti(world, state, ctx, area));
    // The office's reserve against the live terms, topped up from the treasury purse.
    if (p) {
      const AreaMoney& a = paper_book(state, area);
      const double live = static_cast<double>(
          std::min<std::size_t>(p->terms_out, a.terms.size()));
      // Multiplied out from the left: grouping the era amount first rounds differently at
      // a half.
      const std::int64_t want = sub_wrapping(
          js::round_wen(live * p->term_reserve * 1000.0 / paper_parity(row) * a.scale),
          claims::coin(state, office));
      if (want > 0) {
        const std::int64_t give = std::min(claims::coin(state, rows.treasury_purse), want);
        auto paid = ledger::pay_with(state, ctx, rows.treasury_purse, office, ledger::Kind::Paper,
                                     static_cast<double>(give), false);
        if (!paid) return Unexpected{paid.error()};
      }
    }
    const AreaMoney& a = paper_book(state, area);
    double target = 1;
    if (a.outstanding >= 1) {
      const double d = demand ? *demand : std::numeric_limits<double>::infinity();
      target = std::max(settings.note_min,
                        std::min(1.0, d / static_cast<double>(a.outstanding)) * a.trust);
    }
    double value = a.note_value + (target - a.note_value) * settings.note_adjust;
    if (std::fabs(target - value) < 0.0001) value = target;
    revalue(world, cfg, state, ctx, area, value);
    AreaMoney& b = paper_book(state, area);
    b.trust = std::min(1.0, b.trust + (1 - b.trust) * settings.trust_return / 12.0);
    if (1 - b.trust < 0.0001) b.trust = 1;
  }

  {
    const AreaMoney& a = paper_book(state, area);
    const double parity = paper_parity(row);
    const double per_money =
        row && row->money ? row->money->coin + row->money->paper : 1.0;
    const double depth =
        static_cast<double>(js::round_wen(per_money * 1000.0 * a.scale / parity * settings.pool_depth));
    auto changed = exchange::changers_month(world, state, ctx, area, depth);
    if (!changed) return Unexpected{changed.error()};
  }

  AreaMoney& a = paper_book(state, area);
  a.house_spending_last = std::move(a.house_spending);
  a.house_spending.clear();

  MonthRow out;
  out.price_index = price_index(world, cfg, state, derived, area);
  const double pool_coin = static_cast<double>(state.holders.coin[rows.exchange_purse.v]);
  out.rate = parity(world, area) *
             (a.copper_reserve > 0 ? pool_coin / static_cast<double>(a.copper_reserve) : 1.0);
  out.outstanding = a.outstanding;
  out.note_value = a.note_value;
  out.prices_in_notes = out.price_index / std::max(settings.note_min, a.note_value);
  out.month = static_cast<std::int32_t>(std::floor(state.day / 30.0));
  out.redeem = a.redeem;
  if (a.paper_on()) {
    out.reserve = claims::coin(state, *a.office_holder);
    out.cover = a.outstanding > 0
                    ? static_cast<double>(out.reserve) / static_cast<double>(a.outstanding)
                    : std::numeric_limits<double>::infinity();
    if (a.outstanding >= 1) {
      const double d = demand ? *demand : std::numeric_limits<double>::infinity();
      out.demand_ratio = std::min(99.0, d / static_cast<double>(a.outstanding));
    }
  }
  a.book.push_back(out);
  return {};
}

}  // namespace

Status close_monthly(const world::World& world, state::State& state, derived::Derived& derived) {
  MoneyCfg cfg = std::move(derived.money_cfg);
  Status done;
  for (ids::Area area : other_areas(state)) {
    done = close_area(world, cfg, state, derived, area);
    if (!done) break;
  }
  derived.money_cfg = std::move(cfg);
  return done;
}

Status buy_in(state::State& state, PayCtx& ctx, ids::Area area, ids::Holder buyer,
              double amount) {
  const double most = std::floor(amount);
  std::int64_t budget = std::isnan(most) ? 0 : sat_i64(most);
  budget = std::min(claims::coin(state, buyer), budget);
  const std::vector<Term> terms = paper_book(state, area).terms;
  for (const Term& t : terms) {
    if (budget <= 0) break;
    std::int64_t bought = 0;
    for (const claims::Held& l : state.paper_claims.of(area, t.term)) {
      if (budget <= 0) break;
      if (l.holder == buyer || !in_area(state, l.holder, area)) continue;
      const std::int64_t pay = std::min({claims::coin(state, buyer), l.face, budget});
      if (pay <= 0) continue;
      auto paid = ledger::pay_with(state, ctx, buyer, l.holder, ledger::Kind::Paper,
                                   static_cast<double>(pay), false);
      if (!paid) return Unexpected{paid.error()};
      retire_notes(state, ctx, l.holder, area, t.term, pay);
      budget -= pay;
      bought += pay;
    }
    AreaMoney& a = paper_book(state, area);
    Term& live = live_term(a, t.term);
    live.face -= bought;
    a.outstanding -= bought;
  }
  return {};
}

std::vector<std::string> revalue(const world::World& world, const MoneyCfg& cfg,
                                 state::State& state, PayCtx& ctx, ids::Area area,
                                 double value) {
  std::vector<std::string> told;
  AreaMoney& a = paper_book(state, area);
  if (value == a.note_value) return told;
  std::int64_t net = 0;
  for (const Term& t : a.terms) {
    for (const claims::Held& l : state.paper_claims.of(area, t.term)) {
      const std::int64_t now =
          std::max<std::int64_t>(1, js::round_wen(static_cast<double>(l.face) * value));
      if (now > l.coin)
        net = add_wrapping(net, ledger::create(state, ctx, l.holder, true,
                                               static_cast<double>(now - l.coin)));
      else if (now < l.coin)
        net = sub_wrapping(net, ledger::retire_value(state, ctx, l.holder, l.coin - now));
      state.paper_claims.by_holder[l.holder][claims::key(area, t.term)].face = now;
    }
  }
  AreaMoney& b = paper_book(state, area);
  b.revaluation_total = add_wrapping(b.revaluation_total, net);
  const double old = b.note_value;
  b.note_value = value;

  const AreaCfg* row = cfg.row(area);
  if (!row || !row->paper) return told;
  const std::string quote = fmt::format("{} {} of coin for 1,000 at face",
                                        int_or_float(static_cast<double>(js::round_wen(1000.0 * value))),
                                        cfg.unit);
  const world::Txt& name = row->paper->name;
  for (double mark : world.settings.money.note_marks) {
    if (old >= mark && mark > value)
      told.push_back(fmt::format("{} ({}) now pass for {}", name.en, name.zh, quote));
    else if (old < mark && mark <= value)
      told.push_back(fmt::format("{} ({}) recover to {}", name.en, name.zh, quote));
  }
  for (const std::string& text : told) tell(state, text);
  return told;
}

void tell(state::State& state, std::string_view text) {
  for (std::size_t i = 0; i < state.houses.size(); ++i)
    if (!state.houses.list[i].ended)
      house::message(state, ids::HouseIx{static_cast<std::uint16_t>(i)}, std::string(text));
}

Status paper_buy(const world::World& world, const MoneyCfg& cfg, state::State& state,
                 PayCtx& ctx, ids::Area area, double amount) {
  if (!(amount > 0)) return {};
  const AreaMoney* a = state.money.area(area);
  if (!a || !a->paper_on()) return {};
  const AreaRows& rows = paper_rows(state, area);
  std::int64_t held = 0;
  for (const Term& t : a->terms)
    for (const claims::Held& l : state.paper_claims.of(area, t.term))
      if (l.holder != rows.treasury_purse && in_area(state, l.holder, area))
        held = add_wrapping(held, l.face);
  const double wanted = era_wen(amount, cfg.row(area), *a);
  const std::int64_t target = std::isnan(wanted) ? held : std::min(held, js::round_wen(wanted));
  const std::int64_t short_by = target - claims::coin(state, rows.treasury_purse);
  if (short_by > 0) {
    auto got = exchange::swap_for_out(state, ctx, ids::Holder{world.holder_layout.treasury},
                                      rows.treasury_purse, ledger::Kind::Exchange,
                                      static_cast<double>(short_by));
    if (!got) return Unexpected{got.error()};
  }
  return buy_in(state, ctx, area, rows.treasury_purse, static_cast<double>(target));
}

void paper_swap(state::State& state, PayCtx& ctx, ids::Area area, double ratio) {
  AreaMoney* a = state.money.area(area);
  if (!a || !a->paper_on() || !(ratio > 1) || a->outstanding <= 0) return;
  const std::int64_t before = a->outstanding;
  const std::vector<Term> terms = a->terms;
  for (const Term& t : terms) {
    const std::int64_t kept = js::round_wen(static_cast<double>(t.face) / ratio);
    const std::vector<claims::Held> lots = state.paper_claims.of(area, t.term);
    std::vector<double> weights;
    for (const claims::Held& l : lots) weights.push_back(static_cast<double>(l.face));
    weights.push_back(static_cast<double>(std::max<std::int64_t>(0, t.face - sum_faces(lots))));
    const std::vector<std::int64_t> shares = ledger::distribute(kept, weights);
    for (std::size_t i = 0; i < lots.size(); ++i) {
      const std::int64_t gone = lots[i].face - shares[i];
      if (gone > 0) retire_notes(state, ctx, lots[i].holder, area, t.term, gone);
    }
    live_term(paper_book(state, area), t.term).face = kept;
  }
  AreaMoney& b = paper_book(state, area);
  recount(b);
  b.trust = b.trust * static_cast<double>(b.outstanding) / static_cast<double>(before);
}

void paper_repudiate(state::State& state, PayCtx& ctx, ids::Area area,
                     const std::vector<std::int32_t>& terms) {
  AreaMoney* a = state.money.area(area);
  if (!a || !a->paper_on()) return;
  const std::int64_t before = a->outstanding;
  auto listed = [&](std::int32_t number) {
    return std::find(terms.begin(), terms.end(), number) != terms.end();
  };
  for (std::int32_t number : terms) {
    const auto& live = paper_book(state, area).terms;
    if (std::none_of(live.begin(), live.end(), [&](const Term& t) { return t.term == number; }))
      continue;
    for (const claims::Held& l : state.paper_claims.of(area, number))
      retire_notes(state, ctx, l.holder, area, number, l.face);
  }
  if (auto& nw = state.paper_claims.northwest; nw && nw->area == area && listed(nw->term))
    nw.reset();
  AreaMoney& b = paper_book(state, area);
  std::erase_if(b.terms, [&](const Term& t) { return listed(t.term); });
  recount(b);
  if (before > 0)
    b.trust = b.trust * static_cast<double>(b.outstanding) / static_cast<double>(before);
}

}  // namespace sim::money_areas::paper
