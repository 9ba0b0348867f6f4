#pragma once
// Seeds derived from the identity of a thing rather than from the order of play.
#include <cstdint>
#include <string_view>

#include "rng.hpp"

namespace sim::hash {

// A person's own generator: the stream of "person:{key}" under the given seed.
rng::Rng person_seed(std::uint64_t seed, std::string_view key);

}  // namespace sim::hash
