// Previewing what an occasion slot or a mission's stage would put to a house, and
// playing out a bargaining exchange without striking anything.
#include <algorithm>
#include <cmath>
#include <vector>

#include <boost/json.hpp>
#include <fmt/format.h>

#include "bargain/broker.hpp"
#include "boundary/dispatch.hpp"
#include "boundary/game.hpp"
#include "boundary/requests/kept.hpp"
#include "house.hpp"
#include "house_rec.hpp"
#include "missions.hpp"
#include "occasions.hpp"
#include "orders/parse.hpp"
#include "state.hpp"
#include "world.hpp"

namespace sim::boundary {

namespace {

boost::json::value finite_or_null(double x) {
  if (!std::isfinite(x)) return nullptr;
  return x;
}

std::string_view status_name(bargain::ExchangeStatus s) {
  switch (s) {
    case bargain::ExchangeStatus::Agreed:
      return "agreed";
    case bargain::ExchangeStatus::Failed:
      return "failed";
    case bargain::ExchangeStatus::Open:
      return "open";
    case bargain::ExchangeStatus::Walked:
      break;
  }
  return "walked";
}

// A market where a broker of the realm sits: a province market or a county market.
bool has_broker(const world::World& world, std::uint64_t m) {
  const std::uint64_t first = world.first_county();
  return m < world.province_count || (m >= first && m < first + world.county_count);
}

}  // namespace

Result<std::string> Game::preview(std::string_view slot, std::optional<std::string_view> house) {
  std::optional<ids::HouseIx> who;
  if (house) {
    const auto& list = sim.state.houses.list;
    for (std::size_t i = 0; i < list.size() && !who; ++i)
      if (list[i].id == *house) who = ids::HouseIx{static_cast<ids::HouseIx::rep>(i)};
    if (!who) return err("no house {}", *house);
  } else {
    who = ::sim::house::player_house(sim.state);
    if (!who) return err("no player's house");
  }
  const std::vector<std::uint32_t> before = requests::pending_ids(sim.state);
  constexpr std::string_view kMission = "mission:";
  if (slot.starts_with(kMission)) {
    const std::string_view rest = slot.substr(kMission.size());
    if (const auto colon = rest.find(':'); colon != std::string_view::npos)
      return missions::preview(sim.world, sim.state, sim.derived, *who, rest.substr(0, colon),
                               rest.substr(colon + 1));
  }
  auto shown = occasions::preview(sim.world, sim.state, sim.derived, *who, slot);
  if (!shown) return shown.fail();
  if (sim.state.houses[*who].is_player) requests::keep_new_events(*this, before);
  return shown;
}

Result<boost::json::value> Game::haggle(const boost::json::value& args) const {
  const world::World& w = sim.world;
  const state::State& s = sim.state;
  SIM_TRY(const ids::HouseIx who, house_of(args));
  SIM_TRY(const std::string convoy_id, requests::text(args, "convoy"));
  SIM_TRY(const std::uint32_t rec, orders::protocol::rec_of(convoy_id));
  SIM_TRY(const double market_number, requests::num(args, "market"));
  const std::uint64_t market = requests::whole(market_number);
  SIM_TRY(const std::string good_id, requests::text(args, "good"));
  const auto good = w.good_index.find(good_id);
  if (good == w.good_index.end()) return err("haggle: no such good");
  SIM_TRY(const std::string side_text, requests::text(args, "side"));
  const bargain::Side side = side_text == "sell" ? bargain::Side::Sell : bargain::Side::Buy;
  std::vector<double> asks;
  if (const auto list = requests::value_at(args, "asks"); list.is_array())
    for (const auto& a : list.get_array())
      if (a.is_number()) asks.push_back(a.to_number<double>());
  const auto accept_value = requests::value_at(args, "accept");
  const bool accept = accept_value.is_bool() && accept_value.get_bool();

  const ::sim::house::House& h = s.houses[who];
  const auto c = std::find_if(h.convoys.begin(), h.convoys.end(),
                              [&](const ::sim::house::Convoy& x) { return x.id == rec; });
  if (c == h.convoys.end()) return err("haggle: no such convoy");
  const bool kin_leads =
      c->leader && std::any_of(h.kin.begin(), h.kin.end(),
                               [&](const ::sim::house::kin::Kin& k) { return k.id == *c->leader; });
  const bargain::Leader leader =
      kin_leads ? bargain::Leader::of(w, s, who, *c->leader) : bargain::Leader{};
  if (leader.kind > 1) return err("a convoy must be led by a kin member to bargain");
  const std::string label = fmt::format("{}-c{}", h.id, c->id);
  if (market >= w.all_markets || c->at.v != market || c->travel || !has_broker(w, market))
    return err("the convoy needs to be at a market with a broker");

  // No request is tied to a convoy yet: the reserve is asked for none.
  const bargain::Reserve reserve =
      bargain::reserve(w, s, who, leader.skill, h.standing, h.id, label, c->at, good->second,
                       side, -1);
  const std::uint8_t patience = static_cast<std::uint8_t>(3 - leader.kind);
  const bargain::Exchange ex = bargain::run_exchange(reserve, asks, accept, patience);

  boost::json::object o;
  o["cap"] = finite_or_null(reserve.cap);
  o["patience"] = patience;
  o["floor"] = finite_or_null(reserve.floor);
  o["maxAsk"] = finite_or_null(w.settings.settings.bargain.max_ask);
  boost::json::object exchange;
  exchange["status"] = status_name(ex.status);
  exchange["pct"] = finite_or_null(ex.pct);
  boost::json::array rounds;
  for (const bargain::Round& r : ex.rounds) {
    boost::json::object round;
    round["ask"] = finite_or_null(r.ask);
    round["counter"] = r.counter ? finite_or_null(*r.counter) : boost::json::value(nullptr);
    rounds.push_back(std::move(round));
  }
  exchange["rounds"] = std::move(rounds);
  o["exchange"] = std::move(exchange);
  // An exchange left open is recorded as walked away.
  o["recorded"] = status_name(ex.status == bargain::ExchangeStatus::Open
                                  ? bargain::ExchangeStatus::Walked
                                  : ex.status);
  return boost::json::value(std::move(o));
}

}  // namespace sim::boundary
