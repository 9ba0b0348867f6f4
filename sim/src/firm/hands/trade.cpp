#include "firm/hands/trade.hpp"

namespace sim::firm::hands {

std::optional<double> goods_practice(const state::State&, ids::HouseIx, std::uint32_t) {
  return std::nullopt;
}
std::optional<std::string> name_of(const state::State&, ids::HouseIx, std::uint32_t) {
  return std::nullopt;
}

}  // namespace sim::firm::hands
