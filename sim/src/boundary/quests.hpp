#pragma once
// The quests view: every task the house has before it, as rows sorted by day.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <boost/json/fwd.hpp>

namespace sim::world {
struct World;
}
namespace sim::state {
struct State;
}

namespace sim::boundary::quests {

// {"aims", "closedAims", "canLayDownAim", "plan", "promises", "open", "granted", "past"}
// for the house at that index (below the number of houses). Never fails.
boost::json::value view(const world::World& world, const state::State& state, std::uint16_t house);

// One row: {"kind", "sheet", "day", "details"}, the sheet and the day null when absent.
// Takes the details over.
boost::json::object row(std::string_view kind, std::optional<std::string_view> sheet,
                        bool has_day, std::int32_t day, boost::json::object details);

// Sorts rows stably by "day", rows whose day is not an integer first.
void sort_by_day(boost::json::array& rows);

// The name of the person the key finds, or the key itself when it finds none.
std::string person(const world::World& world, const state::State& state, std::string_view key);

}  // namespace sim::boundary::quests
