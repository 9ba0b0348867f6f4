// The snapshot and the numeric arrays handed out beside it.
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core_fixture.hpp"
#include "slots.hpp"

namespace vantamere::snapshot_test {

using namespace vantamere::testing;
namespace lib = vantamere::lib;

std::vector<double> array_at(std::uint32_t index) {
  const double* p = core_nums_ptr(index);
  const std::size_t n = core_nums_len(index);
  if (n == 0) return {};
  return std::vector<double>(p, p + n);
}

TEST(Snapshot, NoGameGivesNoArraysAndLeavesErrorAlone) {
  on_fresh_thread([] {
    EXPECT_EQ(core_snapshot(), -1);
    EXPECT_EQ(error(), "no game is open");
    lib::ERROR = "earlier";
    for (std::uint32_t i : {0u, 3u, 6u, 9u}) {
      EXPECT_EQ(core_nums_len(i), 0u);
      EXPECT_EQ(core_nums_ptr(i), nullptr);
    }
    EXPECT_EQ(error(), "earlier");
  });
}

TEST(Snapshot, EachIndexNamesItsArrayAndThePlansAreNotOne) {
  on_fresh_thread([] {
    ASSERT_EQ(open(), "");
    for (std::uint32_t i = 0; i < 8; ++i) EXPECT_EQ(core_nums_len(i), 0u) << i;
    // Lists of lengths 1 to 8 in their order, each filled with its own number.
    sim::boundary::Nums& n = lib::PLAY->nums;
    std::vector<double>* lists[] = {&n.market_days, &n.prices, &n.stocks, &n.demand,
                                    &n.inflow, &n.usual_demand, &n.edge_flows};
    const std::size_t lengths[] = {1, 2, 4, 5, 6, 7, 8};
    for (std::size_t k = 0; k < 7; ++k) lists[k]->assign(lengths[k], 0.5 + static_cast<double>(k));
    n.planned.assign(3, 1.0);
    const std::size_t want[] = {1, 2, 4, 5, 6, 7, 8, 8, 8};
    for (std::uint32_t i = 0; i < 9; ++i) {
      EXPECT_EQ(core_nums_len(i), want[i]) << i;
      EXPECT_EQ(array_at(i), *lists[std::min<std::uint32_t>(i, 6)]) << i;
    }
    EXPECT_EQ(core_nums_len(4294967295u), 8u);
    // The elements are the floats' own little-endian bytes.
    n.prices = {1.5};
    unsigned char raw[8];
    std::memcpy(raw, core_nums_ptr(1), 8);
    const unsigned char one_and_a_half[8] = {0, 0, 0, 0, 0, 0, 0xf8, 0x3f};
    EXPECT_EQ(std::memcmp(raw, one_and_a_half, 8), 0);
  });
}

TEST(Snapshot, IsAnObjectAndTwoInARowGiveEqualArrays) {
  on_fresh_thread([] {
    ASSERT_EQ(open(), "");
    ASSERT_EQ(core_tick(3), 3);
    const std::string first = answer_of(core_snapshot());
    ASSERT_EQ(first.front(), '{') << first;
    std::vector<std::vector<double>> arrays;
    for (std::uint32_t i = 0; i < 7; ++i) arrays.push_back(array_at(i));
    ASSERT_GT(core_snapshot(), 0);
    for (std::uint32_t i = 0; i < 7; ++i) EXPECT_EQ(array_at(i), arrays[i]) << i;
  });
}

}  // namespace vantamere::snapshot_test
