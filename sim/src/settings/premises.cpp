#include "settings/premises.hpp"

namespace sim::settings::premises {

std::vector<std::string> default_perishable() { return {"veg", "fruit", "fish", "pork", "mutton"}; }

}  // namespace sim::settings::premises
