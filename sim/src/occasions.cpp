#include "occasions.hpp"

namespace sim::occasions {

Result<std::string> preview(const world::World&, state::State&, derived::Derived&, ids::HouseIx,
                            std::string_view) {
  return std::string{};
}

}  // namespace sim::occasions
