#include "house/view/kin_record.hpp"

#include <array>
#include <string>
#include <variant>

#include <boost/json.hpp>

#include "firm.hpp"
#include "house/kin_rec.hpp"
#include "house/view/career.hpp"
#include "house/view/kin.hpp"
#include "house_rec.hpp"
#include "household/upbringing/rearer.hpp"
#include "people/capability/view.hpp"
#include "people/character_rec.hpp"
#include "people/life.hpp"
#include "people/post/man_view.hpp"
#include "people/regard/view.hpp"
#include "state.hpp"
#include "world.hpp"

namespace sim::house::view {

namespace kin_record_form {

namespace bj = boost::json;

constexpr std::array<std::string_view, 4> kDegrees{"none", "juren", "gongshi", "jinshi"};
constexpr std::array<std::string_view, 2> kFactions{"reform", "conservative"};

std::optional<ids::HouseIx> index_of(const state::State& state, std::string_view tag) {
  const auto& houses = state.houses.list;
  for (std::size_t i = 0; i < houses.size(); ++i)
    if (houses[i].id == tag) return ids::HouseIx{static_cast<std::uint16_t>(i)};
  return std::nullopt;
}

// The record keeps the full name, the surname written first.
std::string_view given_name(const kin::Kin& k) {
  std::string_view name = k.name;
  if (!k.surname.empty() && name.starts_with(k.surname)) name.remove_prefix(k.surname.size());
  return name;
}

template <std::size_t N>
bj::value word(const std::array<std::string_view, N>& words, std::size_t i) {
  // The decoder keeps these bytes in range; a stray value shows as null rather than crash.
  return i < N ? bj::value(bj::string_view(words[i])) : bj::value(nullptr);
}

bool same_rearer(const household::upbringing::Rearer& a, const household::upbringing::Rearer& b) {
  return a == b;
}

bj::value charge(const world::World& world, const state::State& state, ids::HouseIx index,
                 const kin::Kin& k) {
  namespace up = household::upbringing;
  if (static_cast<double>(k.age) >= world.settings.settings.household.rear_age) return nullptr;
  const auto now = up::rearer_of(world, state, index, k);
  if (!now) return nullptr;
  bj::object o;
  o.reserve(4);
  if (const auto* r = std::get_if<up::rearer::Kin>(&now->who)) {
    o.emplace("kind", "kin");
    o.emplace("id", firm::man_tag(state, index, r->id));
  } else if (const auto* p = std::get_if<up::rearer::Person>(&now->who)) {
    o.emplace("kind", "teacher");
    o.emplace("id", p->key);
  } else {
    o.emplace("kind", "hand");
    o.emplace("id", firm::man_tag(state, index, std::get<up::rearer::Hand>(now->who).id));
  }
  o.emplace("name", now->name);
  const bool kept = k.upbringing && k.upbringing->rearer &&
                    same_rearer(*k.upbringing->rearer, now->who);
  o.emplace("since", kept ? k.upbringing->since : state.day);
  return o;
}

}  // namespace kin_record_form

std::vector<std::string_view> trait_names(const people::character::Character& c) {
  std::vector<std::string_view> out;
  out.reserve(9);
  if (c.money < 0) out.push_back("honest");
  if (c.money > 0) out.push_back("greedy");
  if (c.law < 0) out.push_back("lenient");
  if (c.law > 0) out.push_back("strict");
  if (c.risk < 0) out.push_back("cautious");
  if (c.risk > 0) out.push_back(c.gambler != 0 ? "gambler" : "bold");
  if (c.bonds < 0) out.push_back("sly");
  if (c.bonds > 0) out.push_back("faithful");
  if (c.ambition > 0) out.push_back("ambitious");
  if (c.keeping < 0) out.push_back("lavish");
  if (c.keeping > 0) out.push_back("thrifty");
  if (c.aptitude < 0) out.push_back("pedantic");
  if (c.aptitude > 0) out.push_back("shrewd");
  if (c.hardy != 0) out.push_back("hardy");
  return out;
}

boost::json::value kin_ts(const world::World& world, const state::State& state,
                          const house::House& house, const kin::Kin& k) {
  namespace bj = boost::json;
  namespace f = kin_record_form;
  bj::object o;
  o.reserve(26);
  o.emplace("id", kin_ref(state, house.id, k.id));
  o.emplace("name", f::given_name(k));
  o.emplace("age", k.age);
  bj::array traits;
  for (const std::string_view t : trait_names(k.character)) traits.emplace_back(t);
  o.emplace("traits", std::move(traits));
  o.emplace("life", people::life::json(
                        people::life::kin_life(world, state, k, house.head, house.seat, house.name)));
  o.emplace("practice", people::capability::json(k, world));
  o.emplace("assignment", assignment_ts(state, house, k.assignment));
  o.emplace("sex", k.sex == 0 ? "m" : "f");
  o.emplace("surname", k.surname);
  o.emplace("born", k.born);
  o.emplace("line", k.line != 0);
  o.emplace("father", kin_ref(state, house.id, k.father));
  o.emplace("mother", kin_ref(state, house.id, k.mother));
  o.emplace("spouse", kin_ref(state, house.id, k.spouse));
  o.emplace("widowed", k.widowed);
  o.emplace("study", static_cast<double>(k.study) + (k.studying ? 0.5 : 0.0));
  o.emplace("sittings", k.sittings);
  o.emplace("degree", f::word(f::kDegrees, k.degree));
  o.emplace("mourningUntil", k.mourning_until);
  if (k.faction) o.emplace("faction", f::word(f::kFactions, *k.faction));
  if (k.barred) o.emplace("barred", true);
  const auto index = f::index_of(state, house.id);
  if (!index) return o;
  o.emplace("charge", f::charge(world, state, *index, k));
  o.emplace("regard", people::regard::json(people::regard::lines_of_man(state, *index, k.id), true));
  o.emplace("consent", people::regard::consent_json(state, *index, k.id));
  if (auto career = career_ts(world, state, house, k)) o.emplace("officeCareer", std::move(*career));
  o.emplace("post", people::post::man_json(state, *index, k.id));
  return o;
}

}  // namespace sim::house::view
