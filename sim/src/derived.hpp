#pragma once
// Everything a running game keeps beside its state that can be worked out again from the
// world and the state, or that lives only within a day. Never saved: made again when a
// game is opened or loaded, and on every trial copy of a state.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "automation/reckoning_rec.hpp"
#include "automation_rec.hpp"
#include "history/work_rec.hpp"
#include "ids.hpp"
#include "information/records_rec.hpp"
#include "information/wrong/told_rec.hpp"
#include "ledger.hpp"
#include "market/curves_rec.hpp"
#include "merchants/morning_rec.hpp"
#include "merchants/round_rec.hpp"
#include "merchants/trips_rec.hpp"
#include "money_areas_rec.hpp"
#include "orders_rec.hpp"
#include "plan/event_rec.hpp"
#include "pops/kinds_rec.hpp"
#include "pops/plan_rec.hpp"
#include "population/work_rec.hpp"
#include "production/plan_rec.hpp"
#include "run/house_trace_rec.hpp"
#include "run/merchant_day_rec.hpp"
#include "run/sea_rec.hpp"
#include "salt/makers_rec.hpp"
#include "sea/plan_rec.hpp"
#include "search_rec.hpp"
#include "twotax/readings_rec.hpp"

namespace sim::world {
struct World;
}
namespace sim::state {
struct State;
}

namespace sim::derived {

struct Derived {
  std::optional<ledger::Accounts> accounts;
  std::optional<std::string> tag;  // the tag text of the keyed work now running
  salt::MakerPrices day_records;
  std::map<ids::Mkt, std::vector<double>> market_values;
  std::function<void(std::string_view)> log_sink;  // empty: no log
  // Each module call of the composite day parts, as "part / call"; kept apart from the
  // log, whose labels are fixed. Empty: not traced.
  std::function<void(std::string_view)> call_sink;
  std::vector<orders::Applied> applied;
  market::Curves curves;
  money_areas::MoneyCfg money_cfg;
  information::records::Records records;
  std::map<std::string, ids::Mkt> places;
  population::Work population;
  production::Plan production_plan;
  std::shared_ptr<const pops::plan::Plan> diet_plan;
  std::pair<std::vector<std::uint32_t>, std::vector<double>> pair_lists;
  search::Search search;
  sea::Plan sea_plan;
  std::optional<run::sea::Crossings> crossings;
  history::Work history_work;
  std::vector<automation::Scratch> house_scratch;
  std::vector<merchants::morning::Scratch> merchant_scratch;
  std::shared_ptr<const merchants::round::DearthMorning> dearth_morning;
  information::wrong::told::Kept told;
  std::vector<std::string> notes;
  std::optional<automation::reckoning::Reckoning> reckoning;  // a question's, while asked
  std::optional<std::vector<merchants::TripRecord>> trip_log;
  std::optional<run::merchant_day::Report> merchant_report;
  std::optional<run::house_trace::Trace> house_trace;
  std::optional<std::vector<std::uint32_t>> marks;
  std::vector<plan::Event> plan_events;
  std::optional<std::vector<std::string>> reports;
  std::vector<std::int64_t> arrears;
  twotax::readings::Work service;
  pops::kinds::Dues dues;
  std::vector<std::vector<std::uint32_t>> kept_lists;
  std::uint64_t threads = 0;  // worker threads the threaded day parts may use; 0 reads as 1
  std::uint8_t day_flag = 0;

  // Every member empty or absent, no world caches, 0 threads.
  static Derived make_default();
  // A fresh record for this world and state, one thread.
  static Derived rebuild(const world::World& world, const state::State& state);
  // Recomputes the world caches and empties the day's working members.
  void refresh(const world::World& world, const state::State& state);
};

// The day for which the salt districts' responses are computed: the day before the
// state's, not below 0; 0 while the game runs in free play without having gone on.
std::int32_t salt_day(const state::State& state);

}  // namespace sim::derived
