#pragma once
// The farm families of the population classes.
#include <array>
#include <cstdint>

namespace sim::pops::farm {

// Splits an amount of wen over the farm families' two parts by their weights; the parts
// sum to the amount (its sign carried over) whenever a weight is above 0.
std::array<std::int64_t, 2> split_coin(std::int64_t wen, const std::array<double, 2>& weights);

}  // namespace sim::pops::farm
