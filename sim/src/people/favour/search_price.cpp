#include "people/favour/search_price.hpp"

namespace sim::people::favour {

Result<std::uint8_t> search_price(const world::World&, state::State&, derived::Derived&,
                                  ids::HouseIx, ids::Mkt, double, double, const std::string&,
                                  std::uint32_t, std::string_view, std::uint32_t) {
  return std::uint8_t{0};
}

}  // namespace sim::people::favour
