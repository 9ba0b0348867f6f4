// Sending men to attend, how far the house runs itself (its systems, convoys and workshops
// by hand or by its automation, the systems it hands to an agent, its priorities), and
// buying and planting word.
#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "house.hpp"
#include "house/orders.hpp"
#include "house/orders/families.hpp"
#include "house_rec.hpp"
#include "information/lies_word.hpp"
#include "orders.hpp"
#include "orders/kind_rec.hpp"
#include "orders_rec.hpp"
#include "people/post_attend.hpp"
#include "plan/rules_convoy.hpp"
#include "state.hpp"

namespace sim::house::orders::men_kinds {

namespace {

namespace k = sim::orders::kind;
namespace sw = sim::orders::switches;
using sim::orders::By;
using sim::orders::Outcome;
using sim::orders::System;

constexpr std::array<std::string_view, kSystems> kSystemNames{
    "trade", "workshops", "finance", "kin", "household", "state"};

Outcome done_without_detail() { return Outcome{sim::orders::Done{}}; }

bool by_auto(const sim::orders::Order& order) { return order.by == By::Auto; }

// Takes out of the command queue what the house's automation queued that matches, so that
// nothing it decided runs after the house took the matter back; the rest keep their order.
template <class Match>
void drop_automation(state::State& state, ids::HouseIx house, Match match) {
  std::erase_if(state.commands, [&](const sim::orders::Command& c) {
    return c.house == house && by_auto(c.order) && match(*c.order.kind);
  });
}

void drop_system(state::State& state, ids::HouseIx house, std::uint8_t system) {
  drop_automation(state, house, [&](const sim::orders::Kind& kind) {
    return sim::orders::system_of(kind) == system;
  });
}

Outcome set_switch(state::State& state, ids::HouseIx house, const k::SetSwitch& x) {
  House& h = state.houses[house];
  if (const auto* s = std::get_if<sw::System>(&x.switch_)) {
    const auto system = static_cast<std::uint8_t>(s->system);
    if (h.agent) std::erase(*h.agent, system);
    set_system(h, s->system, x.auto_);
    if (!x.auto_) drop_system(state, house, system);
    return done_without_detail();
  }
  if (std::holds_alternative<sw::Convoy>(x.switch_)) {
    const auto at = x.id ? find_convoy(state, house, *x.id) : std::nullopt;
    if (!at) return fail("no such convoy");
    Convoy& c = h.convoys[*at];
    c.auto_ = x.auto_;
    if (!x.auto_) {
      std::erase_if(c.pending, by_auto);
      drop_automation(state, house, [&](const sim::orders::Kind& kind) {
        return plan::rules::convoy_of(kind) == *x.id;
      });
    }
    return done_without_detail();
  }
  auto it = std::ranges::find_if(h.workshops,
                                 [&](const Workshop& w) { return x.id && w.id == *x.id; });
  if (it == h.workshops.end()) return fail("no such workshop");
  it->auto_ = x.auto_;
  if (!x.auto_)
    drop_automation(state, house, [&](const sim::orders::Kind& kind) {
      if (const auto* u = std::get_if<k::Upgrade>(&kind.v)) return u->workshop == *x.id;
      if (const auto* w = std::get_if<k::SetWorkshop>(&kind.v)) return w->workshop == *x.id;
      return false;
    });
  return done_without_detail();
}

Outcome set_priorities(state::State& state, ids::HouseIx house, const k::SetPriorities& x) {
  House& h = state.houses[house];
  if (x.priorities.posture != h.priorities.posture) h.posture_chosen = true;
  h.priorities = x.priorities;
  return done_without_detail();
}

Outcome set_agent(state::State& state, ids::HouseIx house, const k::SetAgent& x) {
  // Named once each, in the systems' own order; anything past the last system means none.
  std::array<bool, kSystems> held{};
  for (System s : x.systems)
    if (static_cast<std::size_t>(s) < kSystems) held[static_cast<std::size_t>(s)] = true;
  std::vector<std::uint8_t> systems;
  std::string names;
  for (std::size_t s = 0; s < kSystems; ++s)
    if (held[s]) {
      systems.push_back(static_cast<std::uint8_t>(s));
      if (!names.empty()) names += ", ";
      names += kSystemNames[s];
    }
  const std::string detail = "the agent holds " + (names.empty() ? std::string("nothing") : names);

  House& h = state.houses[house];
  // What an outside agent gives up goes back to the automation of a house the player does
  // not run. A saved list may name anything; only real systems are handed back.
  if (!h.is_player && h.agent)
    for (std::uint8_t s : *h.agent)
      if (s < kSystems && !held[s]) set_system(h, static_cast<System>(s), true);
  for (std::uint8_t s : systems) set_system(h, static_cast<System>(s), false);
  drop_automation(state, house, [&](const sim::orders::Kind& kind) {
    const std::uint8_t s = sim::orders::system_of(kind);
    return s < kSystems && held[s];
  });
  if (systems.empty())
    state.houses[house].agent.reset();
  else
    state.houses[house].agent = std::move(systems);
  return Outcome::done(detail);
}

}  // namespace

Result<sim::orders::Outcome> run(const world::World& world, state::State& state,
                                 derived::Derived& derived, ids::HouseIx house,
                                 const sim::orders::Order& order, bool) {
  const sim::orders::Kind& kind = *order.kind;
  const bool automated = by_auto(order);
  if (const auto* x = std::get_if<k::Attend>(&kind.v)) {
    if (auto refusal = people::post::attend_by(world, state, house, x->kin, x->on, x->then,
                                               x->call, !automated))
      return fail(std::move(*refusal));
    return done_without_detail();
  }
  if (const auto* x = std::get_if<k::SetSwitch>(&kind.v)) return set_switch(state, house, *x);
  if (const auto* x = std::get_if<k::SetPriorities>(&kind.v))
    return set_priorities(state, house, *x);
  if (const auto* x = std::get_if<k::SetAgent>(&kind.v)) return set_agent(state, house, *x);
  if (const auto* x = std::get_if<k::BuyWord>(&kind.v))
    return information::lies::buy_word(world, state, derived, house, x->market, x->seller,
                                       x->far, automated);
  if (const auto* x = std::get_if<k::PlantNews>(&kind.v))
    return information::lies::plant_news(world, state, house, x->target, x->market, x->good,
                                         x->price, !automated);
  return fail(fmt::format("{}: not a men, settings or word order", kind.type_name()));
}

}  // namespace sim::house::orders::men_kinds
