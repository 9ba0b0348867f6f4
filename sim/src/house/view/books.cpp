#include "house/view/books.hpp"

#include <algorithm>
#include <string>

#include <boost/json.hpp>
#include <fmt/format.h>

#include "house/books.hpp"
#include "house/books_rec.hpp"
#include "house_rec.hpp"

namespace sim::house::view {

namespace books_form {

namespace bj = boost::json;

// "4-17-9" for a route through markets 4, 17 and 9; "" for no stops.
std::string route_key(const std::vector<ids::Mkt>& towns) {
  std::string out;
  for (std::size_t i = 0; i < towns.size(); ++i) {
    if (i != 0) out.push_back('-');
    fmt::format_to(std::back_inserter(out), "{}", towns[i].v);
  }
  return out;
}

}  // namespace books_form

boost::json::value keyed_ts(std::span<const std::int64_t> column) {
  boost::json::object out;
  // A column longer than the purpose table has no key for its tail.
  const std::size_t n = std::min(column.size(), books::kPurposes);
  for (std::size_t i = 0; i < n; ++i)
    if (column[i] != 0) out.emplace(books::purpose_key(i), column[i]);
  return out;
}

boost::json::value line_ts(std::int64_t sales, std::int64_t cost, std::int64_t expenses) {
  boost::json::object out;
  out.reserve(3);
  out.emplace("sales", sales);
  out.emplace("cost", cost);
  out.emplace("expenses", expenses);
  return out;
}

boost::json::value ledger_history_ts(const house::House& house) {
  boost::json::array out;
  out.reserve(house.ledger.size());
  for (const books::LedgerMonth& m : house.ledger) {
    boost::json::object month;
    month.reserve(3);
    month.emplace("month", m.month);
    month.emplace("income", keyed_ts(m.income));
    month.emplace("spending", keyed_ts(m.spending));
    out.push_back(std::move(month));
  }
  return out;
}

boost::json::value books_ts(const house::House& house) {
  namespace bj = boost::json;
  const books::Books& b = house.books;
  bj::array days;
  days.reserve(b.days.size());
  for (const books::DayBook& d : b.days) {
    bj::object day;
    day.reserve(3);
    day.emplace("day", d.day);
    day.emplace("income", keyed_ts(d.income));
    day.emplace("spending", keyed_ts(d.spending));
    days.push_back(std::move(day));
  }
  // operator[] keeps a repeated key at its first place and takes the later value.
  bj::object convoys;
  for (const books::ConvoyLine& l : b.convoys)
    convoys[fmt::format("{}-c{}", house.id, l.convoy)] = line_ts(l.sales, l.cost, l.expenses);
  bj::object routes;
  for (const books::RouteLine& l : b.routes)
    routes[books_form::route_key(l.towns)] = line_ts(l.sales, l.cost, l.expenses);
  bj::object towns;
  towns.reserve(b.markets.size());
  for (const auto& [market, trade] : b.markets) {
    bj::object t;
    t.reserve(2);
    t.emplace("sales", trade.sales);
    t.emplace("purchases", trade.purchases);
    towns.emplace(std::to_string(market.v), std::move(t));
  }
  bj::object out;
  out.reserve(4);
  out.emplace("days", std::move(days));
  out.emplace("convoys", std::move(convoys));
  out.emplace("routes", std::move(routes));
  out.emplace("towns", std::move(towns));
  return out;
}

}  // namespace sim::house::view
