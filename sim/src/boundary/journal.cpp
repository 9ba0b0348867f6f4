#include <array>
#include <set>

#include <boost/json.hpp>

#include "boundary/game.hpp"
#include "day.hpp"
#include "json/read.hpp"

namespace sim::boundary {

namespace journal_detail {

constexpr std::array<std::string_view, 3> kKinds = {"order", "day", "goOn"};

Result<journal::Entry> read_entry(json::In& in) {
  SIM_TRY(json::Kind next, in.peek());
  if (next != json::Kind::Object) return in.invalid_type("internally tagged enum Entry");
  SIM_CHECK(in.begin_object());
  journal::Entry e;
  std::optional<journal::Entry::Kind> kind;
  bool day = false, shichen = false, order = false;
  std::set<std::string, std::less<>> twice;
  const auto seen = [&](bool& flag, std::string_view key) {
    if (flag) twice.emplace(key);
    flag = true;
  };
  bool kind_seen = false;
  std::string_view key;
  while (true) {
    SIM_TRY(bool more, in.next_key(key));
    if (!more) break;
    if (key == "kind") {
      if (kind_seen) return in.error("duplicate field `kind`");
      kind_seen = true;
      std::string name;
      SIM_CHECK(json::read(in, name));
      std::size_t i = 0;
      while (i < kKinds.size() && kKinds[i] != name) ++i;
      if (i == kKinds.size())
        return in.error(fmt::format("unknown variant `{}`, expected {}", name,
                                    json::expected_names(kKinds)));
      kind = static_cast<journal::Entry::Kind>(i);
    } else if (key == "day") {
      seen(day, "day");
      SIM_CHECK(json::read(in, e.day));
    } else if (key == "shichen") {
      seen(shichen, "shichen");
      SIM_CHECK(json::read(in, e.shichen));
    } else if (key == "order") {
      seen(order, "order");
      SIM_TRY(e.order, in.raw());
    } else if (key == "house") {
      SIM_TRY(boost::json::value house, in.raw());
      e.house = house.is_string() ? std::string(house.as_string()) : std::string();
    } else if (key == "now") {
      SIM_TRY(boost::json::value now, in.raw());
      e.now = now.is_bool() && now.as_bool();
    } else {
      SIM_CHECK(in.skip());
    }
  }
  if (!kind) return in.error("missing field `kind`");
  const bool is_order = *kind == journal::Entry::Kind::Order;
  // Only the chosen variant's own keys must be there once; the rest are ignored.
  for (std::string_view k : {"day", "shichen", "order"}) {
    if (k == "order" && !is_order) continue;
    if (twice.contains(k)) return in.error(fmt::format("duplicate field `{}`", k));
  }
  if (!day) return in.error("missing field `day`");
  if (!shichen) return in.error("missing field `shichen`");
  if (is_order && !order) return in.error("missing field `order`");
  if (!is_order) e.order = nullptr;
  e.kind = *kind;
  return e;
}

Result<std::vector<journal::Entry>> read_list(json::In& in) {
  SIM_TRY(json::Kind next, in.peek());
  if (next != json::Kind::Array) return in.invalid_type("a sequence");
  SIM_CHECK(in.begin_array());
  std::vector<journal::Entry> out;
  while (true) {
    SIM_TRY(bool more, in.next_element());
    if (!more) break;
    SIM_TRY(journal::Entry e, read_entry(in));
    out.push_back(std::move(e));
  }
  return out;
}

}  // namespace journal_detail

std::int64_t journal::Entry::clock() const { return std::int64_t{day} * 12 + shichen; }

bool journal::Entry::replayed() const {
  if (kind != Kind::Order || !house) return true;
  return *house == "player" && now;
}

Result<std::vector<journal::Entry>> journal::read_entries(const boost::json::value& list) {
  json::ValueIn in(list);
  return journal_detail::read_list(in);
}

Result<std::vector<journal::Entry>> journal::read_entries_text(std::string_view text) {
  json::TextIn in(text);
  SIM_TRY(auto list, journal_detail::read_list(in));
  SIM_CHECK(in.finish());
  return list;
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

Replay Game::replay_journal(std::span<const journal::Entry> entries) {
  const auto& world = sim.world;
  auto& state = sim.state;
  const auto clock = [&] { return std::int64_t{state.day} * 12 + state.hour; };
  Replay replay;
  // Arrivals would stop the runs between entries, which the journal already accounts for.
  const bool watched = stop_on_arrival;
  stop_on_arrival = false;
  const std::int64_t start = clock();

  const auto stop = [&](std::size_t index, std::string reason) {
    replay.stopped = ReplayStop{index, state.day, state.hour, std::move(reason)};
  };
  for (std::size_t i = 0; i < entries.size() && !replay.stopped; ++i) {
    const auto& entry = entries[i];
    if (entry.clock() < start || !entry.replayed()) continue;
    if (entry.clock() < clock()) {
      stop(i, fmt::format("journal entry at day {} {} precedes the clock at day {} {}", entry.day,
                          day::shichen_name(world, entry.shichen), state.day,
                          day::shichen_name(world, state.hour)));
      break;
    }
    while (clock() < entry.clock()) {
      auto ran = run(1, false);
      if (!ran) {
        stop(i, ran.error().message);
        break;
      }
      replay.days += ran->days;
      replay.ticks += ran->ticks;
      if (ran->ticks == 0) {
        stop(i, fmt::format("time stopped on day {} {} before journal entry at day {}", state.day,
                            day::shichen_name(world, state.hour), entry.day));
        break;
      }
    }
    if (replay.stopped) break;
    switch (entry.kind) {
      case journal::Entry::Kind::Order: {
        auto answer = act("player", entry.order);
        if (!answer) {
          stop(i, answer.error().message);
          continue;
        }
        break;
      }
      case journal::Entry::Kind::GoOn:
        if (state.ending.ended_on) {
          state.ending.free_play = 1;
          state.ending.going_on = 1;
        }
        break;
      case journal::Entry::Kind::Day: break;
    }
    ++replay.applied;
  }

  stop_on_arrival = watched;
  journal.clear();
  results.clear();
  results_stale = false;
  return replay;
}

}  // namespace sim::boundary
