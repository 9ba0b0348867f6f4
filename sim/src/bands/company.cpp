#include "bands/company.hpp"

namespace sim::bands {

bool waiting_company(const state::State&, ids::HouseIx, std::uint32_t) { return false; }

std::uint16_t guards_of(const state::State&, ids::HouseIx, std::uint32_t) { return 0; }

}  // namespace sim::bands
