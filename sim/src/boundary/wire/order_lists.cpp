#include <array>
#include <boost/json/value.hpp>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "boundary/wire/order.hpp"
#include "state.hpp"

namespace sim::boundary::wire {

namespace order_lists {

constexpr std::array<std::string_view, 6> kSystemNames{"trade", "workshops", "finance",
                                                       "kin",   "household", "state"};

}  // namespace order_lists

std::string_view system_name(std::uint8_t system) {
  return system < order_lists::kSystemNames.size() ? order_lists::kSystemNames[system]
                                                   : std::string_view{};
}

boost::json::array rolls(const std::vector<state::Roll>& list) {
  boost::json::array out;
  out.reserve(list.size());
  for (const state::Roll& r : list) {
    boost::json::object roll;
    roll.emplace("day", static_cast<std::int64_t>(r.day));
    roll.emplace("number", std::to_string(r.nonce));
    out.push_back(std::move(roll));
  }
  return out;
}

boost::json::array systems_json(std::span<const std::uint8_t> systems) {
  boost::json::array out;
  out.reserve(systems.size());
  for (std::uint8_t s : systems) {
    const std::string_view name = system_name(s);
    if (name.empty())
      out.push_back(nullptr);
    else
      out.push_back(boost::json::string_view(name.data(), name.size()));
  }
  return out;
}

}  // namespace sim::boundary::wire
