#include "run/house_trace.hpp"

#include <boost/json.hpp>
#include <variant>

#include "house/convoy_rec.hpp"
#include "house/names.hpp"
#include "json/write.hpp"
#include "orders/kind_rec.hpp"
#include "orders/saved.hpp"
#include "state.hpp"
#include "world.hpp"

namespace sim::run::house_trace {

namespace {

// A market's name (a county market is named by its county), null when the world has none.
boost::json::value trace_market_name(const world::World& world, ids::Mkt m) {
  if (m.i() >= world.market_names.size()) return nullptr;
  return boost::json::string(world.market_names[m.i()]);
}

boost::json::value trace_good_name(const world::World& world, ids::Good g) {
  if (g.i() >= world.goods.size()) return nullptr;
  return boost::json::string(world.goods[g.i()].row.name);
}

boost::json::value trace_source(const std::optional<orders::By>& by) {
  if (!by) return nullptr;
  const std::string_view n = orders::name(*by);
  return boost::json::string(n);
}

}  // namespace

void Trace::row(const boost::json::value& value) { rows.push_back(json::to_text(value)); }

void Trace::quote(ids::HouseIx house, std::uint32_t convoy, ids::Mkt from, ids::Mkt to,
                  const boost::json::value& value) {
  quotes[{house, convoy}] = Quote{from, to, json::to_text(value)};
}

void Trace::order(const state::State& state, ids::HouseIx house, const orders::Order& order,
                  const orders::Outcome& outcome, std::string_view at) {
  boost::json::object o;
  o["event"] = "order";
  o["day"] = state.day;
  o["house"] = house::name(state, house);
  o["at"] = at;
  o["by"] = trace_source(order.by);
  o["type"] = order.kind->type_name();
  o["kind"] = orders::saved::kind_value(*order.kind);
  const auto* refused = std::get_if<orders::Refused>(&outcome);
  o["ok"] = refused == nullptr;
  if (refused) {
    o["note"] = refused->reason;
  } else if (const auto& done = std::get<orders::Done>(outcome); !done.message.empty()) {
    o["note"] = done.message;
  } else {
    o["note"] = nullptr;
  }
  row(o);
}

void Trace::departure(const state::State& state, const world::World& world, ids::HouseIx house,
                      const house::Convoy& convoy) {
  // A departing convoy is on its trip; without one it goes nowhere from where it stands.
  const ids::Mkt from = convoy.travel ? convoy.travel->from : convoy.at;
  const ids::Mkt to = convoy.travel ? convoy.travel->to : convoy.at;
  boost::json::value kept = nullptr;
  if (auto it = quotes.find({house, convoy.id}); it != quotes.end()) {
    if (it->second.from == from && it->second.to == to)
      kept = boost::json::parse(it->second.json);
    quotes.erase(it);
  }
  boost::json::object o;
  o["event"] = "departure";
  o["day"] = state.day;
  o["house"] = house::name(state, house);
  o["convoy"] = convoy.id;
  o["from"] = trace_market_name(world, from);
  o["to"] = trace_market_name(world, to);
  boost::json::array goods;
  double value = 0;
  std::int64_t basis = 0;
  for (const house::CargoLine& l : convoy.lines()) {
    const double units = static_cast<double>(l.qty) / static_cast<double>(ids::kUnit);
    const std::int64_t cost = l.good.i() < convoy.cost_basis.size() ? convoy.cost_basis[l.good.i()] : 0;
    goods.push_back(boost::json::object{
        {"good", trace_good_name(world, l.good)}, {"qty", units}, {"basis_wen", cost}});
    if (l.good.i() < world.goods.size()) value += world.goods[l.good.i()].base_price * units;
    basis += cost;
  }
  o["goods"] = std::move(goods);
  o["cargo_value_wen"] = value;
  o["purchase_basis_wen"] = basis;
  o["quote"] = std::move(kept);
  row(o);
}

boost::json::value plan_quote(const world::World& world, const search::Trip& quote,
                              std::string_view label) {
  boost::json::object o;
  o["kind"] = label;
  o["profit_wen"] = quote.profit;
  o["score_wen_per_day"] = quote.score;
  o["outlay_wen"] = quote.outlays();
  o["buy_at"] = trace_market_name(world, quote.from);
  o["sell_at"] = trace_market_name(world, quote.to);
  boost::json::array goods;
  for (const search::Line& l : quote.lines)
    goods.push_back(boost::json::object{{"good", trace_good_name(world, l.good)}, {"qty", l.qty}});
  o["goods"] = std::move(goods);
  return o;
}

}  // namespace sim::run::house_trace
