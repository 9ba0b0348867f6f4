#include "boundary/game.hpp"

#include <cmath>

#include <boost/json.hpp>

#include "border/commercial.hpp"
#include "core/num.hpp"
#include "derived.hpp"
#include "era.hpp"
#include "firm/capital.hpp"
#include "first_rounds.hpp"
#include "history.hpp"
// Angle brackets: beside this file, "house.hpp" is the boundary's own house view.
#include <house.hpp>
#include "house_rec.hpp"
#include "json/read.hpp"
#include "ledger.hpp"
#include "missions.hpp"
#include "missions/data_rec.hpp"
#include "missions/dates_rec.hpp"
#include "polities/resident_roads.hpp"
#include "polities/xingqing.hpp"
#include "state.hpp"
#include "state/open.hpp"
#include "world.hpp"

namespace sim::boundary {

namespace {

// A quantity of units as whole millionths: halves away from zero, NaN as 0, saturating.
ids::Qty millionths(double units) { return sat_i64(std::round(units * 1'000'000.0)); }

struct SeatRealmOf {
  map::SeatRealm realm = map::kHomeRealm;
  bool xingqing = false;
};

SeatRealmOf seat_realm(const era::Era& era, std::string_view seat) {
  if (auto s = era_text(era, "polities", {"xia", "prefectures", "xingqing", "seat"});
      s && *s == seat)
    return {map::kXia, true};
  if (auto liao = polities::resident::era_market(era, "liao", "yanshan"); liao && *liao == seat)
    return {map::kLiao, false};
  return {};
}

Result<world::World> build_world(const era::Era& era, map::SeatRealm realm,
                                 std::optional<settings::Settings> settings) {
  return map::world(era, realm, map::parts(era, realm), std::move(settings));
}

std::optional<ids::Mkt> market_named(const world::World& world, std::string_view name) {
  for (std::size_t i = 0; i < world.market_names.size(); ++i)
    if (world.market_names[i] == name) return ids::Mkt{static_cast<ids::Mkt::rep>(i)};
  return std::nullopt;
}

// Why a seat that is a market still cannot be the player's; none when it can.
std::optional<std::string> seat_refusal(const world::World& world, ids::Mkt seat) {
  if (world.qingtang_market && world.qingtang_market->market == seat)
    return "Qingtang is a campaign destination";
  static constexpr std::pair<std::string_view, std::string_view> kVenues[] = {
      {"daliFrontier", "Dali trades through Lizhou"},
      {"uyghurTrade", "Western Uyghur merchants trade through Xizhou"},
      {"khotanTrade", "Khotan merchants trade through Qinzhou"},
  };
  for (const auto& [venue, text] : kVenues)
    if (auto m = border::commercial::visitor(world, venue); m && *m == seat)
      return std::string(text);
  return std::nullopt;
}

// The resident house of Xingqing takes its opening grain from the Xingqing farm.
Status open_xingqing(const world::World& world, state::State& state) {
  auto house = sim::house::player_house(state);
  if (!house) return err("the Xingqing opening has no resident house");
  auto terms = polities::xingqing::terms(world);
  if (!terms) return err("Xingqing has no valid lease terms");
  auto place = polities::xingqing::place(world);
  if (!place) return err("Xingqing has no district");
  if (!polities::economy::has_region(state, "xia")) return err("Xingqing has no regional accounts");
  std::vector<ids::Qty>* farm = polities::economy::account_stock(state, "xia", "xingqing");
  if (!farm) return err("Xingqing has no farm account");
  const ids::Qty grain = millionths(terms->opening_grain);
  const std::size_t g = place->grain.i();
  if (g >= farm->size() || (*farm)[g] < grain)
    return err("Xingqing's opening farm stock cannot supply the resident house");
  sim::house::House& h = state.houses.list[house->i()];
  if (h.convoys.empty() || g >= h.convoys.front().cargo.size())
    return err("Xingqing's opening farm stock cannot supply the resident house");
  (*farm)[g] -= grain;
  ids::Qty& cargo = h.convoys.front().cargo[g];
  if (__builtin_add_overflow(cargo, grain, &cargo)) cargo = INT64_MAX;
  polities::xingqing::set_resident(state, *house);
  polities::xingqing::store_lease(state, h.head, *terms);
  return {};
}

}  // namespace

std::optional<std::string> era_text(const era::Era& era, std::string_view key,
                                    std::initializer_list<std::string_view> path) {
  const boost::json::value* v = era.find(key);
  for (std::string_view step : path) {
    if (!v || !v->is_object()) return std::nullopt;
    v = v->as_object().if_contains(step);
  }
  if (!v || !v->is_string()) return std::nullopt;
  return std::string(v->as_string());
}

Status open_qingtang(const world::World& world, state::State& state) {
  const auto& q = *world.qingtang_market;
  const std::uint32_t dealer = q.holder_row;
  const std::uint32_t market_row = static_cast<std::uint32_t>(q.market.i());
  if (dealer >= state.holders.size() || market_row >= state.holders.size() ||
      state.holders.kind[dealer] != holders::HolderKind::Regional)
    return err("the Qingtang dealers have no coin-holder row");
  const std::int64_t held = state.holders.coin[dealer];
  const std::int64_t cash = static_cast<std::int64_t>(
      std::min<std::uint64_t>(q.cash, static_cast<std::uint64_t>(INT64_MAX)));
  const std::int64_t pay = std::clamp<std::int64_t>(held, 0, cash);
  std::optional<ledger::Accounts> accounts;
  SIM_TRY(auto paid, ledger::pay_with(state, accounts, ids::Holder{dealer}, ids::Holder{market_row},
                                      ledger::Kind::Capital, static_cast<double>(pay), false));
  (void)paid;
  for (const auto& [good, offer] : q.offers)
    if (state.markets.holds(q.market, good))
      state.markets.stock[state.markets.cell(q.market, good)] = millionths(offer.stock);
  return {};
}

Game Game::around(Sim sim) {
  Game g;
  g.sim = std::move(sim);
  g.price_days.assign(kPriceDays, kNoPriceDay);
  return g;
}

Result<Opened> Game::opened(const world::World& world, std::uint64_t seed,
                            std::optional<ids::Mkt> seat, const missions::data::Plan* mission,
                            situations::Mode mode, bool xingqing) {
  sim::house::open::Options options;
  options.seat = seat;
  std::optional<missions::Mission> run;
  if (mission) run.emplace();
  SIM_TRY(state::State state, state::open_mission(world, seed, options, run));
  if (xingqing) SIM_CHECK(open_xingqing(world, state));
  state.history_mode = mode;
  if (mode == situations::Mode::FreePlay) {
    state.ending.free_play = 1;
  } else if (mode == situations::Mode::Historical && world.qingtang_market) {
    SIM_CHECK(open_qingtang(world, state));
  }
  derived::Derived derived = derived::Derived::rebuild(world, state);
  return Opened{std::move(state), std::move(derived)};
}

Result<Game> Game::open(const era::Era& era, std::uint64_t seed, const SeatChoice& seat,
                        situations::Mode mode, sim::house::open::Opening opening,
                        const std::optional<std::string>& mission,
                        const std::optional<std::string>& date, missions::later::Worlds& worlds,
                        std::optional<settings::Settings> settings) {
  using sim::house::open::Opening;
  const SeatRealmOf realm = seat_realm(era, seat.name);
  const bool home = realm.realm == map::kHomeRealm;
  if (!home && opening != Opening::DistantTrader)
    return err("the shopkeeper and agent openings are available at Corvan seats");

  SIM_TRY(world::World world, build_world(era, realm.realm, std::move(settings)));
  auto at = market_named(world, seat.name);
  if (!at) return err("not a province: {}", seat.name);
  if (auto why = seat_refusal(world, *at)) return err_text(std::move(*why));

  if (seat.free_play) mode = situations::Mode::FreePlay;

  const missions::data::Plan* plan = nullptr;
  std::int32_t start = 0;
  if (mission) {
    plan = missions::find(world, *mission);
    if (!plan) return err("no mission {}", *mission);
    opening = plan->opening_kind == "shopkeeper" ? Opening::Shopkeeper : Opening::DistantTrader;
    if (!home && opening == Opening::Shopkeeper)
      return err("the shopkeeper and agent openings are available at Corvan seats");
    start = missions::later::day(world, *plan);
    if (date) {
      SIM_TRY(auto found, missions::dates::at(world, *date));
      if (found.day != start) return err("the scenario {} has no opening for {}", *mission, *date);
    } else {
      bool listed = false;
      for (const auto& d : world.start_dates) listed = listed || d.day == start;
      if (!listed)
        return err("the scenario {} opens on {}, which is not one of the era's starting dates",
                   *mission, plan->date);
    }
  } else if (date) {
    SIM_TRY(auto found, missions::dates::at(world, *date));
    start = found.day;
  }

  state::State state;
  derived::Derived derived;
  if (start <= 0) {
    SIM_TRY(Opened o, opened(world, seed, *at, plan, mode, realm.xingqing));
    state = std::move(o.state);
    derived = std::move(o.derived);
  } else {
    if (mode == situations::Mode::FreePlay)
      return err("a game at a later date is played with history, not in free play");
    if (!home) return err("a game at a later date opens at a seat of the realm");
    missions::later::Key v{missions::later::version(era, world.settings), seed, start, mode};
    SIM_TRY(auto o, missions::later::open(world, v, worlds, *at, plan));
    state = std::move(o.first);
    derived = std::move(o.second);
  }

  auto player = sim::house::player_house(state);
  if (!player) return err("the opening has no player house");
  if (opening == Opening::Shopkeeper)
    SIM_CHECK(sim::house::open::open_shop(world, state, derived, *player, *at));
  else if (opening == Opening::Agent)
    SIM_CHECK(firm::capital::open_appointment(world, state, derived, *player, *at));

  if (plan) SIM_CHECK(missions::begin(world, state, derived, *plan));
  if (start == 0) first_rounds(world, state, derived);
  return around(Sim{std::move(world), std::move(state), std::move(derived)});
}

Result<Game> Game::new_with_opening(const era::Era& era, std::uint64_t seed,
                                    const SeatChoice& seat, situations::Mode mode,
                                    sim::house::open::Opening opening) {
  missions::later::Worlds own;
  return open(era, seed, seat, mode, opening, std::nullopt, std::nullopt, own, std::nullopt);
}

Result<Game> Game::open_mission(const era::Era& era, std::uint64_t seed, situations::Mode mode,
                                const std::string& mission,
                                const std::optional<std::string>& date,
                                missions::later::Worlds& worlds,
                                std::optional<settings::Settings> settings) {
  if (mode == situations::Mode::FreePlay)
    return err("a scenario is played with history, not in free play");
  auto seat = era_text(era, "missions", {mission, "opening", "seat"});
  if (!seat) return err("the era has no scenario {}", mission);
  return open(era, seed, SeatChoice{*seat, false}, mode, sim::house::open::Opening::DistantTrader,
              mission, date, worlds, std::move(settings));
}

Result<std::string> Game::mission_date(const era::Era& era, std::string_view mission) {
  auto date = era_text(era, "missions", {mission, "opening", "date"});
  if (!date) return err("the era has no scenario {}", mission);
  return *date;
}

void Game::forgiving_start(Game& game) {
  state::State& state = game.sim.state;
  auto player = sim::house::player_house(state);
  if (!player) return;
  sim::house::House& h = state.houses.list[player->i()];
  using sim::orders::System;
  // A scenario whose run is still open decides the household itself.
  const bool household = !missions::deciding_run_open(state);
  for (System s : {System::Workshops, System::Finance, System::Kin, System::State})
    sim::house::set_system(h, s, true);
  if (household) sim::house::set_system(h, System::Household, true);
  for (auto& w : h.workshops) w.auto_ = true;
}

Result<std::variant<LaterWorld, FirstDay>> Game::later_world(
    const era::Era& era, std::uint64_t seed, situations::Mode mode, std::string_view date,
    std::optional<settings::Settings> settings) {
  SIM_TRY(world::World world, build_world(era, map::kHomeRealm, std::move(settings)));
  // "end" is the era's last day.
  SIM_TRY(std::int32_t day, history::era_day(world, date));
  bool listed = false;
  for (const auto& d : world.start_dates) listed = listed || d.day == day;
  if (!listed) return err("{} is not one of the era's starting dates", date);
  if (day == 0) return FirstDay{};
  if (mode == situations::Mode::FreePlay)
    return err("a game at a later date is played with history, not in free play");
  std::string version = missions::later::version(era, world.settings);
  return LaterWorld{std::move(world), std::move(version), seed, day, mode};
}

Result<missions::later::Making> Game::begin_world(const era::Era& era, std::uint64_t seed,
                                                  situations::Mode mode, std::string_view date,
                                                  std::optional<settings::Settings> settings) {
  SIM_TRY(auto later, later_world(era, seed, mode, date, std::move(settings)));
  if (std::holds_alternative<FirstDay>(later))
    return err("{} is the era's first day: it has no world to run", date);
  LaterWorld& lw = std::get<LaterWorld>(later);
  SIM_TRY(Opened o, without_house(lw.world, seed, mode));
  missions::later::Key key{std::move(lw.version), lw.seed, lw.day, lw.mode};
  return missions::later::Making{
      Sim{std::move(lw.world), std::move(o.state), std::move(o.derived)}, std::move(key)};
}

Result<Opened> Game::without_house(const world::World& world, std::uint64_t seed,
                                   situations::Mode mode) {
  SIM_TRY(Opened o, opened(world, seed, std::nullopt, nullptr, mode, false));
  first_rounds(world, o.state, o.derived);
  return o;
}

Result<std::optional<boost::json::value>> Game::seats_at(const era::Era& era, std::uint64_t seed,
                                                         situations::Mode mode,
                                                         std::string_view date,
                                                         const missions::later::Worlds& worlds) {
  SIM_TRY(auto later, later_world(era, seed, mode, date, std::nullopt));
  if (std::holds_alternative<FirstDay>(later)) return std::optional<boost::json::value>{};
  const LaterWorld& lw = std::get<LaterWorld>(later);
  missions::later::Key v{lw.version, lw.seed, lw.day, lw.mode};
  return missions::later::seats_on(lw.world, v, worlds);
}

namespace {

template <class E>
Result<E> named(const boost::json::value& v, std::span<const std::string_view> names) {
  json::ValueIn in(v);
  SIM_TRY(std::size_t i, json::read_choice(in, names));
  return static_cast<E>(i);
}

}  // namespace

Result<situations::Mode> mode_named(const boost::json::value& name) {
  static constexpr std::string_view kNames[] = {"historical", "bending", "freePlay"};
  return named<situations::Mode>(name, kNames);
}

Result<sim::house::open::Opening> opening_named(const boost::json::value& name) {
  static constexpr std::string_view kNames[] = {"shopkeeper", "distantTrader", "agent"};
  return named<sim::house::open::Opening>(name, kNames);
}

}  // namespace sim::boundary
