#include "people/persons.hpp"

namespace sim::people {

std::optional<Person> person_of(const world::World&, const state::State&, std::string_view) {
  return std::nullopt;
}

}  // namespace sim::people
