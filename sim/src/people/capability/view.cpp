#include "people/capability/view.hpp"

#include <boost/json.hpp>

namespace sim::people::capability {

boost::json::value json(const house::kin::Kin&, const world::World&) { return nullptr; }

}  // namespace sim::people::capability
