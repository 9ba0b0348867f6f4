#include "settings.hpp"

#include <boost/json/value.hpp>

#include "json/record_value.hpp"

namespace sim::settings {

Settings Settings::defaults() { return Settings{}; }

boost::json::value Settings::to_json() const { return sim::json::record_value(*this); }

boost::json::value to_json(const engine::Core& core) { return sim::json::record_value(core); }

boost::json::value to_json(const CapacitySettings& capacity) {
  return sim::json::record_value(capacity);
}

void apply_neutral_people(Settings& s) {
  if (!s.neutral.people) return;
  auto& pop = s.population;
  const auto& b = pop.start_bands;
  const auto& d = pop.deaths;
  // Summed in this order: the rates must come out the same on every machine.
  const double first = b[0] * d[0];
  const double total = (first + b[1] * d[1]) + b[2] * d[2];
  pop.births_per_adult = total / b[1];
  pop.age_up = {(total - first) / b[0], (b[2] * d[2]) / b[1]};
}

}  // namespace sim::settings
