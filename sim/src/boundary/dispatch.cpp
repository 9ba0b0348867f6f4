#include "boundary/dispatch.hpp"

#include <array>
#include <limits>
#include <string>

#include <boost/json.hpp>
#include <fmt/format.h>

#include "boundary/agent.hpp"
#include "boundary/game.hpp"
// Angle brackets: beside this file, "house.hpp" is the boundary's own house view.
#include <house.hpp>
#include "core/num.hpp"
#include "ending.hpp"
#include "events.hpp"
#include "events/engine.hpp"
#include "orders/parse.hpp"
#include "state.hpp"
#include "world.hpp"

namespace sim::boundary::requests {

Result<std::string> text(const boost::json::value& args, std::string_view key) {
  if (const auto* o = args.if_object())
    if (const auto* v = o->if_contains(key))
      if (const auto* s = v->if_string()) return std::string(*s);
  return err("{}: a string is needed", key);
}

Result<double> num(const boost::json::value& args, std::string_view key) {
  if (const auto* o = args.if_object()) {
    if (const auto* v = o->if_contains(key)) {
      if (const auto* d = v->if_double()) return *d;
      if (const auto* i = v->if_int64()) return static_cast<double>(*i);
      if (const auto* u = v->if_uint64()) return static_cast<double>(*u);
    }
  }
  return err("{}: a number is needed", key);
}

boost::json::value value_at(const boost::json::value& args, std::string_view key) {
  if (const auto* o = args.if_object())
    if (const auto* v = o->if_contains(key)) return *v;
  return nullptr;
}

std::uint64_t whole(double x) { return sat_u64(x); }

Result<std::uint64_t> roll_number(std::string_view text) {
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  if (text.empty()) return err("invalid roll number");
  std::uint64_t n = 0;
  constexpr std::uint64_t kMax = std::numeric_limits<std::uint64_t>::max();
  for (char c : text) {
    if (c < '0' || c > '9') return err("invalid roll number");
    const auto d = static_cast<std::uint64_t>(c - '0');
    if (n > (kMax - d) / 10) return err("invalid roll number");
    n = n * 10 + d;
  }
  return n;
}

std::string_view base_name(state::SaveMode mode) {
  switch (mode) {
    case state::SaveMode::OneSave:
      return "oneSave";
    case state::SaveMode::Released:
    case state::SaveMode::Mode4:
      return "released";
    case state::SaveMode::Ordinary:
    case state::SaveMode::Mode3:
      break;
  }
  return "ordinary";
}

bool rolls_on_load(state::SaveMode mode) {
  return mode == state::SaveMode::Mode3 || mode == state::SaveMode::Mode4;
}

namespace {

using boost::json::value;
using Answer = Result<value>;
using Handler = Answer (*)(Game&, const value&);

// A handler's answer when it has nothing to give back but may fail.
Answer null_unless(const Status& done) {
  if (!done) return done.fail();
  return value(nullptr);
}

// The value under `key` when it is a text; anything else counts as absent.
std::optional<std::string> text_or_absent(const value& args, std::string_view key) {
  value v = value_at(args, key);
  if (const auto* s = v.if_string()) return std::string(*s);
  return std::nullopt;
}

std::optional<std::string_view> view_of(const std::optional<std::string>& s) {
  if (!s) return std::nullopt;
  return std::string_view(*s);
}

Answer req_end(Game& g, const value&) {
  // The stored result is for whoever ends the game by other paths; the request only ends it.
  (void)ending::end_game(g.sim.world, g.sim.state);
  return value(nullptr);
}

Answer req_go_on(Game& g, const value&) {
  auto& e = g.sim.state.ending;
  if (e.ended_on) {
    e.free_play = 1;
    e.going_on = 1;
  }
  return value(nullptr);
}

Answer req_check(Game& g, const value& args) {
  auto house = text(args, "house");
  if (!house) return house.fail();
  return agent::check(g, *house, value_at(args, "order"));
}

Answer req_probe(Game& g, const value&) { return g.probe(); }
Answer req_ledger(Game& g, const value&) { return g.ledger(); }
Answer req_haggle(Game& g, const value& args) { return g.haggle(args); }
Answer req_status(Game& g, const value&) { return agent::status(g); }

Answer req_preview(Game& g, const value& args) {
  auto slot = text(args, "slot");
  if (!slot) return slot.fail();
  const auto house = text_or_absent(args, "house");
  auto shown = g.preview(*slot, view_of(house));
  if (!shown) return shown.fail();
  return value(boost::json::string(*shown));
}

Answer req_history(Game& g, const value& args) {
  auto entry = text(args, "entry");
  if (!entry) return entry.fail();
  return null_unless(g.fire_history(*entry));
}

Answer req_steward(Game& g, const value& args) {
  auto house = g.house_of(args);
  if (!house) return house.fail();
  auto name = text(args, "system");
  if (!name) return name.fail();
  auto system = orders::protocol::system(*name);
  if (!system) return system.fail();
  return steward(g, *house, static_cast<std::uint8_t>(*system));
}

Answer req_test_note(Game& g, const value& args) {
  auto area = num(args, "area");
  if (!area) return area.fail();
  auto v = num(args, "value");
  if (!v) return v.fail();
  return null_unless(g.test_note(whole(*area), *v));
}

Answer req_agent_act(Game& g, const value& args) {
  auto house = text(args, "house");
  if (!house) return house.fail();
  return agent::act(g, *house, value_at(args, "order"));
}

Answer req_plan_check(Game& g, const value& args) {
  auto notes = g.plan_check(value_at(args, "order"));
  if (!notes) return notes.fail();
  boost::json::array list;
  for (const auto& n : *notes) list.emplace_back(n);
  return value(std::move(list));
}

Answer req_trip_quote(Game& g, const value& args) { return g.trip_quote(args); }

Answer req_roll_again(Game& g, const value& args) {
  auto t = text(args, "number");
  if (!t) return t.fail();
  auto n = roll_number(*t);
  if (!n) return n.fail();
  auto roll = g.sim.state.roll_again(g.sim.world, *n);
  if (!roll) return roll.fail();
  boost::json::object o;
  o["day"] = roll->day;
  // As text: a JSON number would lose digits past 2^53 on the host's side.
  o["number"] = std::to_string(roll->nonce);
  return value(std::move(o));
}

Answer req_world_view(Game& g, const value&) { return agent::world_view(g); }

Answer req_agent_view(Game& g, const value& args) {
  auto house = g.house_of(args);
  if (!house) return house.fail();
  return agent::agent_view(g, *house);
}

Answer req_house_view(Game& g, const value& args) {
  auto house = g.house_of(args);
  if (!house) return house.fail();
  return agent::house_view(g, *house);
}

Answer req_route_view(Game& g, const value& args) { return agent::route_view(g, args); }

Answer req_true_stock(Game& g, const value& args) {
  auto at = num(args, "market");
  if (!at) return at.fail();
  const std::uint64_t m = whole(*at);
  const world::World& w = g.sim.world;
  // Only province markets and places abroad: county markets come after them.
  if (m >= w.market_count) return err("no province {}", m);
  const ids::Mkt market{static_cast<ids::Mkt::rep>(m)};
  const auto& grid = g.sim.state.markets;
  boost::json::object o;
  for (std::size_t i = 0; i < w.goods.size(); ++i) {
    const ids::Good good{static_cast<ids::Good::rep>(i)};
    // A grid not laid out yet holds no stock anywhere.
    const ids::Qty q = grid.holds(market, good) ? grid.stock_of(market, good) : 0;
    o[w.goods[i].id] = static_cast<double>(q) / static_cast<double>(ids::kUnit);
  }
  return value(std::move(o));
}

Answer req_roll_on_load(Game& g, const value& args) {
  using state::SaveMode;
  SaveMode& mode = g.sim.state.save_mode;
  const value on = value_at(args, "on");
  if (const bool* b = on.if_bool()) {
    if (mode == SaveMode::OneSave) return err("A one-save game cannot roll again.");
    const bool released = mode == SaveMode::Released || mode == SaveMode::Mode4;
    if (released)
      mode = *b ? SaveMode::Mode4 : SaveMode::Released;
    else
      mode = *b ? SaveMode::Mode3 : SaveMode::Ordinary;
  }
  boost::json::object o;
  o["day"] = g.sim.state.day;
  o["saveMode"] = base_name(mode);
  o["on"] = rolls_on_load(mode);
  return value(std::move(o));
}

Answer req_raise_event(Game& g, const value& args) {
  auto def = text(args, "def");
  if (!def) return def.fail();
  const auto house = text_or_absent(args, "house");
  auto raised = g.raise_event(*def, view_of(house));
  if (!raised) return raised.fail();
  return value(*raised);
}

Answer req_prices_view(Game& g, const value& args) {
  auto house = g.house_of(args);
  if (!house) return house.fail();
  return agent::prices_view(g, *house, args);
}

Answer req_auto_choose(Game& g, const value& args) {
  auto house = g.house_of(args);
  if (!house) return house.fail();
  auto event = text(args, "event");
  if (!event) return event.fail();
  for (const auto& pending : events::pending(g.sim.state)) {
    if (fmt::format("e{}", pending.id) != *event) continue;
    auto choice =
        events::engine::auto_choose(g.sim.world, g.sim.state, g.sim.derived, *house, pending);
    if (!choice) return choice.fail();
    return value(*choice);
  }
  return err("no such event");
}

Answer req_realm_houses(Game& g, const value&) { return g.realm_houses(); }

// The first request switches the tracking on and evaluates at once; every request hands
// over the codes earned since the last one.
Answer req_achievements(Game& g, const value&) {
  if (!g.achievements) {
    g.achievements.emplace();
    g.check_achievements();
  }
  boost::json::array codes;
  for (std::string& code : g.achievements->unreported) codes.emplace_back(code);
  g.achievements->unreported.clear();
  return value(std::move(codes));
}

Answer req_price_history(Game& g, const value& args) {
  auto market = num(args, "market");
  if (!market) return market.fail();
  auto good = text(args, "good");
  if (!good) return good.fail();
  return g.price_history(whole(*market), *good);
}

Answer req_stop_on_arrival(Game& g, const value& args) {
  const value on = value_at(args, "on");
  const bool* b = on.if_bool();
  g.stop_on_arrival = b != nullptr && *b;
  return value(nullptr);
}

Answer req_replay_journal(Game& g, const value& args) {
  std::vector<journal::Entry> entries;
  if (const auto* o = args.if_object()) {
    if (const auto* list = o->if_contains("entries")) {
      auto read = journal::read_entries(*list);
      if (!read) return err("invalid journal entries: {}", read.error().message);
      entries = std::move(*read);
    }
  }
  return g.replay_journal(entries).json();
}

Answer req_test_warehouse(Game& g, const value& args) {
  auto house = text(args, "house");
  if (!house) return house.fail();
  auto market = num(args, "market");
  if (!market) return market.fail();
  return null_unless(g.test_warehouse(*house, whole(*market)));
}

Answer req_release_one_save(Game& g, const value&) {
  auto& mode = g.sim.state.save_mode;
  if (mode == state::SaveMode::OneSave) mode = state::SaveMode::Released;
  return value(boost::json::string(base_name(mode)));
}

Answer req_test_empty_convoy(Game& g, const value& args) {
  auto house = text(args, "house");
  if (!house) return house.fail();
  return null_unless(g.test_empty_convoy(*house));
}

Answer req_decision_snapshot(Game& g, const value& args) {
  auto house = g.house_of(args);
  if (!house) return house.fail();
  return agent::decision_snapshot(g, *house);
}

struct Row {
  std::string_view name;
  Handler answer;
};

constexpr std::array<Row, 33> kRows{{
    {"end", req_end},
    {"goOn", req_go_on},
    {"check", req_check},
    {"probe", req_probe},
    {"ledger", req_ledger},
    {"haggle", req_haggle},
    {"status", req_status},
    {"preview", req_preview},
    {"history", req_history},
    {"steward", req_steward},
    {"testNote", req_test_note},
    {"agentAct", req_agent_act},
    {"planCheck", req_plan_check},
    {"tripQuote", req_trip_quote},
    {"rollAgain", req_roll_again},
    {"worldView", req_world_view},
    {"agentView", req_agent_view},
    {"houseView", req_house_view},
    {"routeView", req_route_view},
    {"trueStock", req_true_stock},
    {"rollOnLoad", req_roll_on_load},
    {"raiseEvent", req_raise_event},
    {"pricesView", req_prices_view},
    {"autoChoose", req_auto_choose},
    {"realmHouses", req_realm_houses},
    {"achievements", req_achievements},
    {"priceHistory", req_price_history},
    {"stopOnArrival", req_stop_on_arrival},
    {"replayJournal", req_replay_journal},
    {"testWarehouse", req_test_warehouse},
    {"releaseOneSave", req_release_one_save},
    {"testEmptyConvoy", req_test_empty_convoy},
    {"decisionSnapshot", req_decision_snapshot},
}};

}  // namespace

}  // namespace sim::boundary::requests

namespace sim::boundary {

Result<boost::json::value> Game::call(std::string_view name, const boost::json::value& args) {
  for (const auto& row : requests::kRows)
    if (row.name == name) return row.answer(*this, args);
  return err("the core answers no request {}", name);
}

Result<ids::HouseIx> Game::house_of(const boost::json::value& args) const {
  const auto& list = sim.state.houses.list;
  const auto at = [](std::size_t i) { return ids::HouseIx{static_cast<ids::HouseIx::rep>(i)}; };
  if (const auto* o = args.if_object()) {
    if (const auto* h = o->if_contains("house")) {
      if (const auto* id = h->if_string()) {
        for (std::size_t i = 0; i < list.size(); ++i)
          if (list[i].id == std::string_view(*id)) return at(i);
        return err("no house {}", std::string_view(*id));
      }
    }
  }
  if (auto player = sim::house::player_house(sim.state)) return *player;
  return err("no player's house");
}

}  // namespace sim::boundary
