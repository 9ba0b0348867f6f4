#include <gtest/gtest.h>

#include <boost/json.hpp>

#include "era.hpp"
#include "era/built.hpp"
#include "json/read.hpp"
#include "json/write.hpp"

namespace t_era_built {

using namespace sim::era;
using sim::json::from_text;

template <class T>
std::string message_of(const sim::Result<T>& r) {
  return r ? std::string("ok") : r.error().message;
}

constexpr std::string_view kProvince =
    R"("id": "p", "name": "P", "circuit": "c", "lon": 1, "lat": 2, "households": 3, "people": 4, "areaKm2": 5, "staple": "rice")";
constexpr std::string_view kGood = R"("id": "g", "basePrice": 12, "category": "grain", "normOut": 1, "producer": "farmers")";

std::string province(std::string_view more) { return fmt::format("{{{}, {}}}", kProvince, more); }

TEST(BuiltTables, TheSixKeysAndTheirDefaults) {
  auto built = from_text<BuiltFiles>(
      R"({"provinces": [], "routes": [], "goods": [], "workshops": [], "wages": {"b": 1, "a": 2, "a": 3}, "notes": [1]})");
  ASSERT_TRUE(built) << built.error().message;
  EXPECT_EQ(built->wages, (std::map<std::string, double>{{"a", 3}, {"b", 1}}));
  EXPECT_FALSE(built->counties);

  for (const char* counties : {R"(, "counties": null)", ""}) {
    auto b = from_text<BuiltFiles>(fmt::format(R"([[], [], [], [], {{}}{}])", *counties ? ", null" : ""));
    ASSERT_TRUE(b) << b.error().message;
    EXPECT_FALSE(b->counties);
  }
  auto held = from_text<BuiltFiles>(R"({"provinces": [], "routes": [], "goods": [], "workshops": [], "wages": {}, "counties": 7})");
  ASSERT_TRUE(held);
  ASSERT_TRUE(held->counties);
  EXPECT_EQ(held->counties->text, "7");

  struct Case {
    const char* text;
    const char* message;
  } cases[] = {
      {R"({"provinces": [], "routes": [], "workshops": []})", "missing field `goods` at line 1 column 48"},
      {R"({"provinces": [], "provinces": []})", "duplicate field `provinces` at line 1 column 30"},
      {R"([[], [], [], []])", "invalid length 4, expected struct BuiltFiles with 6 elements at line 1 column 16"},
      {R"([[], [], [], [], {}, null, 1])", "trailing characters at line 1 column 27"},
      {R"({"provinces": [], "routes": [], "goods": [], "workshops": null})",
       "invalid type: null, expected a sequence at line 1 column 62"},
      {R"({"provinces": [], "routes": [], "goods": [], "workshops": [], "wages": {"a": "1"}})",
       "invalid type: string \"1\", expected f64 at line 1 column 80"},
      {R"({"provinces": [], "routes": [], "goods": [], "workshops": [], "wages": null})",
       "invalid type: null, expected a map at line 1 column 75"},
      {"true", "invalid type: boolean `true`, expected struct BuiltFiles at line 1 column 4"},
  };
  for (const auto& c : cases) EXPECT_EQ(message_of(from_text<BuiltFiles>(c.text)), c.message) << c.text;
}

TEST(BuiltTables, WorkshopAndInputRows) {
  auto w = from_text<WorkshopRow>(R"({"id": "x", "inputs": [], "output": "g", "throughput": 1, "workers": 0})");
  ASSERT_TRUE(w) << w.error().message;
  EXPECT_EQ(w->source, "");
  auto a = from_text<WorkshopRow>(R"(["x", [["g", 0.5], {"good": "h", "perUnit": 2, "source": null}], "g", 1, 2])");
  ASSERT_TRUE(a) << a.error().message;
  ASSERT_EQ(a->inputs.size(), 2u);
  EXPECT_EQ(a->inputs[0].per_unit, 0.5);
  EXPECT_FALSE(a->inputs[0].source);
  EXPECT_FALSE(a->inputs[1].source);
  EXPECT_EQ(a->workers, 2.0);

  struct Case {
    const char* text;
    const char* message;
  } cases[] = {
      {R"({"id": "x", "inputs": [], "output": "g", "throughput": 1, "workers": 0, "source": null})",
       "invalid type: null, expected a string at line 1 column 86"},
      {R"(["x", [], "g", 1])", "invalid length 4, expected struct WorkshopRow with 6 elements at line 1 column 17"},
      {R"(["x", [["g"]], "g", 1, 2])", "invalid length 1, expected struct InputRow with 3 elements at line 1 column 12"},
      {R"({"id": "x", "output": "g", "throughput": 1})", "missing field `inputs` at line 1 column 43"},
      {R"({"id": "x", "inputs": null})", "invalid type: null, expected a sequence at line 1 column 26"},
      {R"({"id": "x", "inputs": [7]})", "invalid type: integer `7`, expected struct InputRow at line 1 column 24"},
  };
  for (const auto& c : cases) EXPECT_EQ(message_of(from_text<WorkshopRow>(c.text)), c.message) << c.text;
  auto empty = from_text<std::vector<WorkshopRow>>("[]");
  ASSERT_TRUE(empty);
  EXPECT_TRUE(empty->empty());
  EXPECT_EQ(message_of(from_text<std::vector<WorkshopRow>>("null")),
            "invalid type: null, expected a sequence at line 1 column 4");
}

TEST(BuiltTables, RouteRows) {
  auto r = from_text<RouteRow>(R"({"a": "x", "b": "y", "mode": "road", "km": 40, "days": null, "water": null, "locks": null})");
  ASSERT_TRUE(r) << r.error().message;
  EXPECT_EQ(r->ruggedness, 0.0);
  EXPECT_FALSE(r->days || r->water || r->down || r->locks || r->terrain);
  auto river = from_text<RouteRow>(R"(["x", "y", "river", 12, null, 0, "he", "y"])");
  ASSERT_TRUE(river) << river.error().message;
  EXPECT_EQ(river->water, "he");
  EXPECT_EQ(river->down, "y");
  auto cart = from_text<RouteRow>(R"(["x", "x", "cart", -1, 3, 2, "w", "q", 4, "hill"])");
  ASSERT_TRUE(cart);  // nothing beyond the JSON types is tested here
  EXPECT_EQ(cart->terrain, "hill");

  struct Case {
    const char* text;
    const char* message;
  } cases[] = {
      {R"({"a": "x", "b": "y", "mode": "road", "km": 40, "ruggedness": null})",
       "invalid type: null, expected f64 at line 1 column 65"},
      {R"(["x", "y", 40, "road"])", "invalid type: integer `40`, expected a string at line 1 column 13"},
      {R"(["x", "y", "road"])", "invalid length 3, expected struct RouteRow with 10 elements at line 1 column 18"},
      {R"(["x", "y", "road", 1, null, 0, null, null, null, null, null])", "trailing characters at line 1 column 55"},
      {R"({"a": "x", "mode": "road"})", "missing field `b` at line 1 column 26"},
      {R"({"a": "x", "b": "y", "mode": "road", "km": 4, "days": null, "days": 2})",
       "duplicate field `days` at line 1 column 67"},
  };
  for (const auto& c : cases) EXPECT_EQ(message_of(from_text<RouteRow>(c.text)), c.message) << c.text;
}

TEST(BuiltTables, ProvinceRowsAndTheirSubRecords) {
  auto p = from_text<ProvinceRow>(province(R"("products": [{"good": "g"}, {"good": "h", "weight": null}, ["i", "k", "s", 2]],
      "registered": null, "grain": null, "rent": {"rate": 0.5}, "soldiers": [100, 20, 500])"));
  ASSERT_TRUE(p) << p.error().message;
  EXPECT_EQ(p->coast_km, 0.0);
  EXPECT_FALSE(p->registered || p->grain || p->tenancy || p->grain_yield || p->class_shares);
  ASSERT_EQ(p->products.size(), 3u);
  EXPECT_EQ(p->products[0].kind, "");
  EXPECT_EQ(p->products[0].source, "");
  EXPECT_FALSE(p->products[1].weight);
  EXPECT_EQ(p->products[2].weight, 2.0);
  ASSERT_TRUE(p->rent);
  EXPECT_FALSE(p->rent->form || p->rent->food);
  ASSERT_TRUE(p->soldiers);
  EXPECT_EQ(p->soldiers->people, 500.0);
  EXPECT_FALSE(p->soldiers->rotated);

  auto g = from_text<GrainLand>(R"({"land": -1, "yields": {}, "reported": {}})");
  ASSERT_TRUE(g) << g.error().message;
  EXPECT_FALSE(g->basis || g->systems || g->paddy_wheat);
  auto ga = from_text<GrainLand>(R"([2, {"wheat": 1}, {}, null, {"dry": 0.5}, 0.3])");
  ASSERT_TRUE(ga) << ga.error().message;
  EXPECT_EQ(ga->systems->at("dry"), 0.5);
  EXPECT_EQ(ga->paddy_wheat, 0.3);

  // The array form runs over all eighteen fields; optional ones may be left off.
  auto arr = from_text<ProvinceRow>(R"(["p", "P", "c", 1, 2, 3, 4, null, null, 5, "rice", 7, []])");
  ASSERT_TRUE(arr) << arr.error().message;
  EXPECT_EQ(arr->coast_km, 7.0);

  struct Case {
    std::string text;
    const char* message;
  } cases[] = {
      {province(R"("products": null)"), "invalid type: null, expected a sequence at line 1 column 139"},
      {province(R"("tenancy": 1)"), "missing field `products` at line 1 column 136"},
      {province(R"("products": [{"good": "g", "kind": null}])"),
       "invalid type: null, expected a string at line 1 column 162"},
      {province(R"("products": [], "grain": {})"), "missing field `land` at line 1 column 150"},
      {province(R"("products": [], "soldiers": [100])"),
       "invalid length 1, expected struct Soldiers with 5 elements at line 1 column 156"},
      {province(R"("products": [], "rent": {"form": "x"})"), "missing field `rate` at line 1 column 160"},
      {province(R"("products": [], "grain": {"land": 1, "yields": null, "reported": {}})"),
       "invalid type: null, expected a map at line 1 column 174"},
      {province(R"("products": [], "people": 5)"), "duplicate field `people` at line 1 column 148"},
      {province(R"("products": [], "classShares": {"a": "x"})"),
       "invalid type: string \"x\", expected f64 at line 1 column 163"},
      {R"(["p", "P", "c", 1, 2, 3, 4, null, null, 5, "rice", 7])",
       "invalid length 12, expected struct ProvinceRow with 18 elements at line 1 column 53"},
  };
  for (const auto& c : cases) EXPECT_EQ(message_of(from_text<ProvinceRow>(c.text)), c.message) << c.text;
}

TEST(BuiltTables, GoodRows) {
  auto g = from_text<GoodRow>(fmt::format("{{{}}}", kGood));
  ASSERT_TRUE(g) << g.error().message;
  EXPECT_EQ(g->base_price, 12.0);
  EXPECT_EQ(g->name + g->unit + g->price_status + g->source + g->made_in + g->norm_source, "");
  EXPECT_EQ(g->weight_jin, 0.0);
  EXPECT_FALSE(g->estimated);
  EXPECT_TRUE(g->inputs.empty());
  EXPECT_FALSE(g->judged_lot || g->unit_basis_row || g->unit_basis_price);

  auto null_row = from_text<GoodRow>(fmt::format(R"({{{}, "unitBasisRow": null, "note": {{"x": [1]}}}})", kGood));
  ASSERT_TRUE(null_row);
  ASSERT_TRUE(null_row->unit_basis_row);
  EXPECT_FALSE(*null_row->unit_basis_row);
  auto text_row = from_text<GoodRow>(fmt::format(R"({{{}, "unitBasisRow": "r", "basePrice": 12.0}})",
                                                 R"("id": "g", "category": "grain", "normOut": 1, "producer": "f")"));
  ASSERT_TRUE(text_row) << text_row.error().message;
  EXPECT_EQ(**text_row->unit_basis_row, "r");
  EXPECT_EQ(text_row->base_price, 12.0);

  EXPECT_EQ(message_of(from_text<GoodRow>(R"(["g", "", "", 1, 0, "c", null, null, null, "", false, "", 1])")),
            "invalid length 13, expected struct GoodRow with 17 elements at line 1 column 60");
  auto full = from_text<GoodRow>(R"(["g", "", "", 1, 0, "c", true, null, 2, "", false, "", 1, "f"])");
  ASSERT_TRUE(full) << full.error().message;
  EXPECT_EQ(full->judged_lot, true);
  EXPECT_FALSE(*full->unit_basis_row);  // null in the array form: present and empty
  EXPECT_EQ(message_of(from_text<GoodRow>(fmt::format(R"({{{}, "estimated": null}})", kGood))),
            "invalid type: null, expected a boolean at line 1 column 104");
  EXPECT_EQ(message_of(from_text<GoodRow>(R"({"id": "g", "basePrice": "12"})")),
            "invalid type: string \"12\", expected f64 at line 1 column 29");
}

TEST(BuiltTables, RowsAreWrittenWithEveryKeyInOrder) {
  auto route = from_text<RouteRow>(R"({"km": 40, "b": "y", "a": "x", "mode": "road", "locks": 2})");
  ASSERT_TRUE(route);
  EXPECT_EQ(sim::json::to_text(to_json(*route)),
            R"({"a":"x","b":"y","mode":"road","km":40.0,"days":null,"ruggedness":0.0,"water":null,"down":null,"locks":2.0,"terrain":null})");
  auto shop = from_text<WorkshopRow>(R"(["x", [["g", 0.5]], "g", 1, 2])");
  ASSERT_TRUE(shop);
  EXPECT_EQ(sim::json::to_text(to_json(*shop)),
            R"({"id":"x","inputs":[{"good":"g","perUnit":0.5,"source":null}],"output":"g","throughput":1.0,"workers":2.0,"source":""})");
  auto p = from_text<ProvinceRow>(province(R"("products": [["g"]], "rent": [0.5], "grain": [1, {"b": 2, "a": 1}, {}])"));
  ASSERT_TRUE(p) << p.error().message;
  EXPECT_EQ(sim::json::to_text(to_json(*p->rent)), R"({"rate":0.5,"form":null,"food":null})");
  EXPECT_EQ(sim::json::to_text(to_json(*p->grain)),
            R"({"land":1.0,"yields":{"a":1.0,"b":2.0},"reported":{},"basis":null,"systems":null,"paddyWheat":null})");
  EXPECT_EQ(sim::json::to_text(to_json(p->products[0])), R"({"good":"g","kind":"","source":"","weight":null})");
  auto s = from_text<Soldiers>("[1, 2]");
  ASSERT_TRUE(s);
  EXPECT_EQ(sim::json::to_text(to_json(*s)), R"({"jinjun":1.0,"xiangjun":2.0,"people":null,"rotated":null,"away":null})");
}

TEST(BuiltTables, BundleFaultsCarryThePrefixAndThePlace) {
  std::string text = R"({"era": {},
 "built": {"provinces": [], "goods": [],
   "routes": [{"a": "x", "b": "y", "mode": "road"}], "workshops": [], "wages": {}}})";
  EXPECT_EQ(message_of(Era::from_bundle(text)), "the era bundle: missing field `km` at line 3 column 50");
  auto era = Era::from_bundle(R"({"era": {}, "built": {"provinces": [], "goods": [], "workshops": [], "wages": {},
      "routes": [{"a": "x", "b": "y", "mode": "road", "km": 4}], "counties": {"counties": {"provinces": []}}}})");
  ASSERT_TRUE(era) << era.error().message;
  ASSERT_EQ(era->routes.size(), 1u);
  EXPECT_EQ(era->routes[0].km, 4.0);
  ASSERT_TRUE(era->counties);
}

}  // namespace t_era_built