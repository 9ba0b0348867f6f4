// Putting the house's men to their posts, and borrowing from the vault.
#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "core/numtext.hpp"
#include "debts/standing.hpp"
#include "debts/vault.hpp"
#include "derived.hpp"
#include "firm/hand_posts.hpp"
#include "firm/hands.hpp"
#include "firm/rooms.hpp"
#include "house.hpp"
#include "house/orders.hpp"
#include "house_rec.hpp"
#include "household/liao_open.hpp"
#include "household/study_record.hpp"
#include "household/upbringing.hpp"
#include "js.hpp"
#include "loans/borrow.hpp"
#include "orders_rec.hpp"
#include "people/post_place.hpp"
#include "polities/study.hpp"
#include "state.hpp"
#include "world.hpp"

namespace sim::house::orders {

namespace {

namespace as = sim::orders::assignment;
using sim::orders::Outcome;

constexpr std::uint8_t kJinshi = 3;

std::string market_name(const world::World& world, ids::Mkt m) {
  return m.i() < world.market_names.size() ? world.market_names[m.i()] : std::string{};
}

// The man gives up the convoy he leads and the branch he runs.
void release(House& h, kin::Kin& k) {
  for (Convoy& c : h.convoys)
    if (c.leader == k.id) c.leader.reset();
  for (Branch& b : h.branches)
    if (b.man == k.id) b.man.reset();
  k.assignment = as::None{};
}

kin::Kin* kin_of(House& h, std::uint32_t id) {
  auto it = std::ranges::find_if(h.kin, [&](const kin::Kin& k) { return k.id == id; });
  return it == h.kin.end() ? nullptr : &*it;
}

// Another man who held the post goes home.
void send_home(const world::World& world, state::State& state, ids::HouseIx house,
               std::optional<std::uint32_t> former, std::uint32_t man) {
  if (!former || *former == man) return;
  House& h = state.houses[house];
  if (kin::Kin* k = kin_of(h, *former)) {
    release(h, *k);
    people::post::set_out(world, state, house, *former, h.seat);
  }
}

}  // namespace

Result<Outcome> assign(const world::World& world, state::State& state, derived::Derived& derived,
                       ids::HouseIx house, std::uint32_t man, const sim::orders::Assignment& to,
                       bool rear) {
  if (const auto* a = std::get_if<as::Attend>(&to); a && !at_home(world, a->market))
    return fail("a man attends at a market of the realm");
  House& h = state.houses[house];
  kin::Kin* k = kin_of(h, man);
  if (!k) {
    if (firm::hands::is_hand(state, house, man))
      return firm::hands::assign(world, state, derived, house, man, to, rear);
    return fail("no such kin");
  }
  if (k->travelling)
    return fail(fmt::format("on the road to {}, arriving on day {}",
                            market_name(world, k->travelling->to),
                            static_cast<std::int64_t>(std::floor(k->travelling->arrives / 12.0))));
  if (!people::post::place(state, house, man) && std::holds_alternative<as::Beside>(k->assignment))
    return fail("the kin is on the road with his mentor");
  if (const auto* led = std::get_if<as::Convoy>(&k->assignment)) {
    const auto c = find_convoy(state, house, led->convoy);
    if (c && h.convoys[*c].travel) return fail("the kin is on the road with a convoy");
  }
  if (std::holds_alternative<as::Office>(k->assignment)) return fail("an official serves the state");

  const auto& s = world.settings.house_orders;
  const std::string age_text = msg_float(s.leader_age);
  const auto age = static_cast<double>(k->age);
  const bool man_of_age = k->sex == 0 && age >= s.leader_age;
  constexpr std::string_view kBarred = "dismissed after an audit: not yet trusted with a post again";
  std::optional<ids::Mkt> goes_to;
  bool took_study = false;

  if (std::holds_alternative<as::None>(to)) {
    if (!rear) release(h, *k);
  } else if (const auto* c = std::get_if<as::Convoy>(&to)) {
    if (k->barred) return fail(std::string(kBarred));
    if (!man_of_age) return fail(fmt::format("a convoy is led by a man of {} or more", age_text));
    const auto at = find_convoy(state, house, c->convoy);
    if (!at) return fail("no such convoy");
    if (h.convoys[*at].travel) return fail("the convoy is on the road");
    if (rear) return Outcome::done("");
    send_home(world, state, house, h.convoys[*at].leader, man);
    release(h, *k);
    h.convoys[*at].leader = man;
    k->assignment = *c;
    goes_to = h.convoys[*at].at;
  } else if (const auto* b = std::get_if<as::Branch>(&to)) {
    if (k->barred) return fail(std::string(kBarred));
    if (!(age >= s.leader_age))
      return fail(fmt::format("a branch is run by kin of {} or more", age_text));
    auto it = std::ranges::find_if(h.branches, [&](const Branch& x) { return x.market == b->market; });
    if (it == h.branches.end()) return fail("no branch there");
    if (rear) return Outcome::done("");
    const std::size_t at = static_cast<std::size_t>(it - h.branches.begin());
    send_home(world, state, house, h.branches[at].man, man);
    release(h, *k);
    h.branches[at].man = man;
    k->assignment = *b;
    goes_to = b->market;
  } else if (std::holds_alternative<as::Study>(to)) {
    if (polities::xingqing::study_closed(world, state, house, h.seat))
      return fail("household study is closed at Xingqing");
    const auto controller = polities::nanjing_controller(world, state, h.seat);
    if (controller && *controller != "corvan" && !household::liao_exam::open(world, state, house))
      return fail("Liao examination study is closed");
    if (k->sex != 0 || k->line != 1) return fail("study is open to sons of the house");
    if (age < s.study_age - 1) return fail("too young to study");
    if (k->degree == kJinshi) return fail("already a graduate");
    if (rear) return Outcome::done("");
    took_study = !std::holds_alternative<as::Study>(k->assignment);
    release(h, *k);
    k->assignment = as::Study{};
  } else if (std::holds_alternative<as::Office>(to)) {
    return fail("office comes only from the examinations");
  } else if (const auto* a = std::get_if<as::Attend>(&to)) {
    if (!man_of_age) return fail(fmt::format("a man of {} or more attends", age_text));
    if (!rear) {
      release(h, *k);
      k->assignment = *a;
      goes_to = a->market;
    }
  } else {
    return fail("use the rear order to set him beside a man");
  }
  if (rear) return Outcome::done("");

  const std::string name = k->name;
  people::post::set_out(world, state, house, man, goes_to.value_or(h.seat));
  household::upbringing::advance(world, state, house);
  const House& after = state.houses[house];
  if (took_study && (after.is_player || after.agent) && age < s.record_age)
    household::upbringing::record(world, state, house, "upbringing.study", name);
  return Outcome::done("");
}

Result<Outcome> borrow(const world::World& world, state::State& state, derived::Derived& derived,
                       ids::HouseIx house, std::optional<ids::Mkt> given, double amount,
                       bool pledge, ids::Good good) {
  const std::int64_t a = js::round_wen(amount);
  if (std::isnan(amount) || a < 1) return fail("amount must be positive");
  if (given && given->i() >= world.province_count) return fail("no such market");
  const House& h = state.houses[house];
  const ids::Mkt market = given.value_or(h.seat);
  if (debts::court::owing(state, house))
    return fail("the house has no credit: it owes debts in default since the court acted against it");
  if (std::ranges::any_of(h.loans, [&](const Loan& l) {
        return l.status != LoanStatus::Repaid && l.balance > 0 && l.due_day < state.day;
      }))
    return fail("the vault lends nothing more while the house owes it a loan unpaid past its term");
  const auto wanted = static_cast<double>(a);
  double limit = 0;
  if (pledge) {
    if (!firm::leases::let_out(state, house, market))
      limit = debts::vault::lot_value(world, state, market, good,
                                      debts::vault::free(state, house, market, good)) *
              world.settings.house_orders.lend_share;
    if (limit < wanted)
      return fail(fmt::format("the vault lends only what the warehouse's pledged grain covers: {}",
                              js::round_wen(std::floor(limit))));
  } else {
    limit = debts::vault::limit_at(world, state, derived, house, market);
  }
  const bool known = debts::record::known(state, house, market);
  if (!(limit >= 1)) {
    if (known)
      return fail("the vault lends only on a pledge of goods or deeds, or on guarantors: it has neither");
    return fail(fmt::format(
        "the vault lends only on a pledge of goods or deeds, or on guarantors: it has no goods "
        "or deeds to pledge, and no guarantor of {} knows the house",
        market_name(world, market)));
  }
  if (limit >= wanted) {
    std::int64_t deposits = 0;
    for (const House& x : state.houses.list) deposits += x.deposit;
    const std::size_t vault = world.holder_layout.vault;
    const std::int64_t coin = vault < state.holders.coin.size() ? state.holders.coin[vault] : 0;
    const std::int64_t cash = coin - deposits;
    if (cash < 0 || a > cash)
      return fail("the vault has insufficient owners' cash above custody claims");
    return loans::borrow_against(world, state, derived, house, market, a, pledge, good);
  }
  double property = 0;
  if (known) {
    const double worth =
        market == h.seat
            ? wealth_with_assets(world, state, house, {assets_at_base(world, state, house), 0, 0}).wealth
            : debts::record::property_in(world, state, house, market);
    property = std::max(0.0, worth) * world.settings.house_orders.property_share;
  }
  const std::int64_t p = js::round_wen(std::floor(property));
  const std::int64_t r = js::round_wen(std::floor(debts::vault::town_room(world, state, house, market)));
  const std::string& unit = derived.money_cfg.unit;
  return fail(fmt::format(
      "over what its pledge and guarantors cover, {} {}: the house's property in {} answers for "
      "{} {}, and its guarantors there already stand for {}",
      js::round_wen(std::floor(limit)), unit, market_name(world, market), p, unit, p - r));
}

}  // namespace sim::house::orders
