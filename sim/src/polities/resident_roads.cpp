#include "polities/resident_roads.hpp"

#include <boost/json.hpp>

#include "era.hpp"
#include "state.hpp"
#include "json/read.hpp"
#include "world.hpp"

namespace sim::polities::resident {

namespace {

const boost::json::object* realm_of(const boost::json::value* polities, std::string_view realm) {
  if (!polities || !polities->is_object()) return nullptr;
  const boost::json::value* r = polities->as_object().if_contains(realm);
  return r && r->is_object() ? &r->as_object() : nullptr;
}

Result<std::vector<RealmRoad>> roads_in(const boost::json::value* polities, std::string_view realm) {
  const boost::json::object* r = realm_of(polities, realm);
  const boost::json::value* list = r ? r->if_contains("roads") : nullptr;
  if (!list || list->is_null()) return std::vector<RealmRoad>{};
  auto roads = json::from_value<std::vector<RealmRoad>>(*list);
  if (!roads) return err("{} roads: {}", realm, roads.error().message);
  return std::move(*roads);
}

const boost::json::object* prefecture_of(const boost::json::value* polities,
                                         std::string_view realm, std::string_view prefecture) {
  const boost::json::object* r = realm_of(polities, realm);
  const boost::json::value* prefs = r ? r->if_contains("prefectures") : nullptr;
  if (!prefs || !prefs->is_object()) return nullptr;
  const boost::json::value* p = prefs->as_object().if_contains(prefecture);
  return p && p->is_object() ? &p->as_object() : nullptr;
}

std::optional<std::string> market_text(const boost::json::value* polities, std::string_view realm,
                                       std::string_view prefecture) {
  const boost::json::object* p = prefecture_of(polities, realm, prefecture);
  const boost::json::value* m = p ? p->if_contains("market") : nullptr;
  if (!m || !m->is_string()) return std::nullopt;
  return std::string(m->as_string());
}

}  // namespace

Result<std::vector<RealmRoad>> era_roads(const era::Era& era, std::string_view realm) {
  return roads_in(era.find("polities"), realm);
}

Result<std::vector<RealmRoad>> world_roads(const world::World& world, std::string_view realm) {
  return roads_in(world.era.if_contains("polities"), realm);
}

std::optional<std::string> era_market(const era::Era& era, std::string_view realm,
                                      std::string_view prefecture) {
  return market_text(era.find("polities"), realm, prefecture);
}

Status append_market(era::Era& era, std::string_view realm, std::string_view prefecture) {
  const boost::json::object* p = prefecture_of(era.find("polities"), realm, prefecture);
  if (!p) return err("the era has no {} prefecture {}", realm, prefecture);
  const boost::json::value* seat = p->if_contains("seat");
  if (!seat || !seat->is_string()) return err("the era gives {} no seat", prefecture);
  auto field = [&](std::string_view key) {
    const boost::json::value* v = p->if_contains(key);
    return v ? *v : boost::json::value(nullptr);
  };
  boost::json::object entry;
  entry["id"] = *seat;
  entry["name"] = field("name");
  entry["marker"] = field("marker");
  entry["startCash"] = 0;
  entry["access"] = "border";
  entry["source"] = field("source");
  const boost::json::value seat_id = *seat;
  era.foreign.emplace_back(std::move(entry));
  era.era["polities"].as_object()[realm].as_object()["prefectures"].as_object()[prefecture]
      .as_object()["market"] = seat_id;
  return {};
}

std::optional<ids::Mkt> market(const world::World& world, std::string_view realm,
                               std::string_view prefecture) {
  auto name = market_text(world.era.if_contains("polities"), realm, prefecture);
  if (!name) return std::nullopt;
  auto it = world.market_index.find(*name);
  if (it == world.market_index.end()) return std::nullopt;
  return it->second;
}

}  // namespace sim::polities::resident

namespace sim::polities::resident {

std::optional<ids::Edge> available(const world::World&, const state::State&, ids::HouseIx,
                                   ids::Mkt, ids::Mkt) {
  return std::nullopt;
}

std::string ruler(const world::World&, const state::State&, ids::Mkt) { return {}; }

// The polity records keep no names yet: the key stands for its polity.
std::string polity_name(const world::World&, const std::string& key) { return key; }

}  // namespace sim::polities::resident

namespace sim::polities::xingqing {
bool resident_market(const world::World&, const state::State&, ids::HouseIx) { return false; }
}  // namespace sim::polities::xingqing

namespace sim::polities::qingtang {
// The road opens for good with the lasting retaking; the renaming day counts too, for an
// era whose retaking is not dated before it.
std::optional<Road> road(const world::World& world) {
  if (!world.qingtang_market) return std::nullopt;
  const auto& q = *world.qingtang_market;
  return Road{q.market, {q.retaken, q.renamed}};
}
std::uint8_t history_mode(const state::State& state) {
  return static_cast<std::uint8_t>(state.history_mode);
}
}  // namespace sim::polities::qingtang
