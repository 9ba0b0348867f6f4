#pragma once
// A small valid era as JSON that a test changes before building a world from it: five
// classes, two provinces in one circuit, rice (the one grain) and cloth, one road.
#include <gtest/gtest.h>

#include <boost/json.hpp>
#include <string>

#include "era.hpp"
#include "world.hpp"

namespace sim::testing {

struct TestEra {
  boost::json::object era;  // era.json with its parts merged
  boost::json::object built;
  boost::json::object foreign;  // file name → foreign file
  boost::json::object locale;

  static TestEra small() {
    TestEra t;
    t.era = boost::json::parse(R"({
      "classes": [
        {"id": "farmers", "role": "producer", "name": {"zh": "农", "en": "farmers"}, "share": 0.8, "grainPerHead": 3.6},
        {"id": "townsfolk", "role": "town", "name": ["坊", "townsfolk"], "share": 0.1, "grainPerHead": 3.3},
        {"id": "landlords", "role": "rentier", "name": {"zh": "主", "en": "landlords"}, "share": 0.05, "grainPerHead": 4.5},
        {"id": "officials", "role": "official", "name": {"zh": "官", "en": "officials"}, "share": 0.01, "grainPerHead": 5},
        {"id": "soldiers", "role": "soldier", "name": {"zh": "兵", "en": "soldiers"}, "share": 0.04, "grainPerHead": 5.4}
      ],
      "calendar": {"startYear": 1080},
      "grains": [{"good": "rice", "harvest": [240, 300]}],
      "categories": [{"id": "grain", "customary": ["rice"], "tier": 0}, {"id": "cloth", "customary": ["cloth"], "tier": 3}],
      "money": {"unit": "wen"},
      "court": {"casting": {"metal": 0.5, "cost": 0.8, "materials": {"copper": 0.45}}}
    })")
                .as_object();
    t.built = boost::json::parse(R"({
      "provinces": [
        {"id": "b", "name": "B", "circuit": "east", "lon": 114, "lat": 34, "households": 200, "people": 1000,
         "areaKm2": 100, "staple": "rice", "products": [{"good": "rice"}, {"good": "cloth"}]},
        {"id": "a", "name": "A", "circuit": "east", "lon": 120, "lat": 30, "households": 600, "people": 3000,
         "areaKm2": 300, "staple": "rice", "products": [{"good": "rice"}]}
      ],
      "routes": [{"a": "a", "b": "b", "mode": "road", "km": 50}],
      "goods": [
        {"id": "rice", "basePrice": 1, "weightJin": 1, "category": "grain", "normOut": 3, "producer": "farmers"},
        {"id": "cloth", "basePrice": 90, "weightJin": 2, "category": "cloth", "normOut": 0.01, "producer": "townsfolk"}
      ],
      "workshops": [],
      "wages": {}
    })")
                  .as_object();
    return t;
  }

  boost::json::array& provinces() { return built["provinces"].as_array(); }
  boost::json::object& province(std::size_t i) { return provinces()[i].as_object(); }
  boost::json::array& goods() { return built["goods"].as_array(); }
  boost::json::array& classes() { return era["classes"].as_array(); }

  // Lists a foreign file in era.json and adds it.
  void add_foreign(const std::string& name, boost::json::value file) {
    if (!era.contains("foreign")) era["foreign"] = boost::json::array{};
    era["foreign"].as_array().emplace_back(name);
    foreign[name] = std::move(file);
  }

  std::string bundle() const {
    boost::json::object b;
    b["era"] = era;
    b["built"] = built;
    if (!foreign.empty()) b["foreign"] = foreign;
    if (!locale.empty()) b["locale"] = locale;
    return boost::json::serialize(b);
  }

  era::Era read() const {
    auto e = era::Era::from_bundle(bundle());
    if (!e) {
      ADD_FAILURE() << e.error().message;
      return era::Era{};
    }
    return std::move(*e);
  }

  // The build's message, or "(built)".
  std::string outcome() const {
    auto w = world::World::build(read());
    return w ? std::string("(built)") : w.error().message;
  }

  world::World world() const {
    auto w = world::World::build(read());
    if (!w) {
      ADD_FAILURE() << w.error().message;
      return world::World{};
    }
    return std::move(*w);
  }
};

}  // namespace sim::testing
