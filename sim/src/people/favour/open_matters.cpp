#include "people/favour/open_matters.hpp"

namespace sim::people::favour {

bool open_on_convoy(const state::State&, ids::HouseIx, std::uint32_t) { return false; }

}  // namespace sim::people::favour
