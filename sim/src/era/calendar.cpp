#include "era/calendar.hpp"

#include <boost/json.hpp>

#include "era/part.hpp"

namespace sim::era {

template Result<std::optional<world::build::CropCalendar>> Era::part_opt<world::build::CropCalendar>(
    std::string_view) const;
template Result<std::optional<std::vector<world::build::AreaCfg>>>
Era::part_opt<std::vector<world::build::AreaCfg>>(std::string_view) const;

}  // namespace sim::era
