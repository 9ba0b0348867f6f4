#include "house/hidden.hpp"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include <fmt/format.h>

#include "connections.hpp"
#include "core/num.hpp"
#include "core/numtext.hpp"
#include "derived.hpp"
#include "ending.hpp"
#include "house.hpp"
#include "house/books.hpp"
#include "house/law.hpp"
#include "house/orders.hpp"
#include "information/told.hpp"
#include "js.hpp"
#include "letters/carried.hpp"
#include "market/trade.hpp"
#include "money_areas/exchange.hpp"
#include "movement.hpp"
#include "movement/travel.hpp"
#include "movement_rec.hpp"
#include "occasions/convoy_landing.hpp"
#include "people/favour/search_price.hpp"
#include "people/oversight/transit_gate.hpp"
#include "sea/law_landing.hpp"
#include "sea/loans/convoys.hpp"
#include "shangshui/crossings.hpp"
#include "shangshui/office_search.hpp"
#include "shangshui/sale.hpp"
#include "shangshui/transit.hpp"
#include "situations.hpp"
#include "situations/gate_suspended.hpp"
#include "state.hpp"
#include "unlawful.hpp"
#include "v8math.hpp"
#include "world.hpp"

namespace sim::house::convoys {

namespace hidden_local {

// Each 300 jin of cargo is one chance for the officers at a held crossing.
constexpr double kJinPerChance = 300.0;
constexpr double kSlack = 1e-9;

const std::string& name_of(const world::World& world, ids::Mkt m) {
  static const std::string none;
  return m.i() < world.market_names.size() ? world.market_names[m.i()] : none;
}

std::uint8_t stage_of(const Convoy& c) { return c.hidden ? c.hidden->stage : kClear; }

void set_stage(Convoy& c, std::uint8_t stage) {
  if (!c.hidden) c.hidden = Hidden{};
  c.hidden->stage = stage;
}

void mark_passed(Convoy& c) {
  if (!c.hidden) c.hidden = Hidden{};
  c.hidden->flag = 1;
}

// Only the transport the convoy actually holds counts: a convoy left with carts alone
// cannot go on by a river that takes boats only.
std::uint8_t held_mask(const Convoy& c) {
  std::uint8_t mask = 0;
  if (c.units.boat > 0) mask |= world::kBoat;
  if (c.units.cart > 0) mask |= world::kCart;
  if (c.units.ship > 0) mask |= world::kShip;
  if (c.units.pack > 0) mask |= world::kPack;
  return mask;
}

double price_at(const state::State& state, const derived::Derived& derived, ids::Mkt market,
                ids::Good good) {
  return market::unit_price(state.markets, derived.curves, market, good, 1.0);
}

// The window day of `day`: dated windows stand still while an ended game waits in free play.
std::int32_t window_day(const state::State& state, std::int32_t day) {
  return state.ending.free_play != 0 && state.ending.going_on == 0 ? 0 : day;
}

bool on_province(const world::World& world, ids::Mkt m) { return m.i() < world.province_count; }

std::int32_t talk_until(const state::State& state, double days_left) {
  const double days = std::isnan(days_left) ? 0.0 : std::ceil(std::max(days_left, 0.0) - kSlack);
  return sim::sat_i32(static_cast<double>(state.day) + days + 1.0);
}

// The gate acts on what comes in from outside the realm, or from a town a power holds,
// only in its open days.
bool gate_acts(const world::World& world, const state::State& state, ids::Mkt market) {
  const auto gate = people::oversight::transit_gate(world);
  if (!gate || gate->market != market || situations::gate_suspended(state)) return false;
  return ending::dated_day(state) >= std::min(gate->opens, gate->opens_too);
}

bool office_acts(const world::World& world, const state::State& state, ids::Mkt market) {
  if (!orders::at_home(world, market)) return gate_acts(world, state, market);
  const ids::Mkt province = world.counties.prefecture(market);
  if (const auto always = shangshui::offices_always_act(world); always && *always == province)
    return true;
  if (situations::market_holder(world, state, province) &&
      situations::held_with_holders(world, state, province))
    return gate_acts(world, state, market);
  return true;
}

// The way on from `market`: a fixed route's edges not yet travelled, else the fastest path.
std::vector<ids::Edge> way_ahead(const world::World& world, const state::State& state,
                                 const movement::Trip& trip, ids::Mkt market) {
  if (const auto* stored = std::get_if<movement::Stored>(&trip.route)) {
    std::vector<ids::Edge> out;
    if (stored->index >= state.movement.routes.size()) return out;
    const auto& edges = state.movement.routes[stored->index].edges;
    for (std::size_t i = trip.leg; i < edges.size(); ++i) out.push_back(ids::Edge{edges[i]});
    return out;
  }
  const auto& f = std::get<movement::Fastest>(trip.route);
  return world.paths.fastest_path_edges(f.mask, market.i(), trip.to.i(), f.laden, world.routes);
}

std::vector<shangshui::Crossing> crossings_on(const world::World& world,
                                              const state::State& state,
                                              const derived::Derived& derived, ids::Mkt market,
                                              ids::Mkt to, std::span<const ids::Edge> path,
                                              std::span<const CargoLine> lines) {
  const std::vector<movement::Load> cargo = movement::loads(lines);
  const auto value = [&](std::span<const movement::Load> l) {
    return movement::cargo_value(world, state, derived.curves, market, l);
  };
  return shangshui::crossings_at(world, state, market, to, path, cargo, value);
}

}  // namespace hidden_local

Result<std::uint8_t> hidden_office(const world::World& world, state::State& state,
                                   derived::Derived& derived, ids::HouseIx house,
                                   std::size_t convoy, const movement::Trip& trip,
                                   ids::Mkt market, ids::Edge next,
                                   std::span<const CargoLine> hidden) {
  using namespace hidden_local;
  if (!office_acts(world, state, market)) return kGoOn;
  std::vector<CargoLine> lines(hidden.begin(), hidden.end());
  double multiplier = 1.0;
  bool declared = false;
  const std::uint8_t stage = stage_of(state.houses[house].convoys.at(convoy));
  if (stage == kHiding) {
    const std::uint32_t id = state.houses[house].convoys.at(convoy).id;
    const double weight = movement::cargo_jin(world, lines);
    SIM_TRY(const std::optional<shangshui::penalty::Finding> found,
            shangshui::penalty::search(world, state, house, id, market, weight));
    if (!found) {
      mark_passed(state.houses[house].convoys.at(convoy));
      return kGoOn;
    }
    if (found->official) {
      double value = 0;
      for (const CargoLine& l : lines)
        if (l.qty > 0)
          value += static_cast<double>(l.qty) / 1e6 * price_at(state, derived, market, l.good) *
                   found->share;
      const shangshui::HiddenTerms* terms = shangshui::hidden_terms(world);
      if (terms == nullptr) fatal("the office searched");
      const double fine = terms->fine_rate * value;
      std::vector<CargoLine> left = lines;
      for (CargoLine& l : left)
        l.qty -= js::round_wen(static_cast<double>(l.qty) / 1e6 * found->share * 1e6);
      const std::vector<ids::Edge> way = way_ahead(world, state, trip, market);
      double ahead = 0;
      for (const shangshui::Crossing& x :
           crossings_on(world, state, derived, market, trip.to, way, left)) {
        // Found on the way, the office here would have charged these goods twice.
        const double times = (market != trip.from && x.market == market) ? 2.0 : 1.0;
        ahead += times * (x.levy + x.value);
      }
      SIM_TRY(const std::uint8_t answer,
              people::favour::search_price(world, state, derived, house, market, value + ahead,
                                           fine, *found->official, id, "hide-transit-goods", id));
      if (answer == people::favour::kLetsPass) {
        mark_passed(state.houses[house].convoys.at(convoy));
        return kGoOn;
      }
      if (answer == people::favour::kMatterPut) return kHalt;
    }
    const orders::Penalty penalty{found->share, found->market, found->vessels};
    SIM_TRY(const bool stranded,
            book_hidden(world, state, derived, house, convoy, trip.to, next, lines, penalty, true));
    if (stranded) return kStranded;
    multiplier = market == trip.from ? 1.0 : 2.0;
  } else if (stage == kDeclared) {
    const shangshui::HiddenTerms* terms = shangshui::hidden_terms(world);
    bool applies = false;
    if (!lines.empty() && terms != nullptr) {
      double value = 0;
      bool taxed = false;
      for (const CargoLine& l : lines) {
        value += static_cast<double>(l.qty) / 1e6 * price_at(state, derived, market, l.good);
        const bool exempt = l.good.i() < terms->exempt.size() && terms->exempt[l.good.i()];
        if (l.qty > 0 && !exempt) taxed = true;
      }
      applies = taxed && value >= terms->threshold;
    }
    bool found = false;
    if (applies) {
      if (const unlawful::Act* act = unlawful::act(world, "officialGoods")) {
        Convoy& c = state.houses[house].convoys.at(convoy);
        const std::uint32_t id = c.id;
        const std::optional<std::uint32_t> leader = c.leader;
        const double weight = movement::cargo_jin(world, lines);
        found = shangshui::penalty::search_official(world, state, house, id, market, weight,
                                                    trip.departed, "transit");
        if (found) {
          SIM_CHECK(shangshui::penalty::sentence_official(world, state, derived, house, market,
                                                          leader.has_value(),
                                                          leader.value_or(0)));
          const orders::Penalty penalty{act->seized, market, false};
          SIM_TRY(const bool stranded, book_hidden(world, state, derived, house, convoy,
                                                   trip.to, next, lines, penalty, false));
          if (stranded) return kStranded;
        }
      }
    }
    if (!found) {
      if (applies) mark_passed(state.houses[house].convoys.at(convoy));
      declared = true;
    }
  }
  SIM_CHECK(pay_hidden_crossing(world, state, derived, house, convoy, multiplier, trip.to, market,
                                next, lines, declared));
  return kGoOn;
}

Result<bool> book_hidden(const world::World& world, state::State& state,
                         derived::Derived& derived, ids::HouseIx house, std::size_t convoy,
                         ids::Mkt to, ids::Edge edge, std::vector<CargoLine>& hidden,
                         const orders::Penalty& penalty, bool with_message) {
  using namespace hidden_local;
  SIM_CHECK(orders::forfeit(world, state, derived, house, convoy, penalty));
  Convoy& c = state.houses[house].convoys.at(convoy);
  for (const CargoLine& l : hidden) {
    const ids::Qty now = l.good.i() < c.cargo.size() ? c.cargo[l.good.i()] : 0;
    if (l.qty > now) {
      const movement::Load gone{l.good, l.qty - now};
      SIM_CHECK(state.movement.not_heading(to, std::span(&gone, 1)));
    }
  }
  hidden = c.lines();
  bool stranded = false;
  if (penalty.vessels) {
    if (edge.i() >= world.routes.size()) fatal("a convoy's edge is not among the world's routes");
    stranded = (held_mask(c) & world.routes[edge.i()].mask) == 0;
  }
  if (stranded) {
    set_stage(c, kClear);
    c.arrived = state.day;
    c.pending.clear();
    c.standing.reset();
  } else {
    set_stage(c, kFound);
  }
  if (with_message)
    message(state, house, fmt::format("Hidden goods found at {}.", name_of(world, penalty.market)));
  return stranded;
}

Status pay_hidden_crossing(const world::World& world, state::State& state,
                           derived::Derived& derived, ids::HouseIx house, std::size_t convoy,
                           double multiplier, ids::Mkt to, ids::Mkt market, ids::Edge edge,
                           std::span<const CargoLine> lines, bool declared) {
  using namespace hidden_local;
  // The way on starts with the edge ahead; a trip taken out of its convoy while it moves
  // is not at hand here, so the rest is the fastest way for what the convoy holds.
  std::vector<ids::Edge> path;
  if (edge.i() < world.routes.size()) {
    path.push_back(edge);
    const Convoy& c = state.houses[house].convoys.at(convoy);
    const ids::Mkt beyond = world.routes[edge.i()].other_end(market);
    if (beyond != to) {
      const std::vector<ids::Edge> rest = world.paths.fastest_path_edges(
          convoy_mask(c), beyond.i(), to.i(), !lines.empty(), world.routes);
      path.insert(path.end(), rest.begin(), rest.end());
    }
  }
  std::vector<shangshui::Crossing> crossings =
      crossings_on(world, state, derived, market, to, path, lines);
  for (shangshui::Crossing& x : crossings) {
    if (declared) {
      x.levy = 0;
      x.value *= multiplier;
    } else {
      x.levy *= multiplier;
      x.value *= multiplier;
    }
  }
  const ids::Holder holder = state.houses[house].holder;
  const std::int64_t before = money_areas::exchange::funds(state, holder);
  SIM_TRY(const std::int64_t paid,
          shangshui::pay_crossings(world, state, derived, holder, crossings));
  if (paid > 0) {
    House& h = state.houses[house];
    letters::convoy_carried(state, house, h.convoys.at(convoy).id, paid);
    books::expense(h, convoy, paid);
    Convoy& c = h.convoys.at(convoy);
    const auto year = static_cast<std::int32_t>(std::floor(static_cast<double>(state.day) / 360.0));
    if (!c.earned || c.earned->year != year) c.earned = Earned{year, 0};
    c.earned->net += money_areas::exchange::funds(state, holder) - before;
  }
  return {};
}

Status answer_hidden_transit(const world::World& world, state::State& state,
                             derived::Derived& derived, ids::HouseIx house,
                             std::uint32_t convoy_id, std::int32_t day, bool let_pass) {
  using namespace hidden_local;
  const std::optional<std::size_t> pos = orders::find_convoy(state, house, convoy_id);
  if (!pos) return {};
  {
    const Convoy& c = state.houses[house].convoys[*pos];
    if (!c.travel || stage_of(c) != kHiding) return {};
  }
  if (let_pass) {
    mark_passed(state.houses[house].convoys[*pos]);
  } else if (const shangshui::HiddenTerms* terms = shangshui::hidden_terms(world)) {
    const Convoy& c = state.houses[house].convoys[*pos];
    const movement::Trip trip = *c.travel;
    const ids::Mkt at = c.at;
    const bool whole = at.i() < terms->whole_at.size() && terms->whole_at[at.i()] == 1 &&
                       window_day(state, day) >= terms->start;
    const orders::Penalty penalty =
        whole ? orders::Penalty{1.0, at, true} : orders::Penalty{terms->share_found, at, false};
    std::vector<CargoLine> lines = c.lines();
    SIM_TRY(const bool stranded, book_hidden(world, state, derived, house, *pos, trip.to,
                                             trip.edge, lines, penalty, true));
    if (stranded) {
      Convoy& s = state.houses[house].convoys[*pos];
      SIM_CHECK(movement::abandon(state, trip, movement::loads(s.lines())));
      s.travel.reset();
      return {};
    }
    SIM_CHECK(pay_hidden_crossing(world, state, derived, house, *pos, trip.leg == 0 ? 1.0 : 2.0,
                                  trip.to, at, trip.edge, lines, false));
  }
  // The convoy halted at the office with its goods off the road; it takes up its leg.
  Convoy& c = state.houses[house].convoys[*pos];
  if (!c.travel) return {};
  state.movement.add_flow(c.travel->edge, movement::loads(c.lines()));
  if (on_province(world, c.at)) {
    information::talk::lay_out(world, state, state.day);
    information::talk::raise_until(state, c.at, talk_until(state, c.travel->days_left));
  }
  c.travel->leg_began = state.day;
  return {};
}

Status cross_held(const world::World& world, state::State& state, derived::Derived& derived,
                  ids::HouseIx house, std::size_t convoy, double caught, double seized,
                  ids::Mkt origin, ids::Mkt held) {
  using namespace hidden_local;
  const Convoy& c = state.houses[house].convoys.at(convoy);
  const std::vector<CargoLine> lines = c.lines();
  if (lines.empty()) return {};
  const bool entering = held == c.at;
  const ids::Mkt where = entering ? origin : c.at;
  const char* act = entering ? "held-enter" : "held-leave";
  double chance_caught = connections::caught_on(world, state, house, where, caught, 1.0, false);
  chance_caught = std::isnan(chance_caught) ? 0.0 : std::clamp(chance_caught, 0.0, 1.0);
  const double weight = movement::cargo_jin(world, lines);
  const LawDraw x = law_draw(state, house, c.id, where, act, state.day, "search");
  const double chance =
      weight > 0 ? 1.0 - v8math::pow(1.0 - chance_caught, weight / kJinPerChance) : 0.0;
  if (!(x.x < chance)) return {};
  SIM_CHECK(orders::forfeit(world, state, derived, house, convoy,
                            orders::Penalty{seized, where, false}));
  message(state, house,
          fmt::format("The realm's officers caught the convoy crossing at {} and seized its cargo.",
                      name_of(world, held)));
  return {};
}

Status land_from_abroad(const world::World& world, state::State& state,
                        derived::Derived& derived, ids::HouseIx house, std::size_t convoy,
                        ids::Mkt origin) {
  using namespace hidden_local;
  const std::optional<Licence> licence = state.houses[house].convoys.at(convoy).licence;
  const std::string kind = occasions::convoy::before_landing(world, state, house, convoy);
  SIM_CHECK(sea::law::land(world, state, derived, house, convoy, origin));
  SIM_CHECK(occasions::convoy::landing(world, state, derived, house, convoy, kind));
  const std::uint32_t id = state.houses[house].convoys.at(convoy).id;
  const std::uint64_t party = (std::uint64_t{id} << 32) | (std::uint64_t{house.v} << 16);
  SIM_CHECK(sea::loans::convoy_due(world, state, derived, party + 1, "landed"));
  House& h = state.houses[house];
  if (world.sea && licence && licence->expires < state.day) {
    const double lost = world.sea->licence.lateStanding;
    h.standing = std::max(0.0, h.standing - lost);
    message(state, house,
            fmt::format("{}-c{} came home after its licence ran out: standing \u2212{}", h.id, id,
                        msg_float(lost)));
  }
  state.houses[house].convoys.at(convoy).licence.reset();
  return {};
}

}  // namespace sim::house::convoys
