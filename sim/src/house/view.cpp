#include "house/view.hpp"

#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>

#include <boost/json.hpp>

#include "house/books.hpp"
#include "house/view/books.hpp"
#include "house/view/convoy.hpp"
#include "house/view/holdings.hpp"
#include "house/view/kin.hpp"
#include "house/view/kin_record.hpp"
#include "house_rec.hpp"
#include "occasions/chronicle.hpp"
#include "state.hpp"
#include "world.hpp"

namespace sim::house::view {

namespace house_form {

namespace bj = boost::json;

constexpr std::array<std::string_view, 6> kSystems{"trade",     "workshops", "finance",
                                                   "kin",       "household", "state"};
constexpr std::array<std::string_view, 3> kPostures{"grow", "steady", "safe"};

bj::value number(std::optional<double> x) {
  return x && std::isfinite(*x) ? bj::value(*x) : bj::value(nullptr);
}

// The parts kept by house index are found through the first house bearing this tag.
std::optional<ids::HouseIx> index_of(const state::State& state, const house::House& house) {
  const auto& houses = state.houses.list;
  for (std::size_t i = 0; i < houses.size(); ++i)
    if (houses[i].id == house.id) return ids::HouseIx{static_cast<std::uint16_t>(i)};
  return std::nullopt;
}

bj::value priorities(const world::World& world, const sim::orders::Priorities& p) {
  bj::object o;
  o.reserve(4);
  const auto posture = static_cast<std::size_t>(p.posture);
  o.emplace("posture", posture < kPostures.size() ? bj::value(bj::string_view(kPostures[posture]))
                                                  : bj::value(nullptr));
  o.emplace("reserve", number(p.reserve));
  bj::object share;
  share.reserve(2);
  share.emplace("trade", number(p.share_trade));
  share.emplace("workshops", number(p.share_workshops));
  o.emplace("share", std::move(share));
  // The order parser admits only the world's goods and provinces; a stray index shows as
  // null rather than stopping the view.
  bj::array goods;
  goods.reserve(p.avoid_goods.size());
  for (const ids::Good g : p.avoid_goods)
    goods.push_back(g.i() < world.goods.size() ? bj::value(bj::string_view(world.goods[g.i()].id))
                                               : bj::value(nullptr));
  bj::array provinces;
  provinces.reserve(p.avoid_provinces.size());
  for (const std::uint16_t m : p.avoid_provinces)
    provinces.push_back(m < world.market_names.size()
                            ? bj::value(bj::string_view(world.market_names[m]))
                            : bj::value(nullptr));
  bj::object avoid;
  avoid.reserve(2);
  avoid.emplace("goods", std::move(goods));
  avoid.emplace("provinces", std::move(provinces));
  o.emplace("avoid", std::move(avoid));
  return o;
}

}  // namespace house_form

boost::json::value house_ts(const world::World& world, const state::State& state,
                            const house::House& house) {
  namespace bj = boost::json;
  namespace f = house_form;
  const auto index = f::index_of(state, house);
  bj::object o;
  o.reserve(29);
  o.emplace("kind", "house");
  o.emplace("id", house.id);
  o.emplace("name", house.name);
  o.emplace("isPlayer", house.is_player);
  o.emplace("seat", house.seat.v);
  o.emplace("soldAway", books::sold_away(house));
  // The ledger row is a row of the coin-holder table by the state's own invariant.
  o.emplace("cash", state.holders.coin.at(house.holder.i()));
  o.emplace("standing", f::number(house.standing));
  bj::array kin;
  kin.reserve(house.kin.size());
  for (const auto& k : house.kin) kin.push_back(kin_ts(world, state, house, k));
  o.emplace("kin", std::move(kin));
  bj::array convoys;
  convoys.reserve(house.convoys.size());
  for (const auto& c : house.convoys) convoys.push_back(convoy_ts(world, state, house, c));
  o.emplace("convoys", std::move(convoys));
  o.emplace("warehouses", warehouses_ts(house));
  o.emplace("workshops", workshops_ts(world, house));
  o.emplace("shops", shops_ts(world, state, index));
  o.emplace("shopYears", shop_years_ts(world, state, house, index));
  o.emplace("shopDebts", shop_debts_ts(world, state, index));
  o.emplace("branches", branches_ts(world, state, house, index));
  o.emplace("loans", loans_ts(house));
  o.emplace("deposit", house.deposit);
  bj::object switches;
  switches.reserve(f::kSystems.size());
  for (std::size_t i = 0; i < f::kSystems.size(); ++i) switches.emplace(f::kSystems[i], house.systems[i]);
  o.emplace("switches", std::move(switches));
  o.emplace("priorities", f::priorities(world, house.priorities));
  o.emplace("ledgerHistory", ledger_history_ts(house));
  o.emplace("books", books_ts(house));
  bj::array messages;
  messages.reserve(house.messages.size());
  for (const auto& m : house.messages) {
    bj::object x;
    x.reserve(2);
    x.emplace("day", m.day);
    x.emplace("text", m.text);
    messages.push_back(std::move(x));
  }
  o.emplace("messages", std::move(messages));
  o.emplace("chronicle",
            index ? occasions::chronicle::view(world, state, *index) : bj::value(nullptr));
  bj::object volume;
  volume.reserve(house.trade_volume.size());
  for (const auto& [market, amount] : house.trade_volume) volume.emplace(std::to_string(market.v), amount);
  o.emplace("tradeVolume", std::move(volume));
  o.emplace("head", kin_ref(state, house.id, house.head));
  o.emplace("cadence", house.cadence);
  if (house.ended) {
    bj::object e;
    e.reserve(2);
    e.emplace("day", house.ended->day);
    e.emplace("reason", house.ended->reason);
    o.emplace("ended", std::move(e));
  } else {
    o.emplace("ended", nullptr);
  }
  if (house.agent) {
    bj::array agent;
    agent.reserve(house.agent->size());
    for (const std::uint8_t s : *house.agent)
      agent.push_back(s < f::kSystems.size() ? bj::value(bj::string_view(f::kSystems[s]))
                                             : bj::value(nullptr));
    o.emplace("agent", std::move(agent));
  } else {
    o.emplace("agent", nullptr);
  }
  return o;
}

}  // namespace sim::house::view
