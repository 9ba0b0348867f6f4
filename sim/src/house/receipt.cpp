#include "house/receipt.hpp"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include <boost/json.hpp>

#include "bargain/settlements.hpp"
#include "boundary/wire/order.hpp"
#include "core/result.hpp"
#include "house.hpp"
#include "house_rec.hpp"
#include "json/write.hpp"
#include "money_areas/arith.hpp"
#include "money_areas/exchange.hpp"
#include "orders_rec.hpp"
#include "people/oversight/custody.hpp"
#include "shops/stock.hpp"
#include "state.hpp"
#include "world.hpp"

namespace sim::house::receipt {

namespace kept {

constexpr std::string_view kPrefix = "receipt ";
// Older receipts leave the log beyond this many, so that they do not crowd out the rest.
constexpr std::size_t kMostReceipts = 100;

bool is_receipt(const Message& m) { return m.text.starts_with(kPrefix); }

// Agents' orders get a receipt only for a bargain struck; the house's automation and its
// plans act without the player watching, so theirs get none.
bool gets_receipt(const sim::orders::Order& order, const sim::orders::Done& done) {
  if (!order.by) return false;
  switch (*order.by) {
    case sim::orders::By::Player: return true;
    case sim::orders::By::Agent: return !done.settlements.empty();
    case sim::orders::By::Auto:
    case sim::orders::By::Plan: return false;
  }
  return false;
}

}  // namespace kept

Holdings holdings(const world::World& world, const state::State& state, ids::HouseIx house) {
  using money_areas::add_wrapping;
  const House& h = state.houses[house];
  Holdings out;
  out.goods.assign(world.goods.size(), 0);
  // Per-good lists may be shorter than the world's goods; what they hold is counted.
  auto add_list = [&](const std::vector<ids::Qty>& list) {
    const std::size_t n = std::min(list.size(), out.goods.size());
    for (std::size_t g = 0; g < n; ++g) out.goods[g] = add_wrapping(out.goods[g], list[g]);
  };
  auto add_line = [&](ids::Good good, ids::Qty qty) {
    if (good.i() >= out.goods.size()) fatal("a goods line beyond the world's goods");
    out.goods[good.i()] = add_wrapping(out.goods[good.i()], qty);
  };
  for (const Convoy& c : h.convoys) add_list(c.cargo);
  for (const auto& [market, stock] : h.warehouses) add_list(stock);
  // Goods still being handled at a convoy or warehouse are already the house's.
  for (const auto& [key, scale] : state.handling.scales) {
    if (key.first != house) continue;
    for (const handling::Work& work : scale)
      for (const handling::Goods& line : work.goods) add_line(line.good, line.qty);
  }
  for (const auto& [good, qty] : people::oversight::custody_of(state, house)) add_line(good, qty);
  for (const auto& [good, qty] : shops::house_stock(state, house)) add_line(good, qty);

  const auto& table = state.holders;
  for (ids::Holder purse : money_areas::exchange::purses_of(state, h.holder))
    out.purses.emplace_back(table.area[purse.v], table.coin[purse.v]);
  out.cash = table.coin[h.holder.v];
  return out;
}

boost::json::object Holdings::since(const Holdings& later, const world::World& world,
                                    const Holdings& earlier) {
  using money_areas::sub_wrapping;
  boost::json::object out;
  if (later.cash != earlier.cash) out["cash"] = sub_wrapping(later.cash, earlier.cash);

  boost::json::object purses;
  for (const auto& [area, coin] : later.purses) {
    auto it = std::ranges::find(earlier.purses, area, [](const auto& p) { return p.first; });
    // A purse the order opened counts from nothing.
    const std::int64_t before = it == earlier.purses.end() ? 0 : it->second;
    if (coin != before) purses[std::to_string(unsigned{area.v})] = sub_wrapping(coin, before);
  }
  if (!purses.empty()) out["purses"] = std::move(purses);

  boost::json::object goods;
  const std::size_t n = std::min(later.goods.size(), earlier.goods.size());
  for (std::size_t g = 0; g < n; ++g) {
    if (later.goods[g] == earlier.goods[g]) continue;
    if (g >= world.goods.size()) fatal("a goods line beyond the world's goods");
    // Whole millionths apart, so the figure in units is always finite.
    goods[world.goods[g].id] = static_cast<double>(sub_wrapping(later.goods[g], earlier.goods[g])) /
                               static_cast<double>(ids::kUnit);
  }
  if (!goods.empty()) out["goods"] = std::move(goods);
  return out;
}

void keep(const world::World& world, state::State& state, ids::HouseIx house,
          const sim::orders::Order& order, const sim::orders::Outcome& outcome,
          const boost::json::object& moved) {
  const auto* done = std::get_if<sim::orders::Done>(&outcome);
  if (!done || !kept::gets_receipt(order, *done)) return;
  if (house::player_house(state) != house) return;
  if (moved.empty()) return;

  const House& h = state.houses[house];
  boost::json::object out;
  out["order"] = boundary::wire::order_json(world, state, h, order);
  out["detail"] = done->detail ? boost::json::value(*done->detail) : boost::json::value();
  out["moved"] = moved;
  out["shichen"] = std::int64_t{state.hour};
  if (!done->settlements.empty())
    out["bargains"] = bargain::settlements::json(done->settlements);
  std::string text(kept::kPrefix);
  json::append_text(text, out);
  message(state, house, std::move(text));

  auto& log = state.houses[house].messages;
  if (static_cast<std::size_t>(std::ranges::count_if(log, kept::is_receipt)) > kept::kMostReceipts)
    log.erase(std::ranges::find_if(log, kept::is_receipt));
}

}  // namespace sim::house::receipt
