#include <boost/json.hpp>

#include "boundary/requests.hpp"
#include "boundary/wire/order.hpp"
#include "house_rec.hpp"
#include "json/read.hpp"
#include "plan/event_rec.hpp"
#include "state.hpp"

namespace sim::boundary::requests {

namespace plan_events_detail {

// The house's id text; an event of a house the state no longer has writes an empty id
// rather than stopping the log.
std::string_view house_id(const state::State& state, ids::HouseIx house) {
  const auto* h = state.houses.find(house);
  return h ? std::string_view{h->id} : std::string_view{};
}

boost::json::value rule_order(const world::World& world, const state::State& state,
                              const plan::RuleEvent& e) {
  if (const auto* text = std::get_if<std::string>(&e.order)) {
    auto v = json::parse(*text);
    if (!v) return nullptr;
    return std::move(*v);
  }
  const auto* h = state.houses.find(e.house);
  if (!h) return nullptr;
  return wire::order_json(world, state, *h, std::get<orders::Order>(e.order));
}

}  // namespace plan_events_detail

boost::json::value plan_event_json(const world::World& world, const state::State& state,
                                   const plan::Event& event) {
  namespace d = plan_events_detail;
  boost::json::object o;
  if (const auto* review = std::get_if<plan::ReviewEvent>(&event.v)) {
    o["kind"] = "review";
    o["house"] = d::house_id(state, review->house);
    o["day"] = review->day;
    boost::json::array reasons;
    for (const auto& r : review->reasons) {
      boost::json::object ro;
      ro["trigger"] = r.trigger;
      ro["key"] = r.key;
      ro["day"] = r.day;
      ro["text"] = r.text;
      reasons.emplace_back(std::move(ro));
    }
    o["reasons"] = std::move(reasons);
    return o;
  }
  const auto& rule = std::get<plan::RuleEvent>(event.v);
  o["kind"] = "rule";
  o["house"] = d::house_id(state, rule.house);
  o["day"] = rule.day;
  o["rule"] = rule.rule;
  o["order"] = d::rule_order(world, state, rule);
  o["ok"] = rule.ok;
  if (rule.note)
    o["note"] = *rule.note;
  else
    o["note"] = nullptr;
  o["pending"] = rule.pending;
  return o;
}

}  // namespace sim::boundary::requests
