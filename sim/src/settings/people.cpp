#include "settings/people.hpp"

namespace sim::settings::people {

People::People() = default;

}  // namespace sim::settings::people
