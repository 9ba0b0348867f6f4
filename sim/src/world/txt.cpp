#include "world/txt.hpp"

#include <cmath>

#include <boost/json.hpp>

#include "json/read.hpp"

namespace sim::world {
namespace {

std::optional<std::array<double, 2>> pair_of(const boost::json::value& v) {
  const auto* a = v.if_array();
  if (!a || a->size() != 2 || !(*a)[0].is_number() || !(*a)[1].is_number()) return std::nullopt;
  return std::array<double, 2>{(*a)[0].to_number<double>(), (*a)[1].to_number<double>()};
}

boost::json::value range_json(const std::array<double, 2>& r) {
  boost::json::array a;
  for (double x : r) a.push_back(std::isfinite(x) ? boost::json::value(x) : boost::json::value(nullptr));
  return a;
}

}  // namespace

boost::json::value to_json(const Txt& text) {
  boost::json::object o;
  o.emplace("zh", text.zh);
  o.emplace("en", text.en);
  return o;
}

boost::json::value to_json(const Window& window) {
  if (!window.second) return range_json(window.first);
  return boost::json::array{range_json(window.first), range_json(*window.second)};
}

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
