#pragma once
// Whether the law on conduct took a delivery as forfeit. Nothing is found forfeit until the
// law on conduct is built.
#include "people/conduct.hpp"

namespace sim::people::conduct {

bool forfeited(const Delivery& delivery);

}  // namespace sim::people::conduct
