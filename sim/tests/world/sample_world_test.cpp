// The sample era builds a world; two builds of it are the same world, member by member
// and number by number; and the world has the shape the sample era describes.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <ranges>
#include <set>
#include <span>
#include <string>
#include <tuple>
#include <type_traits>
#include <variant>
#include <vector>

#include <boost/json.hpp>
#include <boost/pfr.hpp>

#include "era.hpp"
#include "era/bundle.hpp"
#include "mint/copper.hpp"
#include "policies/world_rec.hpp"
#include "state.hpp"
#include "world.hpp"
#include "../sample_world.hpp"

namespace t_world_sample_world {

using sim::world::World;
namespace fs = std::filesystem;

using sim::testing::sample_era;
using sim::testing::sample_world;

// ---- comparing two values of any of the world's types ---------------------------------
//
// Numbers compare by their bits, so that a NaN equals only the same NaN and -0 differs
// from 0; records are walked field by field (through their field lists, or as plain
// aggregates); the result names the path to the first difference, empty when none.

template <class T>
struct IsOnceCell : std::false_type {};
template <class T>
struct IsOnceCell<sim::world::paths::OnceCell<T>> : std::true_type {};

template <class T>
concept Range = std::ranges::sized_range<const T> && !std::is_same_v<T, std::string>;
template <class T>
concept MapLike = requires { typename T::key_type; typename T::mapped_type; };
template <class T>
concept SetLike = requires { typename T::key_type; } && !MapLike<T>;
// Stands for a visitor of a record's `visit` field list.
struct AnyFields {
  template <class... X>
  void operator()(const X&...) {}
};

struct Differ {
  std::string path;

  template <class T>
  bool same(const T& a, const T& b, const std::string& at);

 private:
  bool note(const std::string& at) {
    if (path.empty()) path = at.empty() ? "(top)" : at;
    return false;
  }
  template <class Tuple>
  bool same_tuples(const Tuple& a, const Tuple& b, const std::string& at) {
    return [&]<std::size_t... I>(std::index_sequence<I...>) {
      return (same(std::get<I>(a), std::get<I>(b), at + "." + std::to_string(I)) && ...);
    }(std::make_index_sequence<std::tuple_size_v<Tuple>>{});
  }
};

// Collects the fields a record's `fields(F&)` lists, in order.
struct FieldList {
  std::vector<std::pair<std::string, const void*>> fields;
  std::vector<std::function<bool(Differ&, const void*, const void*, const std::string&)>> compare;
  template <class T>
  void add(std::string_view name, const T& x) {
    fields.emplace_back(std::string(name), &x);
    compare.push_back([](Differ& d, const void* a, const void* b, const std::string& at) {
      return d.same(*static_cast<const T*>(a), *static_cast<const T*>(b), at);
    });
  }
  template <class T>
  void operator()(std::string_view name, T& x) {
    add(name, x);
  }
  template <class T>
  void def(std::string_view name, T& x) {
    add(name, x);
  }
};

template <class T>
bool Differ::same(const T& a, const T& b, const std::string& at) {
  if constexpr (std::is_floating_point_v<T>) {
    using Bits = std::conditional_t<sizeof(T) == 8, std::uint64_t, std::uint32_t>;
    return std::bit_cast<Bits>(a) == std::bit_cast<Bits>(b) || note(at);
  } else if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T>) {
    return a == b || note(at);
  } else if constexpr (std::is_same_v<T, std::string> || std::is_same_v<T, std::string_view>) {
    return a == b || note(at);
  } else if constexpr (std::is_same_v<T, boost::json::value> || std::is_same_v<T, boost::json::object> ||
                       std::is_same_v<T, boost::json::array>) {
    return a == b || note(at);
  } else if constexpr (std::is_same_v<T, std::shared_ptr<const void>>) {
    return true;  // the storage behind the path tables' views, compared through the views
  } else if constexpr (IsOnceCell<T>::value) {
    const auto* x = a.peek();
    const auto* y = b.peek();
    if (!x || !y) return (!x && !y) || note(at);
    return same(*x, *y, at);
  } else if constexpr (requires { a.has_value(); *a; }) {
    if (a.has_value() != b.has_value()) return note(at);
    return !a.has_value() || same(*a, *b, at);
  } else if constexpr (requires { a.get(); typename T::deleter_type; }) {
    if (!a || !b) return (!a && !b) || note(at);
    return same(*a, *b, at);
  } else if constexpr (requires { a.index(); std::variant_size<T>::value; }) {
    if (a.index() != b.index()) return note(at);
    return std::visit([&](const auto& x) { return same(x, std::get<std::decay_t<decltype(x)>>(b), at); }, a);
  } else if constexpr (std::is_same_v<T, std::vector<bool>>) {
    return a == b || note(at);
  } else if constexpr (MapLike<T>) {
    if (a.size() != b.size()) return note(at + ".size");
    auto x = a.begin();
    auto y = b.begin();
    for (std::size_t i = 0; x != a.end(); ++x, ++y, ++i) {
      if (!same(x->first, y->first, at + "{" + std::to_string(i) + "}")) return false;
      if (!same(x->second, y->second, at + "[" + std::to_string(i) + "]")) return false;
    }
    return true;
  } else if constexpr (SetLike<T>) {
    if (a.size() != b.size()) return note(at + ".size");
    auto x = a.begin();
    auto y = b.begin();
    for (std::size_t i = 0; x != a.end(); ++x, ++y, ++i)
      if (!same(*x, *y, at + "[" + std::to_string(i) + "]")) return false;
    return true;
  } else if constexpr (Range<T>) {
    if (std::ranges::size(a) != std::ranges::size(b)) return note(at + ".size");
    auto x = std::ranges::begin(a);
    auto y = std::ranges::begin(b);
    for (std::size_t i = 0; x != std::ranges::end(a); ++x, ++y, ++i)
      if (!same(*x, *y, at + "[" + std::to_string(i) + "]")) return false;
    return true;
  } else if constexpr (requires { std::tuple_size<T>::value; }) {
    return same_tuples(a, b, at);
  } else if constexpr (requires { a.v; typename T::rep; }) {  // typed indexes
    return a.v == b.v || note(at);
  } else if constexpr (requires(AnyFields& f) { a.visit(f); }) {
    bool ok = true;
    auto outer = [&](const auto&... xa) {
      auto inner = [&](const auto&... xb) {
        std::size_t i = 0;
        ((ok = ok && same(xa, xb, at + "." + std::to_string(i++))), ...);
      };
      b.visit(inner);
    };
    a.visit(outer);
    return ok;
  } else if constexpr (requires(T& t, FieldList& f) { t.fields(f); }) {
    FieldList fa, fb;
    const_cast<T&>(a).fields(fa);
    const_cast<T&>(b).fields(fb);
    for (std::size_t i = 0; i < fa.fields.size(); ++i)
      if (!fa.compare[i](*this, fa.fields[i].second, fb.fields[i].second, at + "." + fa.fields[i].first)) return false;
    return true;
  } else if constexpr (std::is_aggregate_v<T>) {
    return same_tuples(boost::pfr::structure_tie(a), boost::pfr::structure_tie(b), at);
  } else if constexpr (requires { a == b; }) {
    return a == b || note(at);
  } else {
    static_assert(sizeof(T) == 0, "no way to compare this type");
  }
}

// Every member of the world, by name.
#define WORLD_MEMBERS(X)                                                                            \
  X(settings) X(era) X(names) X(events) X(locale) X(people_files) X(classes) X(class_ids) X(goods)  \
  X(good_index) X(grains) X(good_grain) X(curve_exponents) X(workshops) X(workshop_index)          \
  X(market_ids) X(market_names) X(market_index) X(circuit_names) X(circuit_of) X(circuit_order)    \
  X(abroad_term) X(lon) X(lat) X(people) X(counted_people) X(households) X(area_km2) X(soldiers)   \
  X(class_people) X(rations) X(ration_set) X(pay_grain) X(output) X(makes) X(output_value)         \
  X(staple) X(products) X(market_kind) X(sea_ports) X(area_of_market) X(two_tax_dues) X(harvest)   \
  X(fixed_rent) X(landlord_food) X(season_starts) X(seasons) X(routes) X(route_link_starts)        \
  X(route_links) X(foreign) X(sea) X(area_ids) X(area_names) X(categories) X(category_table)       \
  X(regions) X(paths) X(news) X(offices) X(mint) X(court) X(population) X(capacity) X(guilds)      \
  X(salt) X(unlawful) X(policies) X(two_tax) X(fiscal) X(tribute_grain) X(frontier) X(retainers)   \
  X(lending) X(granaries) X(trade_bureau) X(persons) X(household) X(family) X(border) X(polities)  \
  X(crossings) X(qingtang_market) X(event_defs) X(occasions) X(history) X(situations) X(missions)  \
  X(start_dates) X(travel) X(ending) X(commercial_tax) X(house_rent) X(court_land) X(connections)  \
  X(storms) X(place_standing) X(counties) X(opening_wages) X(roles) X(start_year) X(people_total)  \
  X(registered_total) X(province_count) X(listed_markets) X(market_count) X(county_count)          \
  X(class_count) X(all_markets) X(area_rows_from) X(extra_areas) X(holder_rows) X(fixed_rows)      \
  X(office_rows_from) X(office_count) X(realm_route_count)

TEST(SampleWorld, TwoBuildsAreTheSameWorld) {
  auto first = World::build(sample_era());
  ASSERT_TRUE(first) << first.error().message;
  auto second = World::build(sample_era());
  ASSERT_TRUE(second) << second.error().message;
#define SAME(m)                                                      \
  {                                                                  \
    Differ d;                                                        \
    EXPECT_TRUE(d.same(first->m, second->m, #m)) << "differ at " << d.path; \
  }
  WORLD_MEMBERS(SAME)
#undef SAME
}

// The comparison itself must see a difference deep in a table, and in a NaN.
TEST(SampleWorld, TheComparisonSeesOneNumber) {
  World other = sample_world();
  Differ d;
  ASSERT_TRUE(d.same(sample_world().routes, other.routes, "routes"));
  other.routes[3].freight[1] = std::nextafter(other.routes[3].freight[1], 1e9);
  EXPECT_FALSE(d.same(sample_world().routes, other.routes, "routes"));
  EXPECT_EQ(d.path, "routes[3].5[1]");
  Differ n;
  const double nan = std::nan("");
  EXPECT_TRUE(n.same(nan, nan, "x"));
  EXPECT_FALSE(n.same(0.0, -0.0, "x"));
}

bool finite_all(std::span<const double> v) {
  return std::ranges::all_of(v, [](double x) { return std::isfinite(x); });
}
bool no_nan(std::span<const double> v) {
  return std::ranges::none_of(v, [](double x) { return std::isnan(x); });
}

std::size_t market(const World& w, std::string_view id) {
  auto it = w.market_index.find(id);
  if (it == w.market_index.end()) {
    ADD_FAILURE() << "no market " << id;
    return 0;
  }
  return it->second.v;
}

TEST(SampleWorld, NothingIsNotANumber) {
  const World& w = sample_world();
  for (auto* col : {&w.lon, &w.lat, &w.people, &w.counted_people, &w.households, &w.area_km2, &w.class_people,
                    &w.rations, &w.pay_grain, &w.output, &w.output_value, &w.curve_exponents, &w.category_table})
    EXPECT_TRUE(finite_all(*col));
  for (const auto& s : w.seasons) EXPECT_TRUE(finite_all(std::array{s.from, s.to, s.share}));
  for (const auto& r : w.routes) {
    EXPECT_TRUE(finite_all(std::array{r.km, r.days, r.hazard}));
    EXPECT_TRUE(finite_all(r.laden_days) && finite_all(r.light_days) && finite_all(r.freight));
  }
  ASSERT_TRUE(w.harvest);
  for (auto* row : {&w.harvest->gross, &w.harvest->seed, &w.harvest->feed, &w.harvest->storage_loss,
                    &w.harvest->kept, &w.harvest->left, &w.harvest->rent_by_grain, &w.harvest->grain_rent_shares})
    EXPECT_TRUE(finite_all(*row));
  ASSERT_TRUE(w.two_tax_dues);
  EXPECT_TRUE(finite_all(w.two_tax_dues->due) && finite_all(w.two_tax_dues->levy));
  // Unreachable is +infinity in the path and news tables, never NaN.
  for (const auto& t : w.paths.tables) EXPECT_TRUE(no_nan(t.days) && no_nan(t.freight) && no_nan(t.risk));
  for (auto* t : {&w.news.traveller, &w.news.post, &w.news.urgent, &w.news.post_in_reach}) EXPECT_TRUE(no_nan(*t));
}

TEST(SampleWorld, MarketsCircuitsAndAreas) {
  const World& w = sample_world();
  EXPECT_EQ(w.province_count, 10u);
  EXPECT_EQ(w.market_count, 12u);  // ten provinces, Champa and Xia
  EXPECT_EQ(w.county_count, 6u);
  EXPECT_EQ(w.all_markets, 18u);
  EXPECT_EQ(w.market_names.size(), 18u);
  // Provinces by id, then the places abroad in the era's order.
  EXPECT_EQ(w.market_ids, (std::vector<std::string>{"bianjing", "chenliu", "ezhou", "hangzhou", "huzhou", "kuizhou",
                                                    "mingzhou", "qinzhou", "suzhou", "yanzhou", "champa", "xia"}));
  EXPECT_EQ(w.market_kind[market(w, "suzhou")], 2);
  EXPECT_EQ(w.market_kind[market(w, "champa")], 0);
  EXPECT_EQ(w.market_kind[market(w, "xia")], 1);
  EXPECT_EQ(w.circuit_names, (std::vector<std::string>{"jingji", "jinghu", "liangzhe", "shaanxi"}));
  EXPECT_EQ(w.circuit_names[w.circuit_of[market(w, "yanzhou")].v], "shaanxi");

  EXPECT_EQ(w.area_ids, (std::vector<std::string>{"copper", "iron"}));
  EXPECT_EQ(w.extra_areas, 1u);
  for (std::size_t m = 0; m < w.market_count; ++m) {
    const std::string& id = w.market_ids[m];
    bool iron = id == "yanzhou" || id == "qinzhou" || id == "kuizhou";
    EXPECT_EQ(w.area_of_market[m].v, iron ? 1 : 0) << id;
  }
  // County markets follow their prefecture: Qingshui lies in Qinzhou.
  ASSERT_EQ(w.area_of_market.size(), 18u);
  for (std::size_t i = 0; i < w.counties.counties.size(); ++i) {
    std::size_t prefecture = w.counties.counties[i].prefecture.v;
    EXPECT_EQ(w.area_of_market[w.first_county() + i], w.area_of_market[prefecture]);
    EXPECT_EQ(w.sea_ports[w.first_county() + i], w.sea_ports[prefecture]);
  }

  // Classes and roles as the era lists them; the soldiers' class is its own.
  EXPECT_EQ(w.class_ids, (std::vector<std::string>{"farmers", "artisans", "townsfolk", "landlords", "officials", "soldiers"}));
  EXPECT_EQ(w.roles.producer, 0u);
  EXPECT_EQ(w.roles.town, 2u);
  EXPECT_EQ(w.roles.rentier, 3u);
  EXPECT_EQ(w.roles.official, 4u);
  EXPECT_EQ(w.roles.soldier, 5u);
  EXPECT_EQ(w.start_year, 1080);
  double shares = 0;
  for (const auto& c : w.classes) shares += c.share;
  EXPECT_NEAR(shares, 1.0, 1e-9);

  // Goods by id; three grains, rice first as the era lists them.
  ASSERT_EQ(w.goods.size(), 16u);
  EXPECT_EQ(w.goods.front().id, "copper");
  EXPECT_EQ(w.goods.back().id, "wheat");
  ASSERT_EQ(w.grains.size(), 3u);
  EXPECT_EQ(w.goods[w.grains[0].v].id, "rice");
  EXPECT_EQ(w.categories.size(), 4u);
  EXPECT_EQ(w.categories[0].goods.size(), 3u);
}

TEST(SampleWorld, RoutesOfEveryModeAndAVoyage) {
  const World& w = sample_world();
  std::map<std::string, int> by_mode;
  int voyages = 0, mountain = 0, downstream = 0;
  ASSERT_LE(w.realm_route_count, w.routes.size());
  for (std::size_t e = 0; e < w.realm_route_count; ++e) {
    const auto& r = w.routes[e];
    if (r.voyage) {
      ++voyages;
      continue;
    }
    ++by_mode[std::string(r.mode.name())];
    mountain += r.mountain;
    downstream += r.mode != sim::world::Mode::road && r.down != 0;
  }
  EXPECT_EQ(by_mode, (std::map<std::string, int>{{"canal", 2}, {"river", 2}, {"road", 7}, {"sea", 2}}));
  EXPECT_EQ(mountain, 1);
  EXPECT_EQ(downstream, 3);  // the Bian canal and both rivers
  // The Bian canal's six locks hold a boat up both ways.
  const auto& bian = w.routes[1];
  ASSERT_EQ(bian.water, "bian");
  EXPECT_GT(std::min(bian.laden_days[0], bian.laden_days[1]), 6 * w.settings.settings.travel.lock_wait);
  EXPECT_EQ(voyages, 2);
  // The six county roads come after the realm's routes.
  EXPECT_EQ(w.routes.size(), w.realm_route_count + 6);

  const std::size_t mingzhou = market(w, "mingzhou"), hangzhou = market(w, "hangzhou"), champa = market(w, "champa");
  for (auto [id, port] : {std::pair{"suzhou", true}, {"mingzhou", true}, {"hangzhou", true}, {"bianjing", false},
                          {"ezhou", false}, {"champa", false}})
    EXPECT_EQ(w.sea_ports[market(w, id)], port) << id;

  ASSERT_TRUE(w.sea);
  const auto& voyage = w.sea->voyages;
  ASSERT_EQ(voyage.size(), 2u);
  auto route = voyage.find({sim::ids::Mkt(static_cast<std::uint16_t>(mingzhou)), sim::ids::Mkt(static_cast<std::uint16_t>(champa))});
  ASSERT_NE(route, voyage.end());
  const auto& r = w.routes[route->second];
  EXPECT_EQ(r.voyage, 1);
  EXPECT_EQ(r.days, 40);
  EXPECT_EQ(r.km, 3200);
  // Hangzhou's voyage keeps its own windows; Mingzhou's takes the monsoon's.
  auto own = voyage.find({sim::ids::Mkt(static_cast<std::uint16_t>(hangzhou)), sim::ids::Mkt(static_cast<std::uint16_t>(champa))});
  ASSERT_NE(own, voyage.end());
  ASSERT_TRUE(w.sea->windows.count(sim::ids::Edge(own->second)));
  EXPECT_EQ(w.sea->windows.at(sim::ids::Edge(own->second)).outbound, (std::array<double, 2>{300, 350}));
  EXPECT_EQ(w.sea->windows.at(sim::ids::Edge(route->second)).outbound, (std::array<double, 2>{305, 365}));
  ASSERT_EQ(w.sea->ports.size(), 2u);
  EXPECT_EQ(w.sea->ports[0].opened, 0);
  EXPECT_EQ(w.sea->ports[1].opened, 9 * w.settings.settings.days_per_year);
  EXPECT_TRUE(w.sea->ports[0].all_outbound_from);

  // By ship Champa is 40 days from Mingzhou; by land it can't be reached.
  EXPECT_EQ(w.paths.days(sim::world::kShip, mingzhou, champa, true), 40);
  EXPECT_TRUE(std::isinf(w.paths.days(sim::world::kCart, mingzhou, champa, true)));
  // Every province reaches the capital by land and water.
  const std::size_t capital = market(w, "bianjing");
  for (std::size_t p = 0; p < w.province_count; ++p)
    EXPECT_TRUE(std::isfinite(w.paths.days(15, p, capital, true))) << w.market_ids[p];
}

TEST(SampleWorld, SeasonsOfTheGrains) {
  const World& w = sample_world();
  auto good = [&](std::string_view id) { return w.good_index.at(std::string(id)); };
  auto seasons = [&](std::string_view place, std::string_view g) {
    auto s = w.seasons_of(market(w, place), good(g));
    EXPECT_TRUE(s) << place << " " << g;
    std::vector<std::array<double, 3>> out;
    if (s)
      for (const auto& row : *s) out.push_back({row.from, row.to, row.share});
    return out;
  };
  using Rows = std::vector<std::array<double, 3>>;
  EXPECT_EQ(seasons("suzhou", "rice"), (Rows{{200, 230, 0.4}, {270, 305, 0.6}}));     // by circuit
  EXPECT_EQ(seasons("mingzhou", "rice"), (Rows{{200, 230, 0.5}, {270, 305, 0.5}}));   // by province
  EXPECT_EQ(seasons("ezhou", "rice"), (Rows{{270, 305, 1}}));                         // the default
  EXPECT_EQ(seasons("yanzhou", "wheat"), (Rows{{145, 170, 0.3}, {230, 250, 0.7}}));   // one crop a year
  EXPECT_EQ(seasons("kuizhou", "wheat"), (Rows{{145, 170, 0.6}, {230, 250, 0.4}}));   // by staple
  EXPECT_EQ(seasons("bianjing", "millet"), (Rows{{240, 270, 1}}));                    // no calendar
  EXPECT_EQ(seasons("huzhou", "tea"), (Rows{{80, 130, 1}}));                          // the crop calendar
  EXPECT_EQ(seasons("champa", "rice"), (Rows{{258, 300, 1}}));                        // abroad: the good's window
  EXPECT_FALSE(w.seasons_of(market(w, "suzhou"), good("salt")));
}

TEST(SampleWorld, PeopleGarrisonsHarvestAndDues) {
  const World& w = sample_world();
  EXPECT_EQ(w.people_total, 5360000);
  // Households in the tens of thousands, four to six people to a household.
  for (std::size_t p = 0; p < w.province_count; ++p) {
    EXPECT_GE(w.households[p], 10000) << w.market_ids[p];
    EXPECT_GT(w.people[p] / w.households[p], 4) << w.market_ids[p];
    EXPECT_LT(w.people[p] / w.households[p], 6) << w.market_ids[p];
  }
  // The three garrisons pay their soldiers about the soldiers' own grain per head;
  // men at their stations without households take men's rations.
  ASSERT_EQ(w.pay_grain.size(), w.market_count);
  for (std::size_t p = 0; p < w.province_count; ++p) {
    const std::string& id = w.market_ids[p];
    bool garrison = id == "bianjing" || id == "yanzhou" || id == "qinzhou";
    if (garrison) {
      EXPECT_GT(w.pay_grain[p], 4) << id;
      EXPECT_LT(w.pay_grain[p], 8) << id;
    } else {
      EXPECT_EQ(w.pay_grain[p], 0) << id;
    }
    EXPECT_EQ(w.ration_set[p], id == "bianjing" || id == "yanzhou") << id;
  }
  // The harvest feeds the realm: what is left for the market is some four shi a head.
  ASSERT_TRUE(w.harvest);
  double left = 0;
  for (double x : w.harvest->left) left += x;
  EXPECT_GT(left / w.people_total, 3.6);
  EXPECT_LT(left / w.people_total, 5);
  // The two-tax lies on every province, the frontier levy on Qinzhou alone.
  ASSERT_TRUE(w.two_tax_dues);
  const std::size_t grains = w.grains.size();
  for (std::size_t p = 0; p < w.province_count; ++p) {
    double due = 0;
    for (std::size_t k = 0; k < grains; ++k) due += w.two_tax_dues->due[p * grains + k];
    EXPECT_GT(due, 0) << w.market_ids[p];
    EXPECT_EQ(w.two_tax_dues->levy_set[p], w.market_ids[p] == "qinzhou") << w.market_ids[p];
  }
  // Office land in every circuit, never the whole of a province.
  for (std::size_t p = 0; p < w.province_count; ++p) {
    EXPECT_GT(w.harvest->office_share[p], 0) << w.market_ids[p];
    EXPECT_LT(w.harvest->office_share[p], 0.5) << w.market_ids[p];
  }
  EXPECT_TRUE(w.mint);
}

TEST(SampleWorld, Regions) {
  const World& w = sample_world();
  const auto& r = w.regions;
  // Two configured bands, and Shaanxi, listed by none, a region and band of its own.
  EXPECT_EQ(r.harvest_table.region_ids, (std::vector<std::string>{"jiangnan", "huguang", "zhongyuan", "shaanxi"}));
  EXPECT_EQ(r.band_count, 3u);
  EXPECT_EQ(r.recorded, (std::vector<bool>{true, false, true, false}));
  auto in = [&](const sim::world::regions::RegionTable& t, std::string_view place) -> std::string {
    const auto& at = t.by_province[market(w, place)];
    return at ? t.region_ids[*at] : "";
  };
  EXPECT_EQ(in(r.harvest_table, "yanzhou"), "shaanxi");
  EXPECT_EQ(in(r.diet_table, "kuizhou"), "millet");  // listed by name over its circuit's rice
  EXPECT_EQ(in(r.diet_table, "ezhou"), "rice");
  EXPECT_EQ(in(r.diet_table, "champa"), "wheat");    // the other region
  EXPECT_EQ(in(r.frontier_table, "qinzhou"), "xibian");
  EXPECT_EQ(in(r.frontier_table, "chenliu"), "jingshi");
  EXPECT_EQ(in(r.frontier_table, "suzhou"), "");
}

TEST(SampleWorld, CopperTradeIsFreeForAYearAndAHalf) {
  const World& w = sample_world();
  ASSERT_TRUE(w.policies);
  const auto policy = w.policies->index_of("copperTrade");
  ASSERT_TRUE(policy);
  EXPECT_EQ(w.policies->periods[*policy],
            (std::vector<std::pair<std::int32_t, std::int32_t>>{{180, 720}}));
  sim::state::State state;
  for (auto [day, free] : {std::pair{179, false}, {180, true}, {719, true}, {720, false}}) {
    state.day = day;
    EXPECT_EQ(sim::mint::copper_free(w, state), free) << "day " << day;
  }
  EXPECT_TRUE(sim::mint::copper_buy(w, w.market_index.at("hangzhou")));
}

}  // namespace t_world_sample_world
