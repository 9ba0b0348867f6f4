#include "house/law.hpp"

#include <cstdint>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "../least_world.hpp"
#include "rng.hpp"
#include "state.hpp"

namespace sim::house::convoys {
namespace t_law {

constexpr std::uint64_t kSeed = 0x0123456789ABCDEFull;

state::State with_house() {
  state::State s = state::State::make(testing::least_world(), kSeed);
  House h;
  h.id = "tester";
  s.houses.list.push_back(std::move(h));
  return s;
}

const ids::HouseIx kHouse{0};

// The draw is the first output of the stream keyed by the text; the key's form and the
// period's rounding are what these cases pin.
TEST(LawDraw, IsTheFirstOutputOfTheKeyedStream) {
  const state::State s = with_house();
  struct Case {
    std::optional<std::uint32_t> subject;
    std::uint16_t market;
    const char* act;
    std::int32_t day;
    const char* purpose;
    const char* key;
  };
  const Case cases[] = {
      {12, 3, "held-enter", 0, "search", "law|tester|Some(12)|3|held-enter|0|search"},
      {0, 0, "held-leave", 9, "search", "law|tester|Some(0)|0|held-leave|0|search"},
      {std::nullopt, 7, "officialGoods", 10, "search", "law|tester|None|7|officialGoods|1|search"},
      {std::nullopt, 7, "report-official", -1, "x", "law|tester|None|7|report-official|-1|x"},
      {4000000000u, 65535, "a", -10, "b", "law|tester|Some(4000000000)|65535|a|-1|b"},
      {5, 1, "a", -11, "b", "law|tester|Some(5)|1|a|-2|b"},
      {5, 1, "a", 365, "b", "law|tester|Some(5)|1|a|36|b"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    const LawDraw d = law_draw(s, kHouse, c.subject, ids::Mkt{c.market}, c.act, c.day, c.purpose);
    rng::Rng want = rng::seed_stream(kSeed, c.key);
    EXPECT_EQ(d.x, want.next());
    EXPECT_EQ(static_cast<double>(d.raw) * 0x1p-32, d.x);
    EXPECT_GE(d.x, 0.0);
    EXPECT_LT(d.x, 1.0);
  }
}

TEST(LawDraw, DependsOnlyOnItsArgumentsAndThePeriod) {
  const state::State s = with_house();
  const auto draw = [&](std::optional<std::uint32_t> subject, std::int32_t day) {
    return law_draw(s, kHouse, subject, ids::Mkt{2}, "hide-transit-goods", day, "search").raw;
  };
  // Every day of a period gives the one draw; the next period another.
  for (std::int32_t day = 20; day < 30; ++day) EXPECT_EQ(draw(1, day), draw(1, 20));
  EXPECT_NE(draw(1, 30), draw(1, 29));
  EXPECT_NE(draw(1, -1), draw(1, 0));
  EXPECT_EQ(draw(1, -1), draw(1, -10));
  // No subject is not subject 0.
  EXPECT_NE(draw(std::nullopt, 5), draw(0, 5));
  // The other house's tag changes the key.
  state::State other = s;
  other.houses.list[0].id = "rival";
  EXPECT_NE(law_draw(other, kHouse, 1, ids::Mkt{2}, "hide-transit-goods", 20, "search").raw,
            draw(1, 20));
}

TEST(LawDraw, ChangesEveryDrawAfterARollAgain) {
  const world::World w = testing::least_world();
  state::State s = with_house();
  struct Key {
    std::optional<std::uint32_t> subject;
    const char* act;
    std::int32_t day;
  };
  const Key keys[] = {{1, "held-enter", 0}, {std::nullopt, "officialGoods", 15},
                      {9, "report-official", -3}, {0, "held-leave", 400}};
  std::vector<std::uint32_t> before;
  for (const Key& k : keys)
    before.push_back(law_draw(s, kHouse, k.subject, ids::Mkt{1}, k.act, k.day, "search").raw);
  ASSERT_TRUE(s.roll_again(w, 42));
  const std::uint64_t mixed = s.draw_seed();
  ASSERT_NE(mixed, kSeed);
  for (std::size_t i = 0; i < std::size(keys); ++i) {
    const LawDraw d =
        law_draw(s, kHouse, keys[i].subject, ids::Mkt{1}, keys[i].act, keys[i].day, "search");
    EXPECT_NE(d.raw, before[i]) << i;
  }
  // The rolled seed is the one the draw uses.
  rng::Rng want = rng::seed_stream(mixed, "law|tester|Some(1)|1|held-enter|0|search");
  EXPECT_EQ(law_draw(s, kHouse, 1, ids::Mkt{1}, "held-enter", 0, "search").x, want.next());
}

}  // namespace t_law
}  // namespace sim::house::convoys
