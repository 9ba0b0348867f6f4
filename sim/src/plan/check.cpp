#include "plan/check.hpp"

namespace sim::plan::check {

std::vector<std::string> plan_errors(const world::World&, const state::State&, ids::HouseIx,
                                     const boost::json::value&) {
  return {};
}

std::vector<std::string> patch_errors(const world::World&, const state::State&, ids::HouseIx,
                                      const boost::json::value&) {
  return {};
}

}  // namespace sim::plan::check
