#include "settings/relief.hpp"

namespace sim::settings::relief {

Relief::Relief() = default;

}  // namespace sim::settings::relief
