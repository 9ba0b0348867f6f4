#include "world/foreign.hpp"

#include <limits>

#include <boost/json.hpp>

#include "era/sea_trade.hpp"
#include "json/read.hpp"
#include "settings/engine.hpp"

namespace sim::world::build {

namespace {

Status access_named(json::In& in, std::string_view name, Access& out) {
  if (name == "voyage") out.kind = Access::voyage;
  else if (name == "border") out.kind = Access::border;
  else return in.error(fmt::format("unknown variant `{}`, expected `voyage` or `border`", name));
  return {};
}

}  // namespace

Status Access::read_json(json::In& in, Access& out) {
  SIM_TRY(json::Kind k, in.peek());
  if (k == json::Kind::String) {
    SIM_TRY(std::string_view name, in.string());
    return access_named(in, std::string(name), out);
  }
  if (k != json::Kind::Object) return in.invalid_type("string or map");
  SIM_TRY(boost::json::value v, in.raw());
  const boost::json::object& obj = v.as_object();
  if (obj.size() != 1) return in.invalid_value("map", "map with a single key");
  const auto& [name, value] = *obj.begin();
  if (!value.is_null()) {
    json::ValueIn inner(value);
    return inner.invalid_type("unit");
  }
  return access_named(in, name, out);
}

Result<std::vector<ForeignCfg>> read_foreign(std::span<const boost::json::value> files) {
  std::vector<ForeignCfg> out;
  out.reserve(files.size());
  for (const boost::json::value& file : files) {
    auto cfg = json::from_value<ForeignCfg>(file);
    if (!cfg) return context("a market abroad", cfg.error());
    out.push_back(std::move(*cfg));
  }
  return out;
}

Result<Voyages> voyages(const settings::engine::Core& core, std::span<const ForeignCfg> places,
                        const std::map<std::string, ids::Mkt>& market_index,
                        const std::vector<bool>& sea_ports, const SeaTradeCfg* sea_trade,
                        std::vector<Route>& routes) {
  Voyages out;
  std::vector<Route> added;
  const std::uint8_t mask = route_mask(core, "sea");
  for (const ForeignCfg& place : places) {
    if (place.over_border()) continue;
    for (const VoyageCfg& v : place.voyages) {
      auto port = market_index.find(v.port);
      if (port == market_index.end() || port->second.i() >= sea_ports.size() || !sea_ports[port->second.i()])
        return err("voyage to {}: {} is not a port", place.id, v.port);
      auto at = market_index.find(place.id);
      if (at == market_index.end()) return err("{}: no market {}", "a market abroad", place.id);
      const std::size_t index = routes.size() + added.size();
      if (index >= std::numeric_limits<std::uint32_t>::max()) return err_text("too many routes");
      const auto edge = static_cast<std::uint32_t>(index);
      out.voyages.insert_or_assign(std::pair{port->second, at->second}, edge);
      if (sea_trade) {
        const auto& monsoon = sea_trade->monsoon;
        out.windows.insert_or_assign(ids::Edge{edge}, Windows{v.outbound.value_or(monsoon.outbound),
                                                              v.inbound.value_or(monsoon.inbound)});
      }
      const double freight = v.km / (core.freight.li_km * 100.0) * core.freight.voyage;
      Route r;
      r.km = v.km;
      r.days = v.days;
      r.laden_days = {v.days, v.days};
      r.light_days = {v.days, v.days};
      r.freight = {freight, freight};
      r.hazard = 1.0;
      r.a = port->second;
      r.b = at->second;
      r.voyage = 1;
      r.mode = Mode::sea;
      r.mask = mask;
      added.push_back(std::move(r));
    }
  }
  routes.insert(routes.end(), std::make_move_iterator(added.begin()), std::make_move_iterator(added.end()));
  return out;
}

Result<std::vector<ForeignInfo>> foreign_infos(std::span<const ForeignCfg> places,
                                               std::span<const boost::json::value> files,
                                               const std::map<std::string, ids::Mkt>& market_index,
                                               const std::map<std::string, ids::Good>& good_index) {
  if (places.size() != files.size()) fatal("foreign infos: one file per place abroad");
  std::vector<ForeignInfo> out;
  out.reserve(places.size());
  auto trades = [&](const ForeignCfg& place, const std::vector<TradeCfg>& list,
                    std::vector<Trade>& into) -> Status {
    for (const TradeCfg& t : list) {
      auto g = good_index.find(t.good);
      if (g == good_index.end()) return err("{}: no good {}", place.id, t.good);
      into.push_back(Trade{g->second, t.perDay});
    }
    return {};
  };
  for (std::size_t i = 0; i < places.size(); ++i) {
    const ForeignCfg& place = places[i];
    ForeignInfo info;
    info.id = place.id;
    auto at = market_index.find(place.id);
    if (at == market_index.end()) return err("{}: no market {}", "foreign market", place.id);
    for (const std::string& p : place.places) {
      auto m = market_index.find(p);
      if (m == market_index.end()) return err("{}: no market {}", fmt::format("border market of {}", place.id), p);
      info.places.push_back(m->second);
    }
    SIM_CHECK(trades(place, place.sells, info.sells));
    SIM_CHECK(trades(place, place.buys, info.buys));
    info.file = files[i];
    info.start_cash = place.startCash;
    info.market = at->second;
    info.over_border = place.over_border();
    out.push_back(std::move(info));
  }
  return out;
}

}  // namespace sim::world::build
