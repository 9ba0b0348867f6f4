#pragma once
// The built tables of the era bundle: provinces, routes, goods, workshops, opening
// wages and counties, computed from the era's sources before any game. Each row
// lists its fields once; the JSON reader and writer are driven by that list, so the
// field order below is also the array form and the written key order.
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <boost/json/value.hpp>

#include "json/raw_text.hpp"

namespace sim::era {

struct InputRow {
  static constexpr std::string_view kJsonName = "InputRow";
  std::string good;
  double per_unit = 0;
  std::optional<std::string> source;
  template <class F>
  void fields(F& f) {
    f("good", good);
    f("perUnit", per_unit);
    f.def("source", source);
  }
};

struct WorkshopRow {
  static constexpr std::string_view kJsonName = "WorkshopRow";
  std::string id;
  std::vector<InputRow> inputs;
  std::string output;
  double throughput = 0;
  double workers = 0;
  std::string source;
  template <class F>
  void fields(F& f) {
    f("id", id);
    f("inputs", inputs);
    f("output", output);
    f("throughput", throughput);
    f("workers", workers);
    f.def("source", source);
  }
};

struct RouteRow {
  static constexpr std::string_view kJsonName = "RouteRow";
  std::string a;
  std::string b;
  std::string mode;
  double km = 0;
  std::optional<double> days;
  double ruggedness = 0;
  std::optional<std::string> water;
  std::optional<std::string> down;
  std::optional<double> locks;
  std::optional<std::string> terrain;
  template <class F>
  void fields(F& f) {
    f("a", a);
    f("b", b);
    f("mode", mode);
    f("km", km);
    f.def("days", days);
    f.def("ruggedness", ruggedness);
    f.def("water", water);
    f.def("down", down);
    f.def("locks", locks);
    f.def("terrain", terrain);
  }
};

struct ProductRow {
  static constexpr std::string_view kJsonName = "ProductRow";
  std::string good;
  std::string kind;
  std::string source;
  std::optional<double> weight;
  template <class F>
  void fields(F& f) {
    f("good", good);
    f.def("kind", kind);
    f.def("source", source);
    f.def("weight", weight);
  }
};

struct GrainLand {
  static constexpr std::string_view kJsonName = "GrainLand";
  double land = 0;
  std::map<std::string, double> yields;
  std::map<std::string, double> reported;
  std::optional<std::string> basis;
  std::optional<std::map<std::string, double>> systems;
  std::optional<double> paddy_wheat;
  template <class F>
  void fields(F& f) {
    f("land", land);
    f("yields", yields);
    f("reported", reported);
    f.def("basis", basis);
    f.def("systems", systems);
    f.def("paddyWheat", paddy_wheat);
  }
};

struct Soldiers {
  static constexpr std::string_view kJsonName = "Soldiers";
  double jinjun = 0;
  double xiangjun = 0;
  std::optional<double> people;
  std::optional<double> rotated;
  std::optional<double> away;
  template <class F>
  void fields(F& f) {
    f("jinjun", jinjun);
    f("xiangjun", xiangjun);
    f.def("people", people);
    f.def("rotated", rotated);
    f.def("away", away);
  }
};

struct Rent {
  static constexpr std::string_view kJsonName = "Rent";
  double rate = 0;
  std::optional<std::string> form;
  std::optional<std::string> food;
  template <class F>
  void fields(F& f) {
    f("rate", rate);
    f.def("form", form);
    f.def("food", food);
  }
};

struct ProvinceRow {
  static constexpr std::string_view kJsonName = "ProvinceRow";
  std::string id;
  std::string name;
  std::string circuit;
  double lon = 0;
  double lat = 0;
  double households = 0;
  double people = 0;
  std::optional<double> registered;
  std::optional<Soldiers> soldiers;
  double area_km2 = 0;
  std::string staple;
  double coast_km = 0;
  std::vector<ProductRow> products;
  std::optional<double> grain_yield;
  std::optional<GrainLand> grain;
  std::optional<double> tenancy;
  std::optional<Rent> rent;
  std::optional<std::map<std::string, double>> class_shares;
  template <class F>
  void fields(F& f) {
    f("id", id);
    f("name", name);
    f("circuit", circuit);
    f("lon", lon);
    f("lat", lat);
    f("households", households);
    f("people", people);
    f.def("registered", registered);
    f.def("soldiers", soldiers);
    f("areaKm2", area_km2);
    f("staple", staple);
    f.def("coastKm", coast_km);
    f("products", products);
    f.def("grainYield", grain_yield);
    f.def("grain", grain);
    f.def("tenancy", tenancy);
    f.def("rent", rent);
    f.def("classShares", class_shares);
  }
};

struct GoodRow {
  static constexpr std::string_view kJsonName = "GoodRow";
  std::string id;
  std::string name;
  std::string unit;
  double base_price = 0;
  double weight_jin = 0;
  std::string category;
  std::optional<bool> judged_lot;
  // Absent, present as null, or present as text: three states the views keep apart.
  std::optional<std::optional<std::string>> unit_basis_row;
  std::optional<double> unit_basis_price;
  std::string price_status;
  bool estimated = false;
  std::string source;
  double norm_out = 0;
  std::string producer;
  std::string made_in;
  std::string norm_source;
  std::vector<InputRow> inputs;
  template <class F>
  void fields(F& f) {
    f("id", id);
    f.def("name", name);
    f.def("unit", unit);
    f("basePrice", base_price);
    f.def("weightJin", weight_jin);
    f("category", category);
    f.def("judgedLot", judged_lot);
    f.def("unitBasisRow", unit_basis_row);
    f.def("unitBasisPrice", unit_basis_price);
    f.def("priceStatus", price_status);
    f.def("estimated", estimated);
    f.def("source", source);
    f("normOut", norm_out);
    f("producer", producer);
    f.def("madeIn", made_in);
    f.def("normSource", norm_source);
    f.def("inputs", inputs);
  }
};

struct BuiltFiles {
  static constexpr std::string_view kJsonName = "BuiltFiles";
  std::vector<ProvinceRow> provinces;
  std::vector<RouteRow> routes;
  std::vector<GoodRow> goods;
  std::vector<WorkshopRow> workshops;
  std::map<std::string, double> wages;
  std::optional<sim::json::RawText> counties;  // kept as its text until the counties read it
  template <class F>
  void fields(F& f) {
    f("provinces", provinces);
    f("routes", routes);
    f("goods", goods);
    f("workshops", workshops);
    f("wages", wages);
    f.def("counties", counties);
  }
};

// Each row as a JSON object with every key in field order, none as null (the form
// the kept-world digest and the agent's world view write).
boost::json::value to_json(const InputRow& r);
boost::json::value to_json(const WorkshopRow& r);
boost::json::value to_json(const RouteRow& r);
boost::json::value to_json(const ProductRow& r);
boost::json::value to_json(const GrainLand& r);
boost::json::value to_json(const Soldiers& r);
boost::json::value to_json(const Rent& r);
boost::json::value to_json(const ProvinceRow& r);
boost::json::value to_json(const GoodRow& r);

}  // namespace sim::era
