#pragma once
// The roads' seasons and the cost of goods on the way: the monsoon that slows coastal
// sailing against it, and what carrying a cargo's value costs per day.
#include <array>
#include <optional>
#include <vector>

namespace sim::settings::roads {

struct Roads {
  // Days of the year (both ends included) when the monsoon blows from the lower latitudes;
  // none: no monsoon.
  std::optional<std::vector<std::array<double, 2>>> monsoon =
      std::vector<std::array<double, 2>>{{120.0, 240.0}};
  double against_wind = 0.5;        // more days sailing against it
  double carrying_monthly = 0.015;  // of a cargo's value per month on the road
  double carrying_daily = 0.0;

  template <class V>
  void fields(V& v) const {
    v("monsoon", monsoon);
    v("againstWind", against_wind);
    v("carryingMonthly", carrying_monthly);
    v("carryingDaily", carrying_daily);
  }
};

}  // namespace sim::settings::roads
