#pragma once
// The coin plan: how much coin the realm holds at the opening and where, how long the
// classes keep their income in coin, how fast coin wears and when melting it pays.
#include <optional>
#include <string>
#include <vector>

#include "core/result.hpp"

namespace sim::world {
struct World;
}

namespace sim::coin {

struct Melting {
  double coins_per_jin = 0;  // coins to one jin of copper
  double switch_price = 0;   // wen per jin of copper up to which buying copper pays
  static constexpr std::string_view kJsonName = "Melting";
  template <class F>
  void fields(F& f) {
    f("coinsPerJin", coins_per_jin);
    f("switchPrice", switch_price);
  }
  bool operator==(const Melting&) const = default;
};

// The opening coin of one money area, in whole wen of the area.
struct AreaCoin {
  bool planned = false;  // when false the amounts mean nothing
  double total = 0;
  double granaries = 0;
  double shiyi = 0;
  double inner = 0;
  double mianyi = 0;
  double northwest_state = 0;
  double northwest_private = 0;
  bool operator==(const AreaCoin&) const = default;
};

struct StockPlan {
  std::vector<std::string> northwest_circuits;
  std::vector<std::optional<double>> private_days;  // per class
  double loss_a_year = 0;
  bool operator==(const StockPlan&) const = default;
};

// The most coin, in wen, that a new game lays out from the era's figures, every amount
// counted in magnitude: each is then a whole number a float holds exactly, and the
// 64-bit sums of the opening stay far from overflowing.
inline constexpr double kMostCoin = 9007199254740992.0;  // 2^53

struct Plan {
  std::optional<Melting> melting;
  std::vector<AreaCoin> areas;  // per money area
  std::optional<StockPlan> stock;
  bool operator==(const Plan&) const = default;

  // Refuses, naming the figure, an era whose opening coin (the plan's amounts and the
  // markets' cash for their turnover) adds up to more than kMostCoin.
  static Result<Plan> from_world(const world::World& world);
};

}  // namespace sim::coin
