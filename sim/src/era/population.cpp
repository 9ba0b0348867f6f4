#include "era/population.hpp"

#include <boost/json.hpp>

#include "era/part.hpp"

namespace sim::era {

template Result<std::optional<world::build::PopulationCfg>> Era::part_opt<world::build::PopulationCfg>(
    std::string_view) const;

}  // namespace sim::era
