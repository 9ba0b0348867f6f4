#include "information/postings.hpp"

namespace sim::information::postings {

void publish_shop(const world::World& /*world*/, state::State& /*state*/) {}

}  // namespace sim::information::postings
