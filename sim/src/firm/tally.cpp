#include "firm/tally.hpp"

namespace sim::firm {

void tally(state::State&, const orders::Order&, const orders::Outcome&) {}

}  // namespace sim::firm
