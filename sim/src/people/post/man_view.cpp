#include "people/post/man_view.hpp"

#include <boost/json.hpp>

namespace sim::people::post {

boost::json::value man_json(const state::State&, ids::HouseIx, std::uint32_t) { return nullptr; }

}  // namespace sim::people::post
