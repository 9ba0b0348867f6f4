#include "information/house_book.hpp"

#include <boost/json.hpp>

namespace sim::information {

std::vector<std::int32_t> known_as_of(const state::State&, ids::HouseIx) { return {}; }

std::vector<std::pair<ids::Good, double>> known_standing(const state::State&, ids::HouseIx,
                                                         ids::Mkt) {
  return {};
}

std::vector<Teller> tellers_of(const state::State&, ids::HouseIx) { return {}; }

}  // namespace sim::information

namespace sim::information::book {

boost::json::value teller_json(const state::State&, ids::HouseIx, const Teller&) {
  return nullptr;
}

}  // namespace sim::information::book

namespace sim::information::wrong {

std::optional<std::uint64_t> report_for_house(const state::State&, ids::HouseIx, ids::Mkt,
                                              double) {
  return std::nullopt;
}

bool planted(const state::State&, std::uint64_t, ids::HouseIx, ids::Mkt) { return false; }

}  // namespace sim::information::wrong

namespace sim::information::reckon {

boost::json::value view_json(const world::World&, const state::State&, ids::HouseIx) {
  return boost::json::object{};
}

}  // namespace sim::information::reckon
