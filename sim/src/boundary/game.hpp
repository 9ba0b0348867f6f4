#pragma once
// The open game: the simulation and the few records that live only between it and the
// host (the day's answers, the price-knowledge history, the journal, the snapshot's lists
// and four flags). Every way a game comes into being is here: a new game at the era's
// first day or at a later starting date, a scenario's game, and a saved game loaded back.
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include <boost/json/value.hpp>

#include "boundary/achievements.hpp"
#include "boundary/map.hpp"
#include "boundary/nums.hpp"
#include "core/result.hpp"
#include "house/open.hpp"
#include "missions/later.hpp"
#include "settings.hpp"
#include "sim.hpp"
#include "situations_rec.hpp"

namespace sim::era {
class Era;
}
namespace sim::orders {
struct Order;
struct Outcome;
}  // namespace sim::orders

namespace sim::boundary {

// The seat a new game asks for: a market's name, and whether the game is free play.
struct SeatChoice {
  std::string name;
  bool free_play = false;
};

// A world of a later starting date, run forward from the first day and kept under its
// version text.
struct LaterWorld {
  world::World world;
  std::string version;
  std::uint64_t seed = 0;
  std::int32_t day = 0;
  situations::Mode mode = situations::Mode::Historical;
};
// The date asked for is the era's first day: there is no later world to run.
struct FirstDay {};

// The state and caches of a game at the era's first day.
struct Opened {
  state::State state;
  derived::Derived derived;
};

namespace journal {

// One entry of the journal that replay takes back: at its clock time, give an order for
// the player's house, only advance the clock, or go on after the end of the game.
struct Entry {
  enum class Kind : std::uint8_t { Order, Day, GoOn };
  Kind kind = Kind::Day;
  std::int32_t day = 0;
  std::uint8_t shichen = 0;
  boost::json::value order;  // the order entries' order; null for the others
  // What the game writes beside an order: the house that gave it (any value but the text
  // "player" marks another house) and whether the player's hand gave it now.
  std::optional<std::string> house = std::nullopt;
  bool now = false;

  // day × 12 + shichen, the clock this entry belongs to.
  std::int64_t clock() const;
  // Whether replay gives this entry: not an order the game wrote for another house, or
  // applied without the player's hand (the game makes those again itself).
  bool replayed() const;
};

// The entries of a list as the host hands them back; the first entry that cannot be read
// is the answer, with the reader's message.
Result<std::vector<Entry>> read_entries(const boost::json::value& list);
// The same from JSON text, which also sees a key given twice.
Result<std::vector<Entry>> read_entries_text(std::string_view text);

}  // namespace journal

// What a run did: the days begun, the ticks run, and whether it stopped early because the
// player must act or see something.
struct RunReport {
  std::uint32_t days = 0;
  std::uint32_t ticks = 0;
  bool paused = false;
  bool operator==(const RunReport&) const = default;

  // {"days", "ticks", "paused"}.
  boost::json::value json() const;
};

// Where and why a replay stopped.
struct ReplayStop {
  std::uint64_t index = 0;  // of the entry it stopped at
  std::int32_t day = 0;     // the game's clock at the stop
  std::uint8_t shichen = 0;
  std::string reason;
  bool operator==(const ReplayStop&) const = default;
};

// What a replay did: the entries applied (skipped ones not counted), the days and ticks
// run to reach them, and the stop, if any.
struct Replay {
  std::uint32_t applied = 0;
  std::uint32_t days = 0;
  std::uint32_t ticks = 0;
  std::optional<ReplayStop> stopped;
  bool operator==(const Replay&) const = default;

  // {"applied", "days", "ticks", "stopped"}, the stop as {"index", "day", "shichen",
  // "reason"} or null.
  boost::json::value json() const;
};

inline constexpr std::uint32_t kNoPriceDay = 0xFFFFFFFFu;
inline constexpr std::size_t kPriceDays = 90;

struct Game {
  Sim sim;
  std::set<std::uint32_t> kept_events;  // the player's pending events never passed
  std::vector<boost::json::value> results;  // the player's answers of the current day
  std::vector<std::uint32_t> price_days;    // slot d mod 90 holds day d, or kNoPriceDay
  std::vector<std::vector<std::uint8_t>> price_ages;  // per stored day, per market
  std::vector<boost::json::value> journal;
  std::optional<achievements::Achievements> achievements;
  Nums nums;
  bool pass_events = false;
  bool stop_on_arrival = false;
  bool results_stale = false;
  bool appended_sent = false;
  bool ledger_gap_reported = false;  // not saved: set by the first snapshot that sees a gap

  // The game around a built simulation, with every record of the boundary as at open.
  static Game around(Sim sim);

  // A new game: at the era's first day, or at a starting date from the kept worlds, and
  // for a mission when one is named. The first failure is the answer; nothing is kept.
  static Result<Game> open(const era::Era& era, std::uint64_t seed, const SeatChoice& seat,
                           situations::Mode mode, sim::house::open::Opening opening,
                           const std::optional<std::string>& mission,
                           const std::optional<std::string>& date,
                           missions::later::Worlds& worlds,
                           std::optional<settings::Settings> settings);

  // A new game at the era's first day with no mission.
  static Result<Game> new_with_opening(const era::Era& era, std::uint64_t seed,
                                       const SeatChoice& seat, situations::Mode mode,
                                       sim::house::open::Opening opening);

  // The game of a scenario: its seat and opening come from the era's missions.
  static Result<Game> open_mission(const era::Era& era, std::uint64_t seed, situations::Mode mode,
                                   const std::string& mission,
                                   const std::optional<std::string>& date,
                                   missions::later::Worlds& worlds,
                                   std::optional<settings::Settings> settings);

  // The scenario's opening date text.
  static Result<std::string> mission_date(const era::Era& era, std::string_view mission);

  // The state and caches of a game that opens at the era's first day.
  static Result<Opened> opened(const world::World& world, std::uint64_t seed,
                               std::optional<ids::Mkt> seat, const missions::data::Plan* mission,
                               situations::Mode mode, bool xingqing);

  // Switches on the automation of the player's house, trade excepted.
  static void forgiving_start(Game& game);

  // Applies one order of the house with that id text now and answers it; the answer joins
  // the journal (and the day's answers when the house is the player's). A parse or order
  // failure is the error and changes nothing here; a refusal is an answer.
  Result<boost::json::value> act(std::string_view house, const boost::json::value& order);

  // The answer of an order that was applied: {"order", "ok", "reason", "detail"} and then
  // "bargains" and "moved" where they apply. Also keeps it in the day's answers (player's
  // house) and the journal (every house). `moved`: the changed holdings, when known.
  boost::json::value result(ids::HouseIx house, const orders::Order& order,
                            const orders::Outcome& outcome, const boost::json::object* moved);

  // Runs ticks until `n` days (days flag) or counted ticks have passed, or until the player
  // must act. A failing tick or order is the error; the ticks before it stay done.
  Result<RunReport> run(std::uint32_t n, bool days);

  // Drops the player's pending events that are not kept, when events are passed.
  void pass_player_events();

  // The player's price knowledge of one good at one market over the last 90 days:
  // [{"day", "asOf", "price"}], in day order. Anything missing leaves items out.
  boost::json::value price_history(std::uint64_t market, std::string_view good) const;

  // Advances the clock to each entry and applies it. Never fails as a whole: a problem
  // stops the replay and is reported in the answer. Empties the journal and the answers.
  Replay replay_journal(std::span<const journal::Entry> entries);

  // The whole picture the host draws: the JSON object, after refilling `nums`. Changes only
  // `nums`, the ledger-gap flag and, once, the player's message log. Never fails.
  boost::json::value snapshot();

  // Brings the achievements up to date.
  void check_achievements();

  // Writes the player's price-knowledge row of the day that has just ended.
  void write_price_row();

  // The home realm's world at a later starting date, or the mark that the date is the
  // era's first day.
  static Result<std::variant<LaterWorld, FirstDay>> later_world(
      const era::Era& era, std::uint64_t seed, situations::Mode mode, std::string_view date,
      std::optional<settings::Settings> settings);

  // The world of a later starting date with no player's house, at the era's first day, to
  // be run forward to that date and kept.
  static Result<missions::later::Making> begin_world(const era::Era& era, std::uint64_t seed,
                                                     situations::Mode mode, std::string_view date,
                                                     std::optional<settings::Settings> settings);

  // A game with no seat, no mission and no player's house, after the first rounds.
  static Result<Opened> without_house(const world::World& world, std::uint64_t seed,
                                      situations::Mode mode);

  // The seats open at that starting date; none on the era's first day.
  static Result<std::optional<boost::json::value>> seats_at(const era::Era& era,
                                                            std::uint64_t seed,
                                                            situations::Mode mode,
                                                            std::string_view date,
                                                            const missions::later::Worlds& worlds);

  // A saved game reopened in the world it was played in, with the format number the save
  // recorded. A failure changes nothing.
  static Result<std::pair<Game, std::uint32_t>> load(const era::Era& era,
                                                     std::span<const std::uint8_t> bytes);

  // ---- the host's named requests (dispatch.cpp) ----
  // Answers one named request: a JSON value, or the error message. A failure while the
  // arguments are read leaves the game unchanged.
  Result<boost::json::value> call(std::string_view name, const boost::json::value& args);

  // The house whose id the arguments' "house" text is; when "house" is no text, the
  // player's house.
  Result<ids::HouseIx> house_of(const boost::json::value& args) const;

  // The requests' handlers that answer beside the table (boundary/requests/).
  Result<std::vector<std::string>> plan_check(const boost::json::value& order);
  Result<bool> raise_event(std::string_view def, std::optional<std::string_view> house);
  Status fire_history(std::string_view entry);
  Status test_note(std::uint64_t area, double value);
  Status test_warehouse(std::string_view house, std::uint64_t market);
  Status test_empty_convoy(std::string_view house);
  Result<boost::json::value> realm_houses() const;
  Result<boost::json::value> probe() const;
  Result<boost::json::value> ledger() const;
  Result<std::string> preview(std::string_view slot, std::optional<std::string_view> house);
  Result<boost::json::value> haggle(const boost::json::value& args) const;
  // The quote of a convoy's trip to a market, with what the player sees beside it; null
  // when the trip has no quote.
  Result<boost::json::value> trip_quote(const boost::json::value& args);
};

// The history mode and the opening by their names, as the host gives them.
Result<situations::Mode> mode_named(const boost::json::value& name);
Result<sim::house::open::Opening> opening_named(const boost::json::value& name);

// A historical game's opening of the Qingtang dealers: the coin their row holds, at most
// their cash and never below nothing, goes to the market's row; their offers' opening
// stocks are laid into the grid.
Status open_qingtang(const world::World& world, state::State& state);

// The text at the era key's nested object keys, when every step is there and of its type.
std::optional<std::string> era_text(const era::Era& era, std::string_view key,
                                    std::initializer_list<std::string_view> path);

// The realm of a save's seat, decided from what its state holds.
map::SeatRealm save_realm(const era::Era& era, const state::State& state);

}  // namespace sim::boundary
