#include "boundary/wire/ids.hpp"

#include <fmt/format.h>

#include <variant>

#include "boundary/wire/late.hpp"
#include "firm.hpp"
#include "house_rec.hpp"
#include "household/home_rec.hpp"
#include "state.hpp"

namespace sim::boundary::wire {

namespace wire_ids {

// A house the state does not hold (an order read from a save may name one) reads as
// the unknown house rather than reaching past the list.
constexpr std::string_view kNoHouse = "?";

bool held(const state::State& state, ids::HouseIx house) { return house.i() < state.houses.size(); }

household::Home home_of(const shops::Owner& owner) {
  if (const auto* p = std::get_if<shops::owner::Played>(&owner))
    return household::Home{household::home::Great{p->house}};
  return household::Home{household::home::Merchant{std::get<shops::owner::Merchant>(owner).id}};
}

}  // namespace wire_ids

std::string convoy_id(const Ctx& ctx, std::uint32_t convoy) {
  return fmt::format("{}-c{}", ctx.house.id, convoy);
}
std::string workshop_id(const Ctx& ctx, std::uint32_t workshop) {
  return fmt::format("{}-w{}", ctx.house.id, workshop);
}
std::string loan_id(const Ctx& ctx, std::uint32_t loan) {
  return fmt::format("{}-l{}", ctx.house.id, loan);
}
std::string state_loan_id(const Ctx& ctx, std::uint32_t loan) {
  return fmt::format("{}-s{}", ctx.house.id, loan);
}
std::string event_id(std::uint32_t event) { return fmt::format("e{}", event); }
std::string offer_id(std::uint32_t offer) { return fmt::format("o{}", offer); }
std::string proposal_id(std::uint32_t proposal) { return fmt::format("p{}", proposal); }
std::string letter_id(std::uint32_t letter) { return fmt::format("l{}", letter); }

std::string man_id(const Ctx& ctx, std::uint32_t man) {
  // With no house in the state the index names none; the man is the given house's own.
  if (!wire_ids::held(ctx.state, ctx.index)) return fmt::format("{}-n{}", ctx.house.id, man);
  return firm::man_tag(ctx.state, ctx.index, man);
}

std::string home_tag(const Ctx& ctx, const shops::Owner& home) {
  if (const auto* p = std::get_if<shops::owner::Played>(&home);
      p && !wire_ids::held(ctx.state, p->house))
    return std::string(wire_ids::kNoHouse);
  return wire_ids::home_of(home).tag(ctx.state);
}

std::string home_kin(const Ctx& ctx, const shops::Owner& home, std::uint32_t person) {
  if (const auto* p = std::get_if<shops::owner::Played>(&home);
      p && !wire_ids::held(ctx.state, p->house))
    return fmt::format("{}-n{}", wire_ids::kNoHouse, person);
  return wire_ids::home_of(home).kin_tag(ctx.state, person);
}

}  // namespace sim::boundary::wire
