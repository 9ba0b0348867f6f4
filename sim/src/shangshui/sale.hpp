#pragma once
// The sales tax on a house's sale, and the law on goods declared under an official
// household's name. The office does not search such goods yet: it never finds them.
#include <cstdint>
#include <optional>
#include <string_view>

#include "core/result.hpp"
#include "ids.hpp"

namespace sim::world {
struct World;
}
namespace sim::state {
struct State;
}
namespace sim::derived {
struct Derived;
}

namespace sim::shangshui {

// Pays the sales tax due on a sale of `amount` wen of the good; gives the tax paid.
Result<std::int64_t> pay_sale(const world::World& world, state::State& state,
                              derived::Derived& derived, ids::Holder holder, ids::Mkt market,
                              double amount, ids::Good good);

}  // namespace sim::shangshui

namespace sim::shangshui::penalty {

// Whether the office finds goods of that weight declared under an official name; `place`
// is the convoy handling them, else the house's warehouse at the market.
bool search_official(const world::World& world, state::State& state, ids::HouseIx house,
                     std::optional<std::uint32_t> place, ids::Mkt market, double weight,
                     std::int32_t day, std::string_view what);
// Shares the proceeds of forfeited goods between the office and the captor.
Status share_proceeds(const world::World& world, state::State& state, derived::Derived& derived,
                      ids::Holder holder, ids::Mkt market, std::int64_t amount);
// Sentences the declarant.
Status sentence_official(const world::World& world, state::State& state,
                         derived::Derived& derived, ids::HouseIx house, ids::Mkt market,
                         bool leads, std::uint32_t man);
// Notes goods that escaped the tax under an official name.
void escaped(const world::World& world, state::State& state, ids::HouseIx house, double amount);

}  // namespace sim::shangshui::penalty
