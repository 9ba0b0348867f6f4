#include "era/twotax.hpp"

#include <boost/json.hpp>

#include "era/part.hpp"

namespace sim::era {

template Result<std::optional<world::twotax_due::TwoTaxCfg>> Era::part_opt<world::twotax_due::TwoTaxCfg>(
    std::string_view) const;

}  // namespace sim::era
