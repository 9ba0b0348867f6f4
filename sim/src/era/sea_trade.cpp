#include "era/sea_trade.hpp"

#include <boost/json.hpp>

#include "era/part.hpp"

namespace sim::era {

template Result<std::optional<world::build::SeaTradeCfg>> Era::part_opt<world::build::SeaTradeCfg>(
    std::string_view) const;

}  // namespace sim::era
