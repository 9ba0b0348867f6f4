#include "era/grains.hpp"

#include <boost/json.hpp>

#include "era/part.hpp"

namespace sim::era {

template Result<std::vector<world::build::EraGrain>> Era::part<std::vector<world::build::EraGrain>>(
    std::string_view) const;

}  // namespace sim::era
