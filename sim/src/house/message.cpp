#include "house/message.hpp"

namespace sim::house {

void message(state::State&, ids::HouseIx, std::string) {}

}  // namespace sim::house
