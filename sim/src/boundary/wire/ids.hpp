#pragma once
// The ids an encoded order names things by. The ones that begin with the house's tag
// take it from the context's house record, so that a record that matches no house in
// the state still leads its own ids.
#include <cstdint>
#include <string>

#include "shops_rec.hpp"

namespace sim::boundary::wire {

struct Ctx;

std::string convoy_id(const Ctx& ctx, std::uint32_t convoy);      // "{tag}-c{}"
std::string workshop_id(const Ctx& ctx, std::uint32_t workshop);  // "{tag}-w{}"
std::string loan_id(const Ctx& ctx, std::uint32_t loan);          // "{tag}-l{}"
std::string state_loan_id(const Ctx& ctx, std::uint32_t loan);    // "{tag}-s{}"
std::string event_id(std::uint32_t event);                        // "e{}"
std::string offer_id(std::uint32_t offer);                        // "o{}"
std::string proposal_id(std::uint32_t proposal);                  // "p{}"
std::string letter_id(std::uint32_t letter);                      // "l{}"

// A man working for the house (hand, agent, kin or named man), by the house's index.
std::string man_id(const Ctx& ctx, std::uint32_t man);
// A great house's tag, or a merchant household's "a{mark}{number}".
std::string home_tag(const Ctx& ctx, const shops::Owner& home);
// A person of a home: a man id for a great house, "{home tag}-n{}" for a merchant household.
std::string home_kin(const Ctx& ctx, const shops::Owner& home, std::uint32_t person);

}  // namespace sim::boundary::wire
