#include "ids.hpp"

#include <cmath>

#include "core/num.hpp"

namespace sim::ids {

Qty qty(double units) {
  double y = units * 1'000'000.0;
  if (std::isfinite(y)) {
    double m = y < 0 ? -y : y;
    double f = std::floor(m);
    double r = (m - f >= 0.5) ? f + 1.0 : f;
    y = y < 0 ? -r : r;
  }
  return sat_i64(y);
}

Alloc Slots::alloc() {
  ++live_count;
  if (!free.empty()) {
    std::uint32_t s = free.back();
    free.pop_back();
    live[s] = true;
    return Alloc{s, generations[s], false};
  }
  auto s = static_cast<std::uint32_t>(generations.size());
  generations.push_back(0);
  live.push_back(true);
  return Alloc{s, 0, true};
}

void Slots::release(Id id) {
  if (!is_current(id)) return;
  live[id.slot] = false;
  ++generations[id.slot];
  free.push_back(id.slot);
  --live_count;
}

std::optional<std::string> Slots::check() const {
  if (live.size() != generations.size())
    return fmt::format("a slot table holds {} generations but {} live flags", generations.size(),
                       live.size());
  std::vector<bool> seen(generations.size(), false);
  for (std::uint32_t s : free) {
    if (s >= generations.size() || live[s] || seen[s])
      return fmt::format("a slot table frees slot {} wrongly", s);
    seen[s] = true;
  }
  return std::nullopt;
}

bool Slots::is_live(std::uint32_t slot) const { return slot < live.size() && live[slot]; }

bool Slots::is_current(Id id) const { return is_live(id.slot) && generations[id.slot] == id.generation; }

std::vector<Id> Slots::live_ids(std::uint32_t first, std::uint32_t end) const {
  std::vector<Id> out;
  for (std::uint32_t s = first; s < end; ++s)
    if (is_live(s)) out.push_back(Id{s, generations[s]});
  return out;
}

}  // namespace sim::ids
