#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "fixture.hpp"
#include "ledger.hpp"
#include "js.hpp"
#include "money_areas.hpp"
#include "money_areas/claims.hpp"
#include "money_areas/kinds.hpp"
#include "state.hpp"

namespace t_money_kinds_paper {

using namespace t_money_kinds_fixture;
using sim::money_areas::Term;
namespace kinds = sim::money_areas::kinds;
namespace claims = sim::money_areas::claims;

struct PaperKinds : MoneyKinds {};

TEST_F(PaperKinds, PaperEffectsActOnTheResolvedAreasNotes) {
  auto& a = open_iron_paper(20);  // faces 4, 3, 3 in terms 3, 4, 5
  ASSERT_TRUE(kinds::apply_paper_issue(w, s, act, std::nullopt, {"iron", 7, std::nullopt}, {}));
  EXPECT_EQ(a.term_issue, 7);
  ASSERT_TRUE(kinds::apply_paper_issue(w, s, act, std::nullopt, {"iron", -1, std::nullopt}, {}));
  EXPECT_EQ(a.term_issue, 7);
  EXPECT_FALSE(s.paper_claims.northwest);
  // A northwest ceiling sets notes of the coming term aside, in the area's own wen.
  ASSERT_TRUE(kinds::apply_paper_issue(w, s, act, std::nullopt, {"iron", -1, 0.5}, {}));
  const double face = 0.5 * 1000.0 / sim::money_areas::parity(w, one) * a.scale;
  EXPECT_EQ(s.paper_claims.northwest,
            (claims::NorthwestAllotment{one, a.next_term, sim::js::round_wen(face)}));

  ASSERT_TRUE(kinds::apply_paper_repudiate(w, s, act, std::nullopt, {"copper", {4}}, {}));
  ASSERT_TRUE(kinds::apply_paper_repudiate(w, s, act, std::nullopt, {"tin", {4}}, {}));
  EXPECT_EQ(a.terms.size(), 3u);
  ASSERT_TRUE(kinds::apply_paper_repudiate(w, s, act, std::nullopt, {std::nullopt, {4}}, {}));
  EXPECT_EQ(a.terms, (std::vector<Term>{{3, 1014, 4}, {5, 1020, 3}}));

  ASSERT_TRUE(kinds::apply_paper_swap(w, s, act, std::nullopt, {"iron", 2}, {}));
  EXPECT_EQ(a.terms, (std::vector<Term>{{3, 1014, 2}, {5, 1020, 2}}));

  // The state buys back what the public holds, through the area's treasury purse.
  const Holder h = add(HolderKind::Purse, one, 0);
  give(h, 2);
  const auto k = claims::key(one, 3);
  s.paper_claims.add(h, k.first, k.second, 2, 2);
  give(rows(one).treasury_purse, 50);
  ASSERT_TRUE(kinds::apply_paper_buy(w, s, act, std::nullopt, {"copper", 1000}, {}));
  EXPECT_EQ(s.paper_claims.of(one, 3).size(), 1u);
  ASSERT_TRUE(kinds::apply_paper_buy(w, s, act, std::nullopt, {"iron", 1000}, {}));
  EXPECT_TRUE(s.paper_claims.of(one, 3).empty());
  EXPECT_TRUE(sim::ledger::check(s));

  // Without notes the issue is left alone.
  open_pool(two, 100, 100);
  ASSERT_TRUE(kinds::apply_paper_issue(w, s, act, std::nullopt, {"tin", 7, std::nullopt}, {}));
  EXPECT_EQ(s.money.area(two)->term_issue, 0);
}

}  // namespace t_money_kinds_paper
