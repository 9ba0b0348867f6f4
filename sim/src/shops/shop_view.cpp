#include "shops/shop_view.hpp"

namespace sim::shops {

std::map<std::string, boost::json::value> view(const world::World&, const state::State&,
                                               ids::HouseIx) {
  return {};
}

}  // namespace sim::shops
