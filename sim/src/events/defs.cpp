#include "events/defs_rec.hpp"

namespace sim::events::defs {

Result<Defs> Defs::parse(const std::vector<boost::json::value>& /*files*/,
                         const era::Era& /*era*/) {
  return Defs{};
}

}  // namespace sim::events::defs
