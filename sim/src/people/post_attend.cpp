#include "people/post_attend.hpp"

namespace sim::people::post {

std::optional<std::string> attend_by(const world::World&, state::State&, ids::HouseIx,
                                     std::uint32_t, const std::optional<On>&,
                                     const std::vector<On>&, bool, bool) {
  return std::string("attend: not available yet");
}

}  // namespace sim::people::post
