// The world's small lookups: classes of roles, glossary terms, era parts, place ids and
// the JSON form of texts and windows.
#include <gtest/gtest.h>

#include <boost/json.hpp>
#include <cmath>
#include <limits>

#include "json/write.hpp"
#include "world.hpp"

namespace sim::world {
namespace t_world_lookups {

World with_roles() {
  World w;
  w.roles = Roles{0, 1, 3, 2, 3};  // the officials are also the soldiers
  return w;
}

std::vector<ids::Cls> cls(std::initializer_list<std::uint8_t> v) {
  std::vector<ids::Cls> out;
  for (auto c : v) out.push_back(ids::Cls{c});
  return out;
}

TEST(Lookups, ClassesOfRolesAreDistinctInTheOrderOfTheirFirstRole) {
  World w = with_roles();
  using Names = std::vector<std::string_view>;
  auto r = w.classes_of(Names{"producer", "town", "producer"});
  ASSERT_TRUE(r);
  EXPECT_EQ(*r, cls({0, 1}));
  r = w.classes_of(Names{"official", "soldier"});
  ASSERT_TRUE(r);
  EXPECT_EQ(*r, cls({3}));
  r = w.classes_of(Names{});
  ASSERT_TRUE(r);
  EXPECT_TRUE(r->empty());
  r = w.classes_of(Names{"producer", "merchant"});
  ASSERT_FALSE(r);
  EXPECT_EQ(r.error().message, "no class with the role merchant");
  auto s = w.classes_of(std::vector<std::string>{"rentier"});
  ASSERT_TRUE(s);
  EXPECT_EQ(*s, cls({2}));
}

TEST(Lookups, RolesAreMatchedExactly) {
  Roles roles{0, 1, 3, 2, 4};
  EXPECT_EQ(roles.of("soldier"), ids::Cls{4});
  EXPECT_EQ(roles.of("rentier"), ids::Cls{2});
  for (std::string_view name : {"Producer", "producers", "", "town "})
    EXPECT_FALSE(roles.of(name)) << name;
}

TEST(Lookups, TermsPartsAndPlaceIds) {
  World w;
  w.locale.en["term.abroad"] = "abroad";
  w.locale.zh["term.salt"] = "盐";
  EXPECT_EQ(w.term_en("abroad", "x"), "abroad");
  EXPECT_EQ(w.term_en("salt", "the salt"), "the salt") << "only the English texts count";

  w.era = boost::json::parse(R"({"travel": {"a": 1}, "guilds": null})").as_object();
  auto travel = w.part_opt("travel");
  ASSERT_TRUE(travel);
  ASSERT_TRUE(*travel);
  EXPECT_EQ(**travel, boost::json::parse(R"({"a": 1})"));
  for (std::string_view absent : {"guilds", "court"}) {
    auto r = w.part_opt(absent);
    ASSERT_TRUE(r);
    EXPECT_FALSE(*r) << absent;
  }

  w.market_ids = {"a", "b", "champa"};
  w.counties.first_county = 3;
  w.counties.counties = {counties::County{"xiangfu", "Xiangfu", std::nullopt, ids::Mkt{0}},
                         counties::County{"daye", "Daye", std::nullopt, ids::Mkt{1}}};
  EXPECT_EQ(w.place_id(ids::Mkt{2}), "champa");
  EXPECT_EQ(w.place_id(ids::Mkt{3}), "xiangfu");
  EXPECT_EQ(w.place_id(ids::Mkt{4}), "daye");
}

TEST(Texts, TxtAndWindowAreWrittenInTheirOwnForms) {
  EXPECT_EQ(json::to_text(to_json(Txt{"农", "farmers"})), R"({"zh":"农","en":"farmers"})");
  EXPECT_EQ(json::to_text(to_json(Window{{3, 5}, std::nullopt})), "[3.0,5.0]");
  EXPECT_EQ(json::to_text(to_json(Window{{10, 12}, std::array<double, 2>{1, 2}})),
            "[[10.0,12.0],[1.0,2.0]]");
  const double inf = std::numeric_limits<double>::infinity();
  boost::json::value v = to_json(Window{{std::nan(""), 2}, std::array<double, 2>{1, inf}});
  EXPECT_TRUE(v.as_array()[0].as_array()[0].is_null());
  EXPECT_TRUE(v.as_array()[1].as_array()[1].is_null());
  EXPECT_EQ(json::to_text(v), "[[null,2.0],[1.0,null]]");
}

}  // namespace t_world_lookups
}  // namespace sim::world
