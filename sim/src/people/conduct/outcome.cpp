#include "people/conduct/outcome.hpp"

namespace sim::people::conduct {

bool forfeited(const Delivery&) { return false; }

}  // namespace sim::people::conduct
