#include "settings/firm.hpp"

namespace sim::settings::firm {

Firm::Firm() = default;

}  // namespace sim::settings::firm
