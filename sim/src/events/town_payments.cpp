#include "events/town_payments.hpp"

namespace sim::events {

std::vector<TownPayment> town_payments(const state::State&) { return {}; }

}  // namespace sim::events
