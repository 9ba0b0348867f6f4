#pragma once
// What the men can do.
#include <array>
#include <cstdint>

#include "core/result.hpp"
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
namespace sim::settings::people {
struct Capability;
}

namespace sim::people::capability {

// Months of practice in each skill.
struct Practice {
  double road = 0;
  double goods = 0;
  double accounts = 0;
  bool operator==(const Practice&) const = default;
};

// The practice a man brings from `years` of work, each skill weighted; his learning rate
// per skill follows from the seed and his id alone, so the same man always learns alike.
Practice brought_at(const settings::people::Capability& settings, std::uint64_t seed,
                    std::uint64_t id, bool hardy, std::int8_t aptitude, double years,
                    const std::array<double, 3>& weights);

// Seeds the practice of every kin of a new house from his age and his post.
void opening(const world::World& world, state::State& state, ids::HouseIx house);

// The men's practice grows by a month.
Status month(const world::World& world, state::State& state, derived::Derived& derived);

}  // namespace sim::people::capability
