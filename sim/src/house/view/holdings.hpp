#pragma once
// What a house holds and owes as its view shows it: warehouses, workshops, shops, the
// shops' years and debts, branches and vault loans.
#include <optional>

#include <boost/json/fwd.hpp>

#include "ids.hpp"

namespace sim::world {
struct World;
}
namespace sim::state {
struct State;
}
namespace sim::house {
struct House;
}

namespace sim::house::view {

// Each takes the house's index among the state's houses, none when the house is not one
// of them; the parts kept by index then take their empty forms.
boost::json::value warehouses_ts(const house::House& house);
boost::json::value workshops_ts(const world::World& world, const house::House& house);
boost::json::value shops_ts(const world::World& world, const state::State& state,
                            std::optional<ids::HouseIx> index);
boost::json::value shop_years_ts(const world::World& world, const state::State& state,
                                 const house::House& house, std::optional<ids::HouseIx> index);
boost::json::value shop_debts_ts(const world::World& world, const state::State& state,
                                 std::optional<ids::HouseIx> index);
boost::json::value branches_ts(const world::World& world, const state::State& state,
                               const house::House& house, std::optional<ids::HouseIx> index);
boost::json::value loans_ts(const house::House& house);

}  // namespace sim::house::view
