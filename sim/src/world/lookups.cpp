#include "world/lookups.hpp"

#include <algorithm>
#include <boost/json.hpp>

#include "json/read.hpp"
#include "world.hpp"

namespace sim::world {
namespace {

template <class Names>
Result<std::vector<ids::Cls>> classes_of_roles(const Roles& roles, const Names& names) {
  std::vector<ids::Cls> out;
  for (const auto& name : names) {
    auto c = roles.of(name);
    if (!c) return err("no class with the role {}", std::string_view(name));
    if (std::find(out.begin(), out.end(), *c) == out.end()) out.push_back(*c);
  }
  return out;
}

}  // namespace

std::optional<ids::Cls> Roles::of(std::string_view role) const {
  std::size_t c = 0;
  if (role == "producer")
    c = producer;
  else if (role == "town")
    c = town;
  else if (role == "official")
    c = official;
  else if (role == "rentier")
    c = rentier;
  else if (role == "soldier")
    c = soldier;
  else
    return std::nullopt;
  return ids::Cls{static_cast<ids::Cls::rep>(c)};
}

bool RoleField::has(std::string_view role) const {
  return std::find(names.begin(), names.end(), role) != names.end();
}

Status RoleField::read_json(json::In& in, RoleField& out) {
  SIM_TRY(boost::json::value v, in.raw());
  RoleField r;
  if (const auto* s = v.if_string()) {
    r.names.emplace_back(s->data(), s->size());
  } else if (const auto* a = v.if_array()) {
    r.list = true;
    for (const auto& e : *a) {
      const auto* name = e.if_string();
      if (!name) return in.error("data did not match any variant of untagged enum RoleField");
      r.names.emplace_back(name->data(), name->size());
    }
  } else {
    return in.error("data did not match any variant of untagged enum RoleField");
  }
  out = std::move(r);
  return {};
}

Result<std::vector<ids::Cls>> World::classes_of(
    std::span<const std::string_view> role_names) const {
  return classes_of_roles(roles, role_names);
}

Result<std::vector<ids::Cls>> World::classes_of(std::span<const std::string> role_names) const {
  return classes_of_roles(roles, role_names);
}

std::string World::term_en(std::string_view key, std::string_view fallback) const {
  auto it = locale.en.find(fmt::format("term.{}", key));
  return it != locale.en.end() ? it->second : std::string(fallback);
}

Result<std::optional<boost::json::value>> World::part_opt(std::string_view name) const {
  const boost::json::value* v = era.if_contains(name);
  if (!v || v->is_null()) return std::optional<boost::json::value>{};
  return std::optional<boost::json::value>(*v);
}

std::string_view World::place_id(ids::Mkt market) const {
  std::size_t m = market.i();
  if (m >= counties.first_county && m - counties.first_county < counties.counties.size())
    return counties.counties[m - counties.first_county].id;
  return market_ids[m];
}

std::optional<std::vector<SeasonRow>> World::seasons_of(std::size_t market, ids::Good good) const {
  return world::seasons_of(season_starts, seasons, grains.size(), province_count, market,
                           good_grain[good.i()], goods[good.i()].window);
}

}  // namespace sim::world
