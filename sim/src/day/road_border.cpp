#include <algorithm>
#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "border/access.hpp"
#include "border/traders.hpp"
#include "border/world_rec.hpp"
#include "day/road.hpp"
#include "derived.hpp"
#include "information/reckon.hpp"
#include "js.hpp"
#include "ledger.hpp"
#include "money_areas/exchange.hpp"
#include "movement.hpp"
#include "rng.hpp"
#include "run/accounts.hpp"
#include "state.hpp"
#include "trade_credit.hpp"
#include "unlawful.hpp"
#include "world.hpp"

namespace sim::day::road {
namespace border_step {
namespace {

using border::access::Crossing;

// Who a border trader is to the talk of the places it passes.
constexpr std::uint16_t kBorderTeller = 2;

// Below this first draw a losing round trip makes the trader forget where it went.
constexpr double kForgetChance = 0.484375;

// The crossing joining the two markets, whichever way round; none when there is none.
const Crossing* crossing_between(const world::World& world, ids::Mkt a, ids::Mkt b) {
  for (const Crossing& c : world.crossings)
    if ((c.market == a && c.gate == b) || (c.gate == a && c.market == b)) return &c;
  return nullptr;
}

ids::Qty carried(const border::Trader& t) {
  ids::Qty sum = 0;
  for (const border::CargoLine& line : t.cargo) sum += line.qty;
  return sum;
}

// The patrol's search: a share of every line into the customs store of the power that
// holds the crossing.
Status confiscate(state::State& state, derived::Derived& derived, std::size_t i,
                  const Crossing& crossing, std::string_view power, std::uint32_t stream) {
  const double u = state.streams.rngs[stream].next();
  if (!(u < crossing.chance)) return {};
  auto store = state.border.customs.find(power);
  if (store == state.border.customs.end())
    return err("the customs store of {} has no account", power);
  run::accounts::Book* book =
      derived.accounts && derived.accounts->book ? &*derived.accounts->book : nullptr;
  border::Trader& t = state.border.traders[i];
  for (border::CargoLine& line : t.cargo) {
    const ids::Qty was = line.qty;
    const ids::Qty seized = std::clamp<ids::Qty>(
        js::round_wen(crossing.share * static_cast<double>(was)), 0, std::max<ids::Qty>(was, 0));
    if (seized == 0) continue;
    auto& stock = store->second.stock;
    if (stock.size() <= line.good.i()) stock.resize(line.good.i() + 1, 0);
    stock[line.good.i()] += seized;
    if (book) {
      using run::accounts::SideType;
      book->in_kind("frontier confiscation", {static_cast<std::uint32_t>(SideType::Holder), t.holder.v},
                    {static_cast<std::uint32_t>(SideType::Holder), crossing.market.v}, line.good.v,
                    seized, crossing.market.v);
    }
    line.qty = was - seized;
    line.cost = js::round_wen(static_cast<double>(line.cost) * static_cast<double>(line.qty) /
                              static_cast<double>(was));
  }
  std::erase_if(t.cargo, [](const border::CargoLine& line) { return line.qty == 0; });
  return {};
}

// The realm's law on crossing with what the trader carries.
Status act_on(const world::World& world, state::State& state, derived::Derived& derived,
              std::size_t i, const Crossing& crossing, bool homeward) {
  const std::vector<movement::Load> cargo = movement::loads(state.border.traders[i].cargo);
  const unlawful::Act* act = border::access::act(world, state, crossing, cargo, homeward);
  if (!act) return {};
  const double share = unlawful::market_share(world, state, *act, crossing.gate);
  std::vector<ids::Good> goods;
  goods.reserve(cargo.size());
  for (const movement::Load& l : cargo) goods.push_back(l.good);
  SIM_CHECK(unlawful::trader_act_on(world, state, derived, static_cast<std::uint32_t>(i),
                                    crossing.gate, share, *act, goods));
  return {};
}

// A trader back home after a round trip that lost money may forget the market it went to.
void judge_round_trip(state::State& state, std::size_t i, double funds) {
  border::Trader& t = state.border.traders[i];
  if (!t.round) return;
  const std::optional<border::Outward> out = std::exchange(t.round->outward, std::nullopt);
  if (!out || !(out->coin > funds + out->keep)) return;
  rng::Rng draw = rng::seed_stream(
      state.draw_seed(), fmt::format("border:round:loss:{}:{}:{}", t.id, out->to.v, out->day));
  if (!(draw.next() < kForgetChance)) return;
  auto& stops = t.round->round.stops;
  // A forgotten market makes the next plan lay the round out again.
  if (std::erase_if(stops, [&](const merchants::round::Stop& s) { return s.place == out->to.v; }) > 0)
    t.round->round.flag |= 1;
}

Status move(const world::World& world, state::State& state, derived::Derived& derived,
            std::size_t i, std::int64_t now) {
  const border::BorderWorld& bw = *world.border;
  const border::Trader& t0 = state.border.traders[i];
  if (!t0.trip || now <= t0.clock) return {};
  const ids::Mkt home = t0.home;
  const ids::Holder holder = t0.holder;
  const std::uint8_t partner = t0.partner;
  const bool may_sell_over = bw.partner_at(home) == partner && state.border.open_to(partner);
  const ids::Mkt partner_market = bw.market_of(partner);

  std::optional<movement::Trip> trip = t0.trip;
  const ids::Mkt start = trip->from;
  const std::uint8_t carriage = trip->arrival_carriage(world, state);
  ids::Mkt at = t0.at;
  const std::vector<movement::Load> cargo = movement::loads(t0.cargo);
  SIM_TRY(const bool arrived,
          movement::advance_reporting(world, state, trip, at, cargo,
                                      movement::Teller{kBorderTeller, static_cast<std::uint16_t>(i)},
                                      nullptr));
  {
    border::Trader& t = state.border.traders[i];
    t.trip = std::move(trip);
    t.at = at;
    if (!arrived) return {};
    t.carriage = carriage;
  }
  trade_credit::host::arrived(world, state, holder, at,
                              movement::loads(state.border.traders[i].cargo));

  if (const Crossing* c = crossing_between(world, at, partner_market)) {
    const std::string_view power = border::access::controller(world, state, *c);
    const std::uint32_t stream = state.streams.open(state.draw_seed(), "border:frontier");
    // Coming over from the partner's market the patrol searches before the realm's law at
    // the gate looks; going out the law looks first.
    const bool homeward = at == c->gate;
    if (homeward) {
      SIM_CHECK(confiscate(state, derived, i, *c, power, stream));
      SIM_CHECK(act_on(world, state, derived, i, *c, homeward));
    } else {
      SIM_CHECK(act_on(world, state, derived, i, *c, homeward));
      SIM_CHECK(confiscate(state, derived, i, *c, power, stream));
    }
  } else {
    SIM_CHECK(unlawful::trader_arrived(world, state, derived, static_cast<std::uint32_t>(i), start));
  }

  {
    const border::Trader& t = state.border.traders[i];
    if (t.sell_to_partner && t.partner_market == partner_market && at == home && may_sell_over)
      SIM_CHECK(border::traders::sell_to_its_partner(world, state, derived, i));
  }
  if (!state.border.traders[i].cargo.empty()) {
    const ids::Qty before = carried(state.border.traders[i]);
    SIM_CHECK(border::traders::sell_cargo(world, state, derived, i));
    const border::Trader& t = state.border.traders[i];
    if (carried(t) < before && t.round && t.round->outward && t.round->outward->to == at) {
      if (information::reckon::Book* book = information::reckon::merchants_book(state, home)) {
        information::reckon::Place& place = book->place_mut(at);
        place.traded = std::max(place.traded, state.day);
      }
    }
  }

  if (at == home) {
    judge_round_trip(state, i, money_areas::exchange::funds_at(world, state, holder, home));
  } else {
    const border::Trader& t = state.border.traders[i];
    if (t.round && t.round->outward && t.round->outward->to == at)
      information::reckon::sight(world, state, false, home.v, at, state.day - 1);
  }

  SIM_CHECK(border::traders::keep(world, state, derived, i));
  state.border.traders[i].sell_to_partner = false;
  return {};
}

}  // namespace
}  // namespace border_step

Status border_traders(const world::World& world, state::State& state, derived::Derived& derived) {
  if (!world.border || state.border.traders.empty()) return {};
  const std::int64_t now = std::int64_t{state.day} * 12 + state.hour;
  for (std::size_t i = 0; i < state.border.traders.size(); ++i)
    SIM_CHECK(border_step::move(world, state, derived, i, now));
  return {};
}

}  // namespace sim::day::road
