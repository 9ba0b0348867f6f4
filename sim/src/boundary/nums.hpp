#pragma once
// The numeric lists every snapshot of the open game refills: per market, per market and
// good, and per route edge and good. They travel beside the snapshot's JSON, not in it.
#include <optional>
#include <vector>

namespace sim::boundary {

struct Nums {
  std::vector<double> market_days;
  std::vector<double> prices;
  std::vector<std::optional<double>> planned;
  std::vector<double> stocks;
  std::vector<double> demand;
  std::vector<double> inflow;
  std::vector<double> usual_demand;
  std::vector<double> edge_flows;
};

}  // namespace sim::boundary
