#include "world/txt.hpp"

#include <boost/json.hpp>

#include "json/read.hpp"

namespace sim::world {
namespace {

std::optional<std::array<double, 2>> pair_of(const boost::json::value& v) {
  const auto* a = v.if_array();
  if (!a || a->size() != 2 || !(*a)[0].is_number() || !(*a)[1].is_number()) return std::nullopt;
  return std::array<double, 2>{(*a)[0].to_number<double>(), (*a)[1].to_number<double>()};
}

}  // namespace

Status Window::read_json(json::In& in, Window& out) {
  SIM_TRY(boost::json::value v, in.raw());
  if (auto one = pair_of(v)) {
    out = Window{*one, std::nullopt};
    return {};
  }
  const auto* list = v.if_array();
  if (!list) return in.error("data did not match any variant of untagged enum S");
  Window w;
  for (std::size_t i = 0; i < list->size(); ++i) {
    auto range = pair_of((*list)[i]);
    if (!range) return in.error("data did not match any variant of untagged enum S");
    if (i == 0) w.first = *range;
    if (i == 1) w.second = *range;
  }
  if (list->empty() || list->size() > 2)
    return in.error(fmt::format("a window of {} ranges: one or two", list->size()));
  out = w;
  return {};
}

}  // namespace sim::world
