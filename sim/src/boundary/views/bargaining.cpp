#include "boundary/views/bargaining.hpp"

#include <boost/json.hpp>

namespace sim::boundary::views::bargaining {

boost::json::array expected(const world::World&, const state::State&, ids::HouseIx, std::uint32_t,
                            ids::Mkt, std::span<const ids::Good>) {
  return {};
}

}  // namespace sim::boundary::views::bargaining
