#pragma once
// A house's yamen service: its draft, its man on duty and its hire of a substitute.
#include <cstdint>
#include <optional>

#include "ids.hpp"

namespace sim::world {
struct World;
}
namespace sim::state {
struct State;
}
namespace sim::derived {
struct Derived;
}

namespace sim::policies::yamen {

struct Draft {
  std::int32_t day = 0;
  std::int32_t due = 0;
};
struct Duty {
  std::uint32_t man = 0;
  std::int32_t until = 0;
};
struct Service {
  std::optional<Draft> draft;
  std::optional<Duty> duty;
  std::optional<std::uint32_t> duty_convoy;
  std::optional<std::int32_t> hired_until;
};

// The house's service record; none when it has none. Service is not kept yet: none.
std::optional<Service> service_of(const state::State& state, ids::HouseIx house);

}  // namespace sim::policies::yamen
