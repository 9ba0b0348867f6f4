#pragma once
// The court mints' plan: where coin is cast, in which metal and at what share of the
// yearly casting.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/result.hpp"
#include "era/court.hpp"
#include "ids.hpp"

namespace sim::mint {

// Per wen cast.
struct Casting {
  double metal = 0;
  double cost = 0;
  double copper = 0;  // the wage cap of plain casting
  bool operator==(const Casting&) const = default;
};

struct MintPlan {
  std::optional<CopperCfg> copper;
  std::optional<InnerCfg> inner;
  // One entry per mint in each of these four.
  std::vector<ids::Mkt> markets;
  std::vector<double> shares;
  std::vector<std::optional<ids::Good>> metal_goods;
  std::vector<double> materials;
  double total = 0;  // planned yearly casting in wen
  double copper_share = 0;
  Casting casting;

  // None when the court names no mint figure.
  static Result<std::optional<MintPlan>> build(const CourtCfg& court,
                                               const std::map<std::string, ids::Mkt>& markets,
                                               const std::map<std::string, ids::Good>& goods);
};

// The casting terms of the era's casting record.
Result<Casting> casting(const CastingRow& row);

}  // namespace sim::mint
