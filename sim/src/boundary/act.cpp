#include <boost/json.hpp>

#include "boundary/game.hpp"
#include "boundary/wire/order.hpp"
#include "orders.hpp"
#include "orders/parse.hpp"
#include "orders_rec.hpp"

namespace sim::boundary {

namespace act_detail {

// The bargains of an outcome as the player reads them: one object per settlement, in the
// order struck. A settlement keeps no terms yet, so each object is empty.
boost::json::array bargains(const std::vector<orders::Settlement>& list) {
  boost::json::array out;
  for (std::size_t i = 0; i < list.size(); ++i) out.emplace_back(boost::json::object{});
  return out;
}

}  // namespace act_detail

Result<boost::json::value> Game::act(std::string_view house, const boost::json::value& order) {
  auto& state = sim.state;
  std::optional<ids::HouseIx> who;
  for (std::size_t i = 0; i < state.houses.size(); ++i) {
    if (state.houses.list[i].id == house) {
      who = ids::HouseIx{static_cast<std::uint16_t>(i)};
      break;
    }
  }
  if (!who) return err("no house {}", house);
  const auto table = orders::protocol::Ids::state(state);
  SIM_TRY(orders::Order parsed, orders::protocol::order(sim.world, table, order));
  boost::json::object moved;
  SIM_TRY(orders::Outcome outcome,
          orders::act(sim.world, state, sim.derived, *who, parsed, moved));
  boost::json::value answer = result(*who, parsed, outcome, &moved);
  check_achievements();
  return answer;
}

boost::json::value Game::result(ids::HouseIx house, const orders::Order& order,
                                const orders::Outcome& outcome, const boost::json::object* moved) {
  const auto& state = sim.state;
  const auto& record = state.houses[house];
  const auto* done = std::get_if<orders::Done>(&outcome);
  const auto* refused = std::get_if<orders::Refused>(&outcome);
  const auto ok_reason_detail = [&](boost::json::object& o) {
    o["ok"] = done != nullptr;
    if (refused)
      o["reason"] = refused->reason;
    else
      o["reason"] = nullptr;
    if (done && done->detail)
      o["detail"] = *done->detail;
    else
      o["detail"] = nullptr;
  };

  boost::json::object answer;
  answer["order"] = wire::order_json(sim.world, state, record, order);
  ok_reason_detail(answer);
  if (done && !done->settlements.empty()) answer["bargains"] = act_detail::bargains(done->settlements);
  if (moved) answer["moved"] = *moved;

  if (record.is_player) {
    // The first answer of a new day that changed the holdings starts the day's list.
    if (moved && results_stale) {
      results.clear();
      results_stale = false;
    }
    results.emplace_back(answer);
  }

  boost::json::object entry;
  entry["kind"] = "order";
  entry["day"] = state.day;
  entry["shichen"] = state.hour;
  entry["house"] = record.id;
  entry["order"] = wire::order_json(sim.world, state, record, order);
  ok_reason_detail(entry);
  if (moved) entry["now"] = true;
  journal.emplace_back(std::move(entry));
  return answer;
}

}  // namespace sim::boundary
