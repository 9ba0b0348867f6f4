#include <gtest/gtest.h>

#include <optional>

#include "../least_world.hpp"
#include "trading_party.hpp"
#include "unlawful.hpp"
#include "world.hpp"

namespace t_unlawful_law {

using sim::unlawful::Act;
using sim::unlawful::Plan;

TEST(UnlawfulLaw, ActsAreFoundByTheirWholeNameOnlyWhenTheEraHasThem) {
  sim::world::World w = sim::testing::least_world();
  EXPECT_EQ(sim::unlawful::act(w, "cappedGrain"), nullptr);  // no law at all

  w.unlawful = Plan{{Act{"embargoGrain", 0.2, 0.5, 1}, Act{"cappedGrain", 0.1, 0.3, 1}}};
  const Act* capped = sim::unlawful::act(w, "cappedGrain");
  ASSERT_NE(capped, nullptr);
  EXPECT_EQ(capped->seized, 0.3);
  EXPECT_EQ(sim::unlawful::act(w, "capped"), nullptr);
  EXPECT_EQ(sim::unlawful::act(w, "cappedGrainX"), nullptr);
  EXPECT_EQ(sim::unlawful::act(w, "privateSalt"), nullptr);
}

TEST(UnlawfulLaw, AYearlyChanceIsSpreadOverTheActsOfTheYear) {
  const Act yearly{"cappedGrain", 0.5, 0.4, 360};
  const double p = yearly.per_act(0.5);
  // Not caught in any of the year's 360 acts: the yearly chance of escaping.
  double escaped = 1;
  for (int i = 0; i < 360; ++i) escaped *= 1 - p;
  EXPECT_NEAR(escaped, 0.5, 1e-12);
  EXPECT_EQ(yearly.per_act(0), 0);
  EXPECT_EQ(yearly.per_act(1), 1);

  const Act each{"cappedGrain", 0.5, 0.4, 1};
  EXPECT_EQ(each.per_act(0.3), 0.3);
}

TEST(UnlawfulLaw, TheExpectedChargeKeepsWhatIsNotSeized) {
  const sim::trading_party::ActTerms terms;
  struct Case {
    Act act;
    double chance, p, keeps;
  } cases[] = {
      {{"a", 0.2, 0.5, 1}, 0.2, 0.2, 0.9},
      {{"a", 0.2, 0, 1}, 0.2, 0.2, 1},
      {{"a", 0.2, 1, 1}, 1, 1, 0},
      {{"a", 0.2, 0.5, 1}, 0.6, 0.6, 0.7},  // the caller's chance, not the act's own
  };
  for (const Case& c : cases) {
    const sim::unlawful::Sum s = c.act.sum(0, terms, 10, c.chance);
    EXPECT_DOUBLE_EQ(s.p, c.p) << c.chance;
    EXPECT_DOUBLE_EQ(s.keeps, c.keeps) << c.chance;
  }
}

}  // namespace t_unlawful_law
