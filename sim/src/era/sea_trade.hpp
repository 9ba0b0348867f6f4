#pragma once
// The era's rules of trade by sea ("seaTrade"): home ports, monsoon and coastal
// winds, import duty, the state's compulsory purchase, licences and state sales.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <boost/json/value.hpp>

#include "world/txt.hpp"

namespace sim::world {

struct KoreaLicence {
  static constexpr std::string_view kJsonName = "KoreaLicence";
  std::string market;
  double initialWealth = 0;
  std::string banFrom;
  std::vector<std::string> bannedPorts;
  std::string revisedFrom;
  double revisedWealth = 0;
  std::uint32_t maxShips = 0;
  template <class F>
  void fields(F& f) {
    f("market", market);
    f("initialWealth", initialWealth);
    f("banFrom", banFrom);
    f("bannedPorts", bannedPorts);
    f("revisedFrom", revisedFrom);
    f("revisedWealth", revisedWealth);
    f("maxShips", maxShips);
  }
};

struct Licence {
  static constexpr std::string_view kJsonName = "Licence";
  double fee = 0;
  double validDays = 0;
  double lateStanding = 0;
  std::optional<KoreaLicence> korea;
  std::optional<std::array<std::string, 2>> homeAnyPort;
  std::optional<std::string> source;
  template <class F>
  void fields(F& f) {
    f("fee", fee);
    f("validDays", validDays);
    f("lateStanding", lateStanding);
    f.def("korea", korea);
    f.def("homeAnyPort", homeAnyPort);
    f.def("source", source);
  }
};

}  // namespace sim::world

namespace sim::world::build {

struct SeaPortCfg {
  static constexpr std::string_view kJsonName = "SeaPortCfg";
  std::string id;
  double opened = 0;
  std::vector<std::string> outbound;
  // Required in the array form, though an object may leave it out.
  std::optional<std::string> allOutboundFrom;
  template <class F>
  void fields(F& f) {
    f("id", id);
    f("opened", opened);
    f.def("outbound", outbound);
    f("allOutboundFrom", allOutboundFrom);
  }
};

struct Monsoon {
  static constexpr std::string_view kJsonName = "Monsoon";
  std::array<double, 2> outbound{};
  Window inbound;
  template <class F>
  void fields(F& f) {
    f("outbound", outbound);
    f("inbound", inbound);
  }
};

struct Coastal {
  static constexpr std::string_view kJsonName = "Coastal";
  std::vector<std::array<double, 2>> southFair;
  double windWait = 0;
  template <class F>
  void fields(F& f) {
    f("southFair", southFair);
    f("windWait", windWait);
  }
};

struct Duty {
  static constexpr std::string_view kJsonName = "Duty";
  double fine = 0;
  double coarse = 0;
  std::vector<std::string> fineGoods;
  template <class F>
  void fields(F& f) {
    f("fine", fine);
    f("coarse", coarse);
    f("fineGoods", fineGoods);
  }
};

struct BoMai {
  static constexpr std::string_view kJsonName = "BoMai";
  double share = 0;
  double priceFactor = 0;
  // Entries by good key, read by the world builder; kept in their written order.
  boost::json::object goods;
  template <class F>
  void fields(F& f) {
    f("share", share);
    f("priceFactor", priceFactor);
    f.def("goods", goods);
  }
};

// One value of BoMai's `goods`, read by the world builder under its good key.
struct BoMaiGood {
  static constexpr std::string_view kJsonName = "BoMaiGood";
  std::optional<double> share;
  std::optional<double> price;
  bool uncapped = false;
  std::optional<double> priceFactor;
  template <class F>
  void fields(F& f) {
    f.def("share", share);
    f.def("price", price);
    f.def("uncapped", uncapped);
    f.def("priceFactor", priceFactor);
  }
};

struct StateSales {
  static constexpr std::string_view kJsonName = "StateSales";
  std::string to;
  double holdFactor = 0;
  template <class F>
  void fields(F& f) {
    f("to", to);
    f("holdFactor", holdFactor);
  }
};

struct SeaTradeCfg {
  static constexpr std::string_view kJsonName = "SeaTradeCfg";
  std::vector<SeaPortCfg> ports;
  Monsoon monsoon;
  Coastal coastal;
  Duty duty;
  BoMai boMai;
  Licence licence;
  StateSales stateSales;
  template <class F>
  void fields(F& f) {
    f("ports", ports);
    f("monsoon", monsoon);
    f("coastal", coastal);
    f("duty", duty);
    f("boMai", boMai);
    f("licence", licence);
    f("stateSales", stateSales);
  }
};

}  // namespace sim::world::build
