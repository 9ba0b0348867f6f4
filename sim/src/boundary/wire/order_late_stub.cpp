// A stand-in until the later kinds' members are merged in.
#include <boost/json/value.hpp>

#include "boundary/wire/late.hpp"

namespace sim::boundary::wire {

bool late_members(const Ctx&, const orders::Kind&, boost::json::object&) { return true; }

boost::json::value patch_plan(const Ctx&, const orders::Kind&) { return nullptr; }

}  // namespace sim::boundary::wire
