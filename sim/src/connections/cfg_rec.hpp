#pragma once
// The era's rules for a house's footing in towns; none when the era has none.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <boost/json/fwd.hpp>

#include "core/result.hpp"

namespace sim::world {
struct World;
}
namespace sim::json {
class In;
}

namespace sim::connections {

// How long a town's clerks remember the house's payments.
struct ClerksCfg {
  static constexpr std::string_view kJsonName = "ClerksCfg";
  double years = 0;
  std::string source;
  template <class F>
  void fields(F& f) {
    f("years", years);
    f("source", source);
  }
  bool operator==(const ClerksCfg&) const = default;
  static Status read_json(json::In& in, ClerksCfg& out);
};

// Connections for court offers.
struct ContractsCfg {
  static constexpr std::string_view kJsonName = "ContractsCfg";
  std::int32_t hold_days = 0;  // how long a connection holds an offer
  double floor = 0;            // the least footing that gives a connection
  std::string source;
  template <class F>
  void fields(F& f) {
    f("holdDays", hold_days);
    f("floor", floor);
    f("source", source);
  }
  bool operator==(const ContractsCfg&) const = default;
  static Status read_json(json::In& in, ContractsCfg& out);
};

// Letters from towns.
struct NewsCfg {
  static constexpr std::string_view kJsonName = "NewsCfg";
  double floor = 0;  // the least clerks' and traders' footing that sends letters by travellers
  std::string source;
  template <class F>
  void fields(F& f) {
    f("floor", floor);
    f("source", source);
  }
  bool operator==(const NewsCfg&) const = default;
  static Status read_json(json::In& in, NewsCfg& out);
};

struct Cfg {
  static constexpr std::string_view kJsonName = "Cfg";
  ClerksCfg clerks;
  ContractsCfg contracts;
  NewsCfg news;
  template <class F>
  void fields(F& f) {
    f("clerks", clerks);
    f("contracts", contracts);
    f("news", news);
  }
  bool operator==(const Cfg&) const = default;

  static Result<std::optional<Cfg>> build(const world::World& world);
  // The same from the era part's value, for an era that has one.
  static Result<Cfg> from_value(const boost::json::value& part);
};

}  // namespace sim::connections
