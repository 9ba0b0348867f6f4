#include "missions/data_rec.hpp"

namespace sim::missions::data {

Status text(const Words&, std::string_view, std::uint64_t, std::uint64_t, std::uint64_t,
            std::uint64_t) {
  return {};
}

Result<std::vector<Plan>> build(const world::World& /*world*/) { return std::vector<Plan>{}; }

}  // namespace sim::missions::data
