#include <boost/json.hpp>

#include "boundary/game.hpp"

namespace sim::boundary {

std::int64_t journal::Entry::clock() const { return std::int64_t{day} * 12 + shichen; }

Result<std::vector<journal::Entry>> journal::read_entries(const boost::json::value&) {
  return err("reading journal entries is not built yet");
}

boost::json::value Replay::json() const {
  boost::json::object o;
  o["applied"] = applied;
  o["days"] = days;
  o["ticks"] = ticks;
  if (stopped) {
    boost::json::object s;
    s["index"] = stopped->index;
    s["day"] = stopped->day;
    s["shichen"] = stopped->shichen;
    s["reason"] = stopped->reason;
    o["stopped"] = std::move(s);
  } else {
    o["stopped"] = nullptr;
  }
  return o;
}

Replay Game::replay_journal(std::span<const journal::Entry>) {
  Replay r;
  r.stopped = ReplayStop{0, sim.state.day, sim.state.hour, "replay is not built yet"};
  return r;
}

}  // namespace sim::boundary
