#include "ending/view.hpp"

#include <string>
#include <string_view>

#include <boost/json.hpp>

#include "ending_rec.hpp"
#include "state.hpp"

namespace sim::ending::view {

namespace score_form {

boost::json::value text(std::string_view s) { return boost::json::string_view(s.data(), s.size()); }

boost::json::object losses(const FallLosses& l) {
  boost::json::object o;
  o.emplace("cash", l.cash);
  o.emplace("deposit", l.deposit);
  o.emplace("vouchers", l.vouchers);
  o.emplace("paper", l.paper);
  o.emplace("stock", l.stock);
  o.emplace("transport", l.transport);
  o.emplace("buildings", l.buildings);
  o.emplace("pawnshops", l.pawnshops);
  return o;
}

}  // namespace score_form

boost::json::object score_ts(const world::World&, const state::State& state,
                             const HouseScore& score) {
  using score_form::text;
  const auto& houses = state.houses.list;
  const bool known = score.house.i() < houses.size();
  boost::json::object o;
  o.emplace("id", text(known ? std::string_view(houses[score.house.i()].id) : ""));
  o.emplace("name", text(known ? std::string_view(houses[score.house.i()].name) : ""));
  o.emplace("wealth", score.wealth);
  o.emplace("wealthScore", score.wealth_score);
  o.emplace("standingScore", score.standing_score);
  o.emplace("lineScore", score.line_score);
  o.emplace("total", score.total);
  o.emplace("rank", score.rank);
  o.emplace("title", text(score.title));
  o.emplace("ended", score.ended ? boost::json::value(*score.ended) : boost::json::value(nullptr));
  o.emplace("reason", score.reason ? text(*score.reason) : boost::json::value(nullptr));
  o.emplace("lost", score.lost ? boost::json::value(score_form::losses(*score.lost))
                               : boost::json::value(nullptr));
  boost::json::array kin;
  kin.reserve(score.kin_lost.size());
  for (const std::string& name : score.kin_lost) kin.push_back(text(name));
  o.emplace("kinLost", std::move(kin));
  return o;
}

}  // namespace sim::ending::view
