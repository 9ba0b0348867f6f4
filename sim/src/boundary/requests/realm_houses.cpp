// The realm's houses as the player's listing shows them: the player's own house, then the
// independent merchant houses ranked within their seat markets by their estates.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

#include <boost/json.hpp>
#include <fmt/format.h>

#include "boundary/game.hpp"
#include "boundary/requests/views.hpp"
#include "household.hpp"
#include "household/gentry.hpp"
#include "house.hpp"
#include "house_rec.hpp"
#include "information/reckon.hpp"
#include "merchants/agents_rec.hpp"
#include "merchants/household.hpp"
#include "merchants/venture_index.hpp"
#include "people/oversight.hpp"
#include "people/regard.hpp"
#include "polities/resident.hpp"
#include "polities/xingqing.hpp"
#include "state.hpp"
#include "world.hpp"

namespace sim::boundary::requests {

std::vector<std::pair<std::size_t, std::uint32_t>> grade(std::span<const Ranked> houses) {
  std::vector<std::size_t> order(houses.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  // The floats' total order, so that NaN estates sort the same way every time.
  const auto key = [](double x) {
    std::int64_t bits;
    std::memcpy(&bits, &x, sizeof bits);
    return bits < 0 ? bits ^ std::numeric_limits<std::int64_t>::max() : bits;
  };
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    if (houses[a].seat != houses[b].seat) return houses[a].seat.v < houses[b].seat.v;
    return key(houses[a].estate) > key(houses[b].estate);
  });
  std::vector<std::pair<std::size_t, std::uint32_t>> out;
  out.reserve(order.size());
  for (std::size_t k = 0; k < order.size(); ++k) {
    const bool same = k > 0 && houses[order[k - 1]].seat == houses[order[k]].seat;
    out.emplace_back(order[k], same ? out.back().second + 1 : 1);
  }
  return out;
}

namespace {

constexpr const char* kDegrees[] = {"None", "Juren", "Gongshi", "Jinshi"};

boost::json::value person(const state::State& state, const household::Home& home,
                          const merchants::household::Household& hh,
                          const merchants::household::Member& k) {
  boost::json::object o;
  o["id"] = home.kin_tag(state, k.id);
  o["name"] = k.name;
  o["surname"] = k.surname;
  o["sex"] = k.female ? "f" : "m";
  o["age"] = k.age;
  boost::json::value spouse = nullptr;
  if (k.spouse)
    for (const auto& other : hh.kin)
      if (other.id == *k.spouse) {
        spouse = boost::json::value(other.name);
        break;
      }
  o["spouse"] = std::move(spouse);
  o["degree"] = kDegrees[std::min<std::size_t>(k.degree, 3)];
  o["office"] = k.office;
  return o;
}

const merchants::household::Member* member(const merchants::household::Household& hh,
                                           std::uint32_t id) {
  for (const auto& k : hh.kin)
    if (k.id == id) return &k;
  return nullptr;
}

// Whether the player's house may marry into the realm's houses.
bool may_marry(const world::World& world, const state::State& state,
               std::optional<ids::HouseIx> player) {
  if (!player) return false;
  if (polities::xingqing::resident_house(state) == player) return false;
  const ids::Mkt seat = state.houses[*player].seat;
  for (ids::Mkt town : polities::resident::local_towns(world, state)) {
    if (town != seat) continue;
    if (const auto d = polities::resident::district(world, seat); d && d->polity == "liao")
      return false;
  }
  return true;
}

}  // namespace

}  // namespace sim::boundary::requests

namespace sim::boundary {

Result<boost::json::value> Game::realm_houses() const {
  const world::World& w = sim.world;
  const state::State& s = sim.state;
  const std::optional<ids::HouseIx> player = ::sim::house::player_house(s);
  boost::json::array out;
  if (player) {
    const ::sim::house::House& h = s.houses[*player];
    boost::json::object o;
    o["id"] = h.id;
    o["name"] = h.name;
    o["seat"] = h.seat.v;
    o["played"] = true;
    out.push_back(std::move(o));
  }

  const merchants::VentureIndex estates = merchants::index(s).with_rent(s);
  const bool marry = requests::may_marry(w, s, player);
  std::vector<boost::json::object> listed;
  std::vector<requests::Ranked> ranks;
  for (ids::Id agent : merchants::household::great_houses(s)) {
    if (!s.merchants.agents.is_live(agent.slot) ||
        s.merchants.agents.generations[agent.slot] != agent.generation)
      continue;
    const auto hh = merchants::household::of(s, agent);
    if (!hh) continue;
    const household::Home home{household::home::Merchant{agent}};
    const auto mark = merchants::household::mark(s, agent);
    const auto& rows = s.merchants.agent_rows;
    const ids::Mkt seat = agent.slot < rows.home.size() ? rows.home[agent.slot] : ids::Mkt{};
    boost::json::object o;
    o["id"] = mark ? fmt::format("a{}{}", mark->letter, mark->number) : std::string("a");
    o["name"] = household::name(s, home);
    o["seat"] = seat.v;
    const auto* head = requests::member(*hh, hh->head);
    o["head"] = head ? requests::person(s, home, *hh, *head) : boost::json::value(nullptr);
    boost::json::value heir = nullptr;
    if (const auto next = household::pick_head(s, home); next && *next != hh->head)
      if (const auto* k = requests::member(*hh, *next)) heir = requests::person(s, home, *hh, *k);
    o["heir"] = std::move(heir);
    boost::json::array kin;
    boost::json::array marriageable;
    for (const auto& k : hh->kin) {
      kin.push_back(requests::person(s, home, *hh, k));
      if (marry && !household::unmarriageable(w, s, home, k.id))
        marriageable.push_back(requests::person(s, home, *hh, k));
    }
    o["kin"] = std::move(kin);
    o["marriageable"] = std::move(marriageable);
    bool known = false;
    if (player)
      known = s.houses[*player].seat == seat || information::reckon::knows(w, s, *player, seat);
    o["known"] = known;
    o["trust"] = player ? people::oversight::card(w, s, *player, seat, agent)
                        : boost::json::value(nullptr);
    boost::json::value regard = nullptr;
    if (player) {
      const double r = people::regard::of_merchant(w, s, agent, hh->head, *player);
      if (std::isfinite(r)) regard = r;
    }
    o["regard"] = std::move(regard);
    boost::json::value goods = nullptr;
    if (known && !hh->rounds.empty()) {
      const auto& first = hh->rounds.front();
      for (ids::Mkt stop : first.stops) {
        if (!information::reckon::knows(w, s, *player, stop)) continue;
        boost::json::array ids;
        for (ids::Good g : first.goods)
          if (g.i() < w.goods.size()) ids.emplace_back(w.goods[g.i()].id);
        goods = std::move(ids);
        break;
      }
    }
    o["goods"] = std::move(goods);
    o["officialHousehold"] = household::gentry::is_gentry(s, home);
    listed.push_back(std::move(o));
    ranks.push_back({seat, merchants::estate_of(s, agent, estates)});
  }
  for (const auto& [at, grade] : requests::grade(ranks)) {
    listed[at]["grade"] = grade;
    out.push_back(std::move(listed[at]));
  }
  return boost::json::value(std::move(out));
}

}  // namespace sim::boundary
