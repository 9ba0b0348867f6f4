#include "settings/agency.hpp"

namespace sim::settings::agency {

Agency::Agency() = default;

}  // namespace sim::settings::agency
