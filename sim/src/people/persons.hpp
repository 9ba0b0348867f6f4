#pragma once
// Persons found by their keys. No persons are kept yet: none is found.
#include <optional>
#include <string>
#include <string_view>

namespace sim::world {
struct World;
}
namespace sim::state {
struct State;
}

namespace sim::people {

struct Person {
  std::string name;
};

std::optional<Person> person_of(const world::World& world, const state::State& state,
                                std::string_view key);

}  // namespace sim::people
