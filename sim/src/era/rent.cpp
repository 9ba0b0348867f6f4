#include "era/rent.hpp"

#include <boost/json.hpp>

#include "era/part.hpp"

namespace sim::era {

template Result<std::optional<world::build::RentCfg>> Era::part_opt<world::build::RentCfg>(
    std::string_view) const;

}  // namespace sim::era
