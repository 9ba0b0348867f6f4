#include "era/categories.hpp"

#include <boost/json.hpp>

#include "era/part.hpp"

namespace sim::era {

template Result<std::vector<world::CategoryCfg>> Era::part<std::vector<world::CategoryCfg>>(
    std::string_view) const;

}  // namespace sim::era
