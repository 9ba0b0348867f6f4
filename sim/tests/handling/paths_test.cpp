// The first and last edges of a trip on the sample era's routes are those of the way the
// path tables choose, for every pair of markets and every transport mask.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <utility>

#include "era.hpp"
#include "era/bundle.hpp"
#include "handling.hpp"
#include "world.hpp"
#include "../sample_world.hpp"

namespace t_handling_paths {

namespace fs = std::filesystem;

using sim::testing::sample_world;

TEST(TripEnds, AreTheEndsOfTheChosenWay) {
  const sim::world::World& w = sample_world();
  const std::size_t n = w.market_names.size();
  ASSERT_GT(n, 2u);
  std::size_t trips = 0;
  for (std::uint8_t mask = 1; mask <= 15; ++mask)
    for (std::size_t a = 0; a < n; ++a)
      for (std::size_t b = 0; b < n; ++b) {
        const auto got = sim::handling::path_ends(w, sim::ids::Mkt{static_cast<std::uint16_t>(a)},
                                                  sim::ids::Mkt{static_cast<std::uint16_t>(b)},
                                                  mask);
        const auto way = w.paths.path_edges(mask, a, b, true, w.routes);
        const auto first = w.paths.first_edge(mask, a, b, true);
        if (!way.empty()) {
          EXPECT_EQ(got, (std::pair{way.front().v, way.back().v}))
              << "mask " << int{mask} << " from " << a << " to " << b;
          ++trips;
        } else if (first && a != b) {
          // A way that cannot be followed to its end still starts on its first edge.
          ASSERT_TRUE(got) << "mask " << int{mask} << " from " << a << " to " << b;
          EXPECT_EQ(got->first, first->v);
        } else {
          EXPECT_EQ(got, std::nullopt) << "mask " << int{mask} << " from " << a << " to " << b;
        }
      }
  EXPECT_GT(trips, 0u) << "some markets are joined";
}

}  // namespace t_handling_paths
