#include "sea/storms.hpp"

namespace sim::sea::storms {

void on_roll(std::uint64_t /*seed*/, const Plan& /*plan*/, Sea& /*sea*/, std::int32_t /*year*/,
             std::int32_t /*today*/) {}

}  // namespace sim::sea::storms
