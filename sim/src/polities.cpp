#include "polities/polity_rec.hpp"

namespace sim::polities {

Result<std::map<std::string, Polity>> build(const world::World& /*world*/) {
  return std::map<std::string, Polity>{};
}

}  // namespace sim::polities
