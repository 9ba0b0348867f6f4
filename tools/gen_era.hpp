#pragma once
// A full-size synthetic era, written as the era's files: the sample era's shape scaled up
// (300 provinces in 24 circuits, 1,200 counties, 80 goods, 10 classes, some 2,900 routes,
// places abroad by sea and over the border, and every part the sample era has). The same
// seed always gives the same bytes. For the benchmarks and the gen-era tool only; the
// output is never checked in.
#include <cstddef>
#include <cstdint>
#include <filesystem>

#include "core/result.hpp"

namespace gen_era {

struct Summary {
  std::size_t files = 0;
  std::size_t bytes = 0;
  std::size_t provinces = 0;
  std::size_t counties = 0;
  std::size_t goods = 0;
  std::size_t routes = 0;
  std::size_t foreign = 0;
};

sim::Result<Summary> write_era(const std::filesystem::path& dir, std::uint64_t seed);

}  // namespace gen_era
