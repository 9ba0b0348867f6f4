#include "policies/yamen.hpp"

namespace sim::policies::yamen {

std::optional<Service> service_of(const state::State&, ids::HouseIx) { return std::nullopt; }

}  // namespace sim::policies::yamen
