// The route edges the era's history and travel data name by their places.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "../sample_world.hpp"
#include "history/edges.hpp"
#include "world.hpp"

namespace t_history_edges {

using sim::history::PlacePair;
using sim::ids::Edge;

TEST(HistoryEdges, PairsThenTheProvincesEdgesSortedOnceEach) {
  const auto& w = sim::testing::sample_world();
  // The sample era's routes: 1 Chenliu–Suzhou canal, 6 Mingzhou–Suzhou and 7
  // Hangzhou–Mingzhou by sea, 5 Hangzhou–Mingzhou by road, 8 Ezhou–Suzhou river.
  const std::vector<PlacePair> pairs{{"suzhou", "ezhou"}, {"mingzhou", "hangzhou"}};
  auto by_pairs = sim::history::edges_of(w, pairs);
  ASSERT_TRUE(by_pairs) << by_pairs.error().message;
  EXPECT_EQ(*by_pairs, (std::vector<Edge>{Edge{5}, Edge{8}}))
      << "the first edge joining each pair, either way round, in route order";

  const std::array<sim::ids::Mkt, 1> mingzhou{w.market_index.at("mingzhou")};
  const std::array<sim::world::Mode, 1> sea{sim::world::Mode::sea};
  auto with_sea = sim::history::edges_of(w, pairs, mingzhou, sea);
  ASSERT_TRUE(with_sea) << with_sea.error().message;
  std::vector<Edge> want{Edge{5}, Edge{6}, Edge{7}, Edge{8}};
  for (std::size_t i = 0; i < w.routes.size(); ++i)
    if (w.routes[i].mode == sim::world::Mode::sea && w.routes[i].a == mingzhou[0] && i > 8)
      want.push_back(Edge{static_cast<std::uint32_t>(i)});  // the voyages out of the port
  EXPECT_EQ(*with_sea, want);

  const std::vector<PlacePair> unknown{{"suzhou", "ezhou"}, {"suzhou", "atlantis"}};
  auto r = sim::history::edges_of(w, unknown);
  ASSERT_FALSE(r);
  EXPECT_EQ(r.error().message, "history: no route suzhou–atlantis");
  const std::vector<PlacePair> apart{{"bianjing", "hangzhou"}};
  EXPECT_EQ(sim::history::edges_of(w, apart).error().message,
            "history: no route bianjing–hangzhou");
}

}  // namespace t_history_edges
