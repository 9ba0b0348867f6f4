#include "mono.hpp"

namespace sim::mono {

SaltYear SaltYear::make(std::int32_t year, std::size_t districts) {
  SaltYear y;
  y.year = year;
  for (auto& list : y.by_district) list.assign(districts, 0.0);
  return y;
}

}  // namespace sim::mono
