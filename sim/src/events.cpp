#include "events.hpp"

namespace sim::events {

Status events_step(const world::World&, state::State&, derived::Derived&) { return {}; }

std::vector<PendingRef> pending(const state::State&) { return {}; }

std::vector<ids::HouseIx> fired_houses(const state::State&) { return {}; }

std::vector<Answered> answered(const state::State&) { return {}; }

void drop_pending(state::State&, const std::function<bool(const PendingRef&)>&) {}

std::optional<std::string> contract_kind(const Contract&) { return std::nullopt; }

std::optional<Answer> answer_of(const state::State&, ids::HouseIx, std::string_view) {
  return std::nullopt;
}

bool defined(const world::World&, std::string_view) { return false; }

}  // namespace sim::events
