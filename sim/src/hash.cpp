#include "hash.hpp"

#include <string>

namespace sim::hash {

rng::Rng person_seed(std::uint64_t seed, std::string_view key) {
  std::string full = "person:";
  full += key;
  return rng::seed_stream(seed, full);
}

}  // namespace sim::hash
