#pragma once
// Three independent groupings of the provinces: harvest regions (grouped into bands,
// some of them recorded), diet regions and frontier store regions. Each table answers
// which region a province is in by indexing a list with the province's market.
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/result.hpp"
#include "ids.hpp"
#include "world/txt.hpp"

namespace boost::json {
class object;
}

namespace sim::world::regions {

// ---- the era's records -----------------------------------------------------------

struct NamedCircuits {
  static constexpr std::string_view kJsonName = "NamedCircuits";
  std::string id;
  std::optional<Txt> name;
  std::vector<std::string> circuits;
  template <class F>
  void fields(F& f) {
    f("id", id);
    f.def("name", name);
    f.def("circuits", circuits);
  }
};

struct BandCfg {
  static constexpr std::string_view kJsonName = "BandCfg";
  std::vector<NamedCircuits> regions;
  template <class F>
  void fields(F& f) {
    f("regions", regions);
  }
};

struct Recorded {
  static constexpr std::string_view kJsonName = "Recorded";
  std::vector<std::string> regions;
  std::array<double, 2> years{};
  template <class F>
  void fields(F& f) {
    f("regions", regions);
    f("years", years);
  }
};

struct HarvestCfg {
  static constexpr std::string_view kJsonName = "HarvestCfg";
  std::vector<BandCfg> bands;
  std::optional<Recorded> recorded;
  template <class F>
  void fields(F& f) {
    f("bands", bands);
    f.def("recorded", recorded);
  }
};

struct PlacedRegion {
  static constexpr std::string_view kJsonName = "PlacedRegion";
  std::string id;
  std::optional<Txt> name;
  std::vector<std::string> circuits;
  std::vector<std::string> provinces;
  template <class F>
  void fields(F& f) {
    f("id", id);
    f.def("name", name);
    f.def("circuits", circuits);
    f.def("provinces", provinces);
  }
};

struct DietsCfg {
  static constexpr std::string_view kJsonName = "DietsCfg";
  std::vector<PlacedRegion> regions;
  std::string other;
  template <class F>
  void fields(F& f) {
    f("regions", regions);
    f("other", other);
  }
};

struct FrontierCfg {
  static constexpr std::string_view kJsonName = "FrontierCfg";
  std::vector<PlacedRegion> regions;
  template <class F>
  void fields(F& f) {
    f("regions", regions);
  }
};

// ---- the tables ------------------------------------------------------------------

struct RegionTable {
  std::vector<std::string> region_ids;  // a region's index is its position here
  std::vector<std::optional<Txt>> region_names;
  // One per market of the market table; none: in no region of this table.
  std::vector<std::optional<std::uint8_t>> by_province;
};

struct Regions {
  RegionTable harvest_table;
  std::vector<std::size_t> harvest_band;  // per harvest region
  std::vector<bool> recorded;             // per harvest region
  std::size_t band_count = 0;
  std::optional<std::array<double, 2>> recorded_years;
  RegionTable diet_table;
  RegionTable frontier_table;

  // `era`: the merged era object; `circuits`: circuit ids by circuit index;
  // `circuit_of`: each province's circuit; `market_index`: provinces and places
  // abroad by id; `market_count`: the length of every `by_province`.
  static Result<Regions> build(const boost::json::object& era,
                               std::span<const std::string> circuits,
                               std::span<const ids::Circuit> circuit_of,
                               const std::map<std::string, ids::Mkt, std::less<>>& market_index,
                               std::size_t market_count);
};

// A region's position as its 8-bit index; fails past 255 with the table's name.
Result<std::uint8_t> region(std::size_t position, std::string_view table);

}  // namespace sim::world::regions
