#include <algorithm>

#include <boost/json.hpp>

#include "boundary/game.hpp"
#include "boundary/price_rows.hpp"
#include "boundary/requests.hpp"
#include "day.hpp"
#include "events.hpp"
// Angle brackets: beside this file, "house.hpp" is the boundary's own house view.
#include <house.hpp>
#include "information.hpp"
#include "missions.hpp"
#include "orders.hpp"
#include "orders/kind_rec.hpp"
#include "polities/resident.hpp"
#include "polities/resident_market.hpp"
#include "situations.hpp"

namespace sim::boundary {

namespace run_detail {

template <class K>
bool is_kind(const orders::Order& order) {
  return std::holds_alternative<K>(order.kind->v);
}

bool queued_choose(const state::State& state) {
  return std::any_of(state.commands.begin(), state.commands.end(),
                     [](const auto& c) { return is_kind<orders::kind::Choose>(c.order); });
}

// Whether the house has a situation answer queued that names its choice.
bool queued_situation_choice(const state::State& state, ids::HouseIx house) {
  return std::any_of(state.commands.begin(), state.commands.end(), [&](const auto& c) {
    if (c.house != house) return false;
    const auto* s = std::get_if<orders::kind::Situation>(&c.order.kind->v);
    return s != nullptr && s->choice.has_value();
  });
}

bool ended_not_going_on(const state::State& state) {
  return state.ending.ended_on.has_value() && state.ending.going_on == 0;
}

bool is_player(const state::State& state, ids::HouseIx house) {
  const auto* h = state.houses.find(house);
  return h != nullptr && h->is_player;
}

struct Watched {
  std::uint32_t convoy = 0;
  ids::Mkt to;
};

}  // namespace run_detail

boost::json::value RunReport::json() const {
  boost::json::object o;
  o["days"] = days;
  o["ticks"] = ticks;
  o["paused"] = paused;
  return o;
}

void Game::pass_player_events() {
  if (!pass_events) return;
  auto& state = sim.state;
  events::drop_pending(state, [&](const events::PendingRef& p) {
    return run_detail::is_player(state, p.house) && !kept_events.contains(p.id);
  });
}

Result<RunReport> Game::run(std::uint32_t n, bool days) {
  namespace d = run_detail;
  const auto& world = sim.world;
  auto& state = sim.state;
  RunReport report;
  pass_player_events();
  std::uint32_t progress = 0;
  if (n == 0) return report;
  const auto stop = [&](bool paused) {
    report.paused = paused;
    return report;
  };

  while (true) {
    // The player or another house must act before time may go on.
    if (missions::awaiting(world, state)) {
      if (const auto run_house = missions::main_run_house(state)) {
        std::vector<orders::Order> answers;
        std::erase_if(state.commands, [&](const orders::Command& c) {
          if (c.house != *run_house || !d::is_kind<orders::kind::Mission>(c.order)) return false;
          answers.push_back(c.order);
          return true;
        });
        if (!answers.empty()) {
          if (results_stale) {
            results.clear();
            results_stale = false;
          }
          for (const auto& order : answers) {
            boost::json::object moved;
            SIM_TRY(orders::Outcome outcome,
                    orders::act(world, state, sim.derived, *run_house, order, moved));
            result(*run_house, order, outcome, &moved);
          }
        }
      }
      check_achievements();
      if (missions::awaiting(world, state)) return stop(true);
    }
    if (const auto pending = events::pending(state);
        !pending.empty() && !d::queued_choose(state)) {
      return stop(std::any_of(pending.begin(), pending.end(),
                              [&](const auto& p) { return d::is_player(state, p.house); }));
    }
    if (const auto house = situations::awaiting(world, state);
        house && !d::queued_situation_choice(state, *house)) {
      return stop(d::is_player(state, *house));
    }
    if (d::ended_not_going_on(state)) return stop(true);

    const auto player_before = sim::house::player_house(state);
    const std::uint32_t head_before = player_before ? state.houses[*player_before].head : 0;
    std::optional<d::Watched> watched;
    if (stop_on_arrival && player_before) {
      const auto& convoys = state.houses[*player_before].convoys;
      const auto led = std::find_if(convoys.begin(), convoys.end(), [&](const auto& c) {
        return c.leader == std::optional<std::uint32_t>{head_before};
      });
      if (led != convoys.end() && led->travel && !led->auto_ && !led->standing)
        watched = d::Watched{led->id, led->travel->to};
    }

    SIM_CHECK(day::tick(world, state, sim.derived));
    pass_player_events();

    if (state.hour == 3) {
      if (results_stale) {
        results.clear();
        results_stale = false;
      }
      for (const auto& a : sim.derived.applied) result(a.house, a.order, a.outcome, nullptr);
    } else if (state.hour == 0) {
      ++report.days;
      write_price_row();
      results_stale = true;
    }

    auto plan_events = std::move(sim.derived.plan_events);
    sim.derived.plan_events.clear();
    for (const auto& e : plan_events)
      journal.emplace_back(requests::plan_event_json(world, state, e));

    check_achievements();

    ++report.ticks;
    // Counted by days, a day is done at the morning's double-hour 2; counted by ticks,
    // the two night double-hours pass uncounted.
    if (days ? state.hour == 2 : state.hour >= 2) ++progress;

    const auto player_now = sim::house::player_house(state);
    if (state.houses.size() == 0 && (player_before || d::ended_not_going_on(state)))
      return stop(true);
    if (player_now && state.houses[*player_now].ended) return stop(true);
    if (d::ended_not_going_on(state)) return stop(true);
    if (player_now.has_value() != player_before.has_value()) return stop(true);
    if (player_now && state.houses[*player_now].head != head_before) return stop(true);
    if (watched && player_now) {
      const auto& convoys = state.houses[*player_now].convoys;
      const auto c = std::find_if(convoys.begin(), convoys.end(),
                                  [&](const auto& x) { return x.id == watched->convoy; });
      if (c != convoys.end() && (!c->travel || c->at == watched->to)) return stop(true);
    }

    if (progress >= n) return stop(false);
  }
}

void Game::write_price_row() {
  const auto& world = sim.world;
  const auto& state = sim.state;
  const auto p = sim::house::player_house(state);
  if (!p) return;
  const auto markets = static_cast<std::size_t>(world.market_count + world.county_count);
  const auto unknown_abroad = [&](std::size_t m) {
    if (m < world.province_count || m >= world.market_count) return false;
    const ids::Mkt market{static_cast<std::uint16_t>(m)};
    const auto district = polities::resident::district(world, market);
    return district && !polities::resident_market::ResidentMarket::known(*district, world, state,
                                                                          *p, market);
  };
  price_rows::write(price_days, price_ages, state.day - 1, information::known_days(state, *p),
                    markets, unknown_abroad);
}

boost::json::value Game::price_history(std::uint64_t market, std::string_view good) const {
  const auto& world = sim.world;
  const auto g = std::find_if(world.goods.begin(), world.goods.end(),
                              [&](const auto& info) { return info.id == good; });
  if (g == world.goods.end()) return boost::json::array{};
  const auto markets = static_cast<std::size_t>(world.market_count + world.county_count);
  if (market >= markets) return boost::json::array{};
  return price_rows::history(price_days, price_ages, sim.state.day, markets,
                             static_cast<std::size_t>(market),
                             static_cast<std::size_t>(g - world.goods.begin()),
                             information::price_slots(sim.state));
}

}  // namespace sim::boundary
