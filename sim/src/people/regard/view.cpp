#include "people/regard/view.hpp"

#include <boost/json.hpp>

namespace sim::people::regard {

std::vector<ManLine> lines_of_man(const state::State&, ids::HouseIx, std::uint32_t) { return {}; }

boost::json::value json(const std::vector<ManLine>&, bool) { return boost::json::array{}; }

boost::json::value consent_json(const state::State&, ids::HouseIx, std::uint32_t) {
  return nullptr;
}

}  // namespace sim::people::regard
