// The keys of every wire type, read in their order into the kind.
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <type_traits>
#include <utility>

#include <boost/json.hpp>

#include "json/write.hpp"
#include "orders/kind_rec.hpp"
#include "orders/parse_read.hpp"
#include "world.hpp"

namespace sim::orders::protocol::by_type {

namespace bj = boost::json;
namespace k = orders::kind;
using read::Name;

// The kind holding one variant; built in place, so no conversion is looked up among all
// the variants.
template <class K>
Kind make(K&& x) {
  return Kind{decltype(Kind::v)(std::in_place_type<std::remove_cvref_t<K>>, std::forward<K>(x))};
}

// Readers of one key of the order object, in the order's own context.
Result<double> num(const Input& in, std::string_view key) { return read::n(in.o, in.ctx, key); }
Result<std::optional<double>> opt(const Input& in, std::string_view key) {
  return read::opt(in.o, in.ctx, key);
}
bool flag(const Input& in, std::string_view key) { return read::flag(in.o, key); }
Result<std::string_view> text(const Input& in, std::string_view key) {
  return read::text(in.o, in.ctx, key);
}
Result<std::string> kept(const Input& in, std::string_view key) {
  SIM_TRY(std::string_view s, text(in, key));
  return std::string(s);
}
// A text, or none when the key is absent or null.
Result<std::optional<std::string>> kept_opt(const Input& in, std::string_view key) {
  if (read::missing(in.o, key)) return std::optional<std::string>{};
  SIM_TRY(std::string s, kept(in, key));
  return std::optional<std::string>(std::move(s));
}
// A string is kept; anything else gives none.
std::optional<std::string> string_or_none(const Input& in, std::string_view key) {
  const bj::value* v = in.o.if_contains(key);
  if (!v || !v->is_string()) return std::nullopt;
  return std::string(v->get_string().data(), v->get_string().size());
}
Result<std::uint32_t> rec(const Input& in, std::string_view key) {
  return read::rec(in.o, in.ctx, key);
}
Result<std::optional<std::uint32_t>> rec_opt(const Input& in, std::string_view key) {
  return read::rec_opt(in.o, key);
}
Result<ids::Mkt> any_market(const Input& in, std::string_view key) {
  return read::market(in.o, in.ctx, key, read::any_bound(in.world));
}
Result<ids::Mkt> table_market(const Input& in, std::string_view key) {
  return read::market(in.o, in.ctx, key, read::table_bound(in.world));
}
// Absent or null give none; otherwise a market of the table named by the bare context.
Result<std::optional<ids::Mkt>> table_market_opt(const Input& in, std::string_view key) {
  if (read::missing(in.o, key)) return std::optional<ids::Mkt>{};
  SIM_TRY(ids::Mkt m, read::market(*in.o.if_contains(key), Name{in.ctx},
                                   read::table_bound(in.world)));
  return std::optional<ids::Mkt>(m);
}
Result<ids::Good> good(const Input& in, std::string_view key) {
  return read::good(in.world, in.o, in.ctx, key);
}
Result<std::uint32_t> man(const Input& in, std::string_view key) {
  SIM_TRY(std::string_view id, text(in, key));
  return in.ids.kin(id);
}
// Absent or null give none; otherwise a man id.
Result<std::optional<std::uint32_t>> man_opt(const Input& in, std::string_view key) {
  if (read::missing(in.o, key)) return std::optional<std::uint32_t>{};
  SIM_TRY(std::uint32_t m, man(in, key));
  return std::optional<std::uint32_t>(m);
}
Result<shops::Owner> home(const Input& in, std::string_view key) {
  SIM_TRY(std::string_view id, text(in, key));
  return in.ids.home(id);
}
Result<TradeTarget> target(const Input& in) {
  SIM_TRY(std::string_view t, text(in, "target"));
  if (t == "pawnshop") return TradeTarget::Pawnshop;
  if (t == "warehouse") return TradeTarget::Warehouse;
  return TradeTarget::Convoy;
}
Result<Unit> unit(const Input& in) {
  SIM_TRY(std::string_view u, text(in, "unit"));
  if (u == "boat") return Unit::Boat;
  if (u == "cart") return Unit::Cart;
  if (u == "ship") return Unit::Ship;
  if (u == "pack") return Unit::Pack;
  return err("{}: no transport {}", in.ctx.str(), u);
}
Result<std::uint8_t> voucher(const Input& in) {
  SIM_TRY(std::string_view id, text(in, "voucher"));
  return read::voucher(in.world, id);
}
// "on" of a call: absent, not a string or "none" give none.
Result<std::optional<people::post::On>> on(const Input& in) {
  const bj::value* v = in.o.if_contains("on");
  if (!v || !v->is_string() || v->get_string() == "none")
    return std::optional<people::post::On>{};
  std::string_view name(v->get_string().data(), v->get_string().size());
  auto party = read::party_named(name);
  if (!party) return err("{}: no party {}", in.ctx.str(), name);
  return party;
}

// ---- trade ----

Result<Kind> buy(const Input& in) {
  k::Buy x;
  SIM_TRY(x.target, target(in));
  SIM_TRY(x.convoy, rec_opt(in, "convoy"));
  SIM_TRY(x.market, x.target == TradeTarget::Pawnshop ? table_market(in, "market")
                                                        : any_market(in, "market"));
  SIM_TRY(x.good, good(in, "good"));
  SIM_TRY(x.qty, num(in, "qty"));
  SIM_TRY(x.max_price, num(in, "maxPrice"));
  return make(std::move(x));
}

Result<Kind> sell(const Input& in) {
  k::Sell x;
  SIM_TRY(x.target, target(in));
  SIM_TRY(x.convoy, rec_opt(in, "convoy"));
  SIM_TRY(x.market, x.target == TradeTarget::Pawnshop ? table_market(in, "market")
                                                        : any_market(in, "market"));
  SIM_TRY(x.good, good(in, "good"));
  SIM_TRY(x.qty, num(in, "qty"));
  SIM_TRY(x.min_price, num(in, "minPrice"));
  x.credit = flag(in, "credit");
  return make(std::move(x));
}

Result<Kind> move(const Input& in) {
  SIM_TRY(std::uint32_t convoy, rec(in, "convoy"));
  SIM_TRY(ids::Mkt to, any_market(in, "to"));
  SIM_TRY(double asked, read::n_or(in.o, in.ctx, "guards", 0));
  const double most = in.world.settings.bands.max_guards;
  double g = asked > 0 ? asked : 0;  // NaN and negatives hire none
  if (g > most) g = most;
  g = std::floor(g);
  if (!(g >= 0)) g = 0;
  if (g > 65535) g = 65535;
  const auto guards = static_cast<std::uint16_t>(g);
  const bool company = flag(in, "company");
  const bool storm = flag(in, "sailInStorm");
  const bool hidden = in.type == "moveHidden";
  const bool own_boats = in.type == "moveOwnBoats";
  if (company || storm || guards != 0)
    return make(k::MovePrepared{convoy, to, hidden, own_boats, guards, company, storm});
  if (hidden) return make(k::MoveHidden{convoy, to});
  if (own_boats) return make(k::MoveOwnBoats{convoy, to});
  return make(k::Move{convoy, to});
}

Result<Kind> store(const Input& in) {
  k::Store x;
  SIM_TRY(x.convoy, rec(in, "convoy"));
  SIM_TRY(x.market, any_market(in, "market"));
  SIM_TRY(x.good, good(in, "good"));
  SIM_TRY(x.qty, num(in, "qty"));
  x.keeper = flag(in, "keeper");
  return make(std::move(x));
}

Result<Kind> withdraw(const Input& in) {
  k::Withdraw x;
  SIM_TRY(x.convoy, rec(in, "convoy"));
  SIM_TRY(x.market, any_market(in, "market"));
  SIM_TRY(x.good, good(in, "good"));
  SIM_TRY(x.qty, num(in, "qty"));
  return make(std::move(x));
}

Result<Kind> build(const Input& in) {
  k::Build x;
  SIM_TRY(std::string_view b, text(in, "kind"));
  if (b == "warehouse") x.building = Building::Warehouse;
  else if (b == "workshop") x.building = Building::Workshop;
  else if (b == "branch") x.building = Building::Branch;
  else if (b == "pawnshop") x.building = Building::Pawnshop;
  else if (b == "leasedBranch") x.building = Building::LeasedBranch;
  else return err("{}: no building {}", in.ctx.str(), b);
  if (const bj::value* w = in.o.if_contains("workshop"); w && w->is_string()) {
    std::string_view name(w->get_string().data(), w->get_string().size());
    auto it = in.world.workshop_index.find(name);
    if (it == in.world.workshop_index.end() || it->second > 0xFFFF)
      return err("no workshop type {}", name);
    x.workshop = static_cast<std::uint16_t>(it->second);
  }
  SIM_TRY(x.market, x.building == Building::Pawnshop ? table_market(in, "market")
                                                      : any_market(in, "market"));
  return make(std::move(x));
}

Result<Kind> buy_transport(const Input& in) {
  k::BuyTransport x;
  SIM_TRY(x.convoy, rec(in, "convoy"));
  SIM_TRY(x.unit, unit(in));
  SIM_TRY(x.n, num(in, "n"));
  return make(std::move(x));
}

Result<Kind> new_convoy(const Input& in) {
  k::NewConvoy x;
  SIM_TRY(x.market, any_market(in, "market"));
  SIM_TRY(x.leader, man(in, "leader"));
  SIM_TRY(x.units, read::units(in.o.if_contains("units")));
  return make(std::move(x));
}

Result<Kind> licence(const Input& in) {
  k::Licence x;
  SIM_TRY(x.convoy, rec(in, "convoy"));
  SIM_TRY(x.node, table_market_opt(in, "node"));
  return make(std::move(x));
}

Result<Kind> haggle(const Input& in) {
  k::Haggle x;
  SIM_TRY(x.convoy, rec(in, "convoy"));
  SIM_TRY(x.market, any_market(in, "market"));
  SIM_TRY(x.good, good(in, "good"));
  SIM_TRY(std::string_view side, text(in, "side"));
  x.side = side == "sell" ? HaggleSide::Sell : HaggleSide::Buy;
  SIM_TRY(const bj::value* asks_value, read::get(in.o, in.ctx, "asks"));
  SIM_TRY(const bj::array* asks, read::list(*asks_value, Name{in.ctx}));
  x.asks.reserve(asks->size());
  for (const bj::value& a : *asks) {
    SIM_TRY(double ask, read::number(a, Name{in.ctx}));
    x.asks.push_back(ask);
  }
  x.accept = flag(in, "accept");
  return make(std::move(x));
}

Result<Kind> set_standing(const Input& in) {
  k::SetStanding x;
  SIM_TRY(x.convoy, rec(in, "convoy"));
  if (!read::missing(in.o, "route")) {
    SIM_TRY(x.route, read::route(in.world, *in.o.if_contains("route")));
  }
  return make(std::move(x));
}

template <class K>
Result<Kind> border_trade(const Input& in) {
  K x;
  SIM_TRY(std::string_view partner, text(in, "partner"));
  auto it = in.world.market_index.find(partner);
  if (it == in.world.market_index.end())
    return err("{}: no partner {}", in.ctx.str(), partner);
  x.partner = it->second;
  SIM_TRY(x.convoy, rec(in, "convoy"));
  SIM_TRY(x.market, table_market(in, "market"));
  SIM_TRY(x.good, good(in, "good"));
  SIM_TRY(x.qty, num(in, "qty"));
  SIM_TRY(x.limit, num(in, "limit"));
  return make(std::move(x));
}
Result<Kind> border_buy(const Input& in) { return border_trade<k::BorderBuy>(in); }
Result<Kind> border_sell(const Input& in) { return border_trade<k::BorderSell>(in); }

// Kinds of a convoy and an amount.
template <class K>
Result<Kind> convoy_amount(const Input& in) {
  K x;
  SIM_TRY(x.convoy, rec(in, "convoy"));
  SIM_TRY(x.amount, num(in, "amount"));
  return make(std::move(x));
}
Result<Kind> sea_borrow(const Input& in) { return convoy_amount<k::SeaBorrow>(in); }
Result<Kind> load_coin(const Input& in) { return convoy_amount<k::LoadCoin>(in); }

Result<Kind> unload_coin(const Input& in) {
  k::UnloadCoin x;
  SIM_TRY(x.convoy, rec(in, "convoy"));
  return make(std::move(x));
}

// Kinds that buy with a convoy at a market of the table: convoy, market, good, qty, max price.
template <class K>
Result<Kind> convoy_purchase(const Input& in) {
  K x;
  SIM_TRY(x.convoy, rec(in, "convoy"));
  SIM_TRY(x.market, table_market(in, "market"));
  SIM_TRY(x.good, good(in, "good"));
  SIM_TRY(x.qty, num(in, "qty"));
  SIM_TRY(x.max_price, num(in, "maxPrice"));
  return make(std::move(x));
}
Result<Kind> coin_buy(const Input& in) { return convoy_purchase<k::CoinBuy>(in); }
Result<Kind> buy_from_makers(const Input& in) { return convoy_purchase<k::BuyFromMakers>(in); }

Result<Kind> set_plan(const Input& in) {
  SIM_TRY(const bj::value* plan, read::get(in.o, in.ctx, "plan"));
  return make(k::SetPlan{read::json_text(*plan)});
}

// The whole object but its header keys, as compact JSON in the order the keys came.
Result<Kind> patch_plan(const Input& in) {
  std::string patch = "{";
  bool first = true;
  for (const auto& kv : in.o) {
    const std::string_view key(kv.key().data(), kv.key().size());
    if (key == "source" || key == "system" || key == "type" || key == "rule") continue;
    if (!first) patch.push_back(',');
    first = false;
    json::append_quoted(patch, key);
    patch.push_back(':');
    json::append_text(patch, kv.value());
  }
  patch.push_back('}');
  return make(k::PatchPlan{std::move(patch)});
}

// Kinds of a market and rooms.
template <class K>
Result<Kind> rooms(const Input& in) {
  K x;
  SIM_TRY(x.market, any_market(in, "market"));
  SIM_TRY(x.jian, opt(in, "jian"));
  return make(std::move(x));
}
Result<Kind> rent(const Input& in) { return rooms<k::Rent>(in); }
Result<Kind> let_warehouse(const Input& in) { return rooms<k::LetWarehouse>(in); }

// Kinds of one market, county markets allowed.
template <class K>
Result<Kind> at_any(const Input& in) {
  K x;
  SIM_TRY(x.market, any_market(in, "market"));
  return make(std::move(x));
}
// Kinds of one market of the table.
template <class K>
Result<Kind> at_table(const Input& in) {
  K x;
  SIM_TRY(x.market, table_market(in, "market"));
  return make(std::move(x));
}
Result<Kind> end_lease(const Input& in) { return at_any<k::EndLease>(in); }
Result<Kind> open_shop(const Input& in) { return at_any<k::OpenShop>(in); }
Result<Kind> close_shop(const Input& in) { return at_any<k::CloseShop>(in); }
Result<Kind> close_branch(const Input& in) { return at_table<k::CloseBranch>(in); }
Result<Kind> move_seat(const Input& in) { return at_table<k::MoveSeat>(in); }

Result<Kind> advance(const Input& in) {
  k::Advance x;
  SIM_TRY(x.market, any_market(in, "market"));
  SIM_TRY(x.good, good(in, "good"));
  SIM_TRY(x.qty, num(in, "qty"));
  SIM_TRY(x.price, num(in, "price"));
  SIM_TRY(x.months, num(in, "months"));
  return make(std::move(x));
}

Result<Kind> border_barter(const Input& in) {
  k::BorderBarter x;
  SIM_TRY(x.convoy, rec(in, "convoy"));
  SIM_TRY(x.market, table_market(in, "market"));
  SIM_TRY(x.give, good(in, "give"));
  SIM_TRY(x.give_qty, num(in, "giveQty"));
  SIM_TRY(x.take, good(in, "take"));
  SIM_TRY(x.take_qty, num(in, "takeQty"));
  SIM_TRY(x.max_payment, num(in, "maxPayment"));
  return make(std::move(x));
}

Result<Kind> watch_party(const Input& in) {
  k::WatchParty x;
  SIM_TRY(x.market, table_market(in, "market"));
  SIM_TRY(x.person, kept(in, "person"));
  x.watch = flag(in, "watch");
  return make(std::move(x));
}

Result<Kind> use_broker(const Input& in) {
  k::UseBroker x;
  SIM_TRY(x.market, table_market(in, "market"));
  x.person = string_or_none(in, "person");
  return make(std::move(x));
}

Result<Kind> leave_goods(const Input& in) {
  k::LeaveGoods x;
  SIM_TRY(x.convoy, rec(in, "convoy"));
  SIM_TRY(x.market, table_market(in, "market"));
  SIM_TRY(x.person, kept(in, "person"));
  SIM_TRY(x.good, good(in, "good"));
  SIM_TRY(x.qty, num(in, "qty"));
  return make(std::move(x));
}

Result<std::uint32_t> lot(const Input& in) {
  const auto lot = read::whole_u32(in.o.if_contains("lot"));
  if (!lot) return err("invalid custody lot");
  return *lot;
}

Result<Kind> collect_goods(const Input& in) {
  k::CollectGoods x;
  SIM_TRY(x.convoy, rec(in, "convoy"));
  SIM_TRY(x.market, table_market(in, "market"));
  SIM_TRY(x.lot, lot(in));
  return make(std::move(x));
}

Result<Kind> sell_custody(const Input& in) {
  k::SellCustody x;
  SIM_TRY(x.lot, lot(in));
  SIM_TRY(x.min_price, num(in, "minPrice"));
  return make(std::move(x));
}

Result<Kind> buy_word(const Input& in) {
  k::BuyWord x;
  x.seller = WordSeller::Teahouse;
  if (const bj::value* s = in.o.if_contains("seller"); s && s->is_string()) {
    std::string_view seller(s->get_string().data(), s->get_string().size());
    if (seller == "host") x.seller = WordSeller::Host;
    else if (seller == "broker") x.seller = WordSeller::Broker;
    else if (seller != "teahouse") return err("{}: no seller {}", in.ctx.str(), seller);
  }
  SIM_TRY(x.market, table_market(in, "market"));
  x.far = flag(in, "far");
  return make(std::move(x));
}

Result<Kind> plant_news(const Input& in) {
  k::PlantNews x;
  const bj::value* to = in.o.if_contains("to");
  if (to && to->is_string()) {
    SIM_TRY(shops::Owner owner, in.ids.home(std::string_view(to->get_string().data(),
                                                             to->get_string().size())));
    if (const auto* house = std::get_if<shops::owner::Played>(&owner))
      x.target = plant_target::House{house->house};
    else
      x.target = plant_target::Merchant{std::get<shops::owner::Merchant>(owner).id};
  } else if (to && !to->is_null()) {
    return err("{}.to: expected a house id", in.ctx.str());
  } else {
    if (read::missing(in.o, "at")) return err("{}: expected to (house) or at (town)", in.ctx.str());
    SIM_TRY(ids::Mkt at, read::market(*in.o.if_contains("at"), Name{in.ctx, "at"},
                                      read::table_bound(in.world)));
    x.target = plant_target::Town{at};
  }
  SIM_TRY(x.market, table_market(in, "market"));
  SIM_TRY(x.good, good(in, "good"));
  SIM_TRY(x.price, num(in, "price"));
  return make(std::move(x));
}

Result<Kind> stock_shop(const Input& in) {
  k::StockShop x;
  SIM_TRY(x.market, any_market(in, "market"));
  SIM_TRY(x.convoy, rec_opt(in, "convoy"));
  SIM_TRY(x.good, good(in, "good"));
  SIM_TRY(x.qty, num(in, "qty"));
  return make(std::move(x));
}

// Kinds of a market of the table and an amount.
template <class K>
Result<Kind> table_amount(const Input& in) {
  K x;
  SIM_TRY(x.market, table_market(in, "market"));
  SIM_TRY(x.amount, num(in, "amount"));
  return make(std::move(x));
}
Result<Kind> place_agent(const Input& in) { return table_amount<k::PlaceAgent>(in); }
Result<Kind> fund_pawnshop(const Input& in) { return table_amount<k::FundPawnshop>(in); }
Result<Kind> draw_pawnshop(const Input& in) { return table_amount<k::DrawPawnshop>(in); }
Result<Kind> shiyi_loan(const Input& in) { return table_amount<k::ShiyiLoan>(in); }
Result<Kind> sea_lend(const Input& in) { return table_amount<k::SeaLend>(in); }

Result<Kind> recall_agent(const Input& in) {
  SIM_TRY(std::uint32_t agent, rec(in, "agent"));
  return make(k::RecallAgent{agent});
}
Result<Kind> reckon_agent(const Input& in) {
  SIM_TRY(std::uint32_t agent, rec(in, "agent"));
  return make(k::ReckonAgent{agent});
}

Result<Kind> shop_offer(const Input& in) {
  k::ShopOffer x;
  SIM_TRY(x.market, any_market(in, "market"));
  SIM_TRY(x.good, good(in, "good"));
  SIM_TRY(x.qty, num(in, "qty"));
  SIM_TRY(x.price, num(in, "price"));
  x.credit = flag(in, "credit");
  return make(std::move(x));
}

Result<Kind> sell_transport(const Input& in) {
  k::SellTransport x;
  SIM_TRY(x.convoy, rec(in, "convoy"));
  SIM_TRY(x.unit, unit(in));
  SIM_TRY(x.count, num(in, "count"));
  return make(std::move(x));
}

Result<Kind> set_handling(const Input& in) {
  k::SetHandling x;
  if (!read::missing(in.o, "convoy")) {
    SIM_TRY(x.convoy, rec(in, "convoy"));
  }
  if (!read::missing(in.o, "market")) {
    SIM_TRY(x.market, table_market(in, "market"));
  }
  if (!x.convoy && !x.market) return err("setHandling needs a convoy or a warehouse market");
  SIM_TRY(std::string_view mode, text(in, "mode"));
  if (mode == "atOnce") x.mode = handling::Mode::AtOnce;
  else if (mode == "sequential") x.mode = handling::Mode::Sequential;
  else return err("invalid handling mode");
  return make(std::move(x));
}

// ---- workshops ----

Result<Kind> upgrade(const Input& in) {
  SIM_TRY(std::uint32_t workshop, rec(in, "workshop"));
  return make(k::Upgrade{workshop});
}

Result<Kind> set_workshop(const Input& in) {
  SIM_TRY(std::uint32_t workshop, rec(in, "workshop"));
  return make(k::SetWorkshop{workshop, flag(in, "running")});
}

// ---- finance ----

Result<Kind> move_pawn_goods(const Input& in) {
  k::MovePawnGoods x;
  SIM_TRY(x.market, table_market(in, "market"));
  SIM_TRY(x.convoy, rec_opt(in, "convoy"));
  SIM_TRY(x.good, good(in, "good"));
  SIM_TRY(x.qty, num(in, "qty"));
  return make(std::move(x));
}

Result<Kind> borrow(const Input& in) {
  k::Borrow x;
  SIM_TRY(x.amount, num(in, "amount"));
  SIM_TRY(x.market, table_market_opt(in, "market"));
  return make(std::move(x));
}

// Kinds of a loan and an amount.
template <class K>
Result<Kind> loan_amount(const Input& in) {
  K x;
  SIM_TRY(x.loan, rec(in, "loan"));
  SIM_TRY(x.amount, num(in, "amount"));
  return make(std::move(x));
}
Result<Kind> repay(const Input& in) { return loan_amount<k::Repay>(in); }
Result<Kind> shiyi_repay(const Input& in) { return loan_amount<k::ShiyiRepay>(in); }

Result<Kind> deposit(const Input& in) {
  SIM_TRY(double amount, num(in, "amount"));
  return make(k::Deposit{amount});
}
Result<Kind> withdraw_deposit(const Input& in) {
  SIM_TRY(double amount, num(in, "amount"));
  return make(k::WithdrawDeposit{amount});
}

Result<Kind> exchange(const Input& in) {
  k::Exchange x;
  // The money area is the low byte of the whole number given.
  SIM_TRY(double from, num(in, "from"));
  SIM_TRY(double to, num(in, "to"));
  constexpr std::uint64_t kMax = std::numeric_limits<std::uint64_t>::max();
  x.from = ids::Area(static_cast<std::uint8_t>(read::truncate(from, kMax) & 0xFF));
  x.to = ids::Area(static_cast<std::uint8_t>(read::truncate(to, kMax) & 0xFF));
  SIM_TRY(x.amount, num(in, "amount"));
  return make(std::move(x));
}

Result<Kind> take_capital(const Input& in) {
  k::TakeCapital x;
  SIM_TRY(x.amount, num(in, "amount"));
  SIM_TRY(x.months, opt(in, "months"));
  SIM_TRY(x.share, opt(in, "share"));
  SIM_TRY(x.market, table_market_opt(in, "market"));
  return make(std::move(x));
}

Result<Kind> buy_land(const Input& in) {
  k::BuyLand x;
  SIM_TRY(x.market, table_market(in, "market"));
  SIM_TRY(x.amount, num(in, "amount"));
  x.garden = in.type == "buyGarden";
  SIM_TRY(x.max_years, opt(in, "maxYears"));
  return make(std::move(x));
}

Result<Kind> sell_land(const Input& in) {
  k::SellLand x;
  SIM_TRY(x.market, table_market(in, "market"));
  SIM_TRY(x.amount, num(in, "amount"));
  x.garden = in.type == "sellGarden";
  return make(std::move(x));
}

Result<Kind> sign_xingqing_lease(const Input& in) {
  if (read::missing(in.o, "coSigner")) return make(k::SignXingqingLease{});
  SIM_TRY(std::uint32_t kin, man(in, "coSigner"));
  return make(k::SignXingqingLeaseWithKin{kin});
}

Result<Kind> pay_xingqing_rent(const Input& in) {
  if (read::missing(in.o, "signedDay")) {
    SIM_TRY(std::uint32_t convoy, rec(in, "convoy"));
    return make(k::PayXingqingRent{convoy});
  }
  k::PayXingqingTermRent x;
  SIM_TRY(x.convoy, rec(in, "convoy"));
  const bj::value& day = *in.o.if_contains("signedDay");
  constexpr std::int64_t kLow = std::numeric_limits<std::int32_t>::min();
  constexpr std::int64_t kHigh = std::numeric_limits<std::int32_t>::max();
  if (day.is_int64() && day.get_int64() >= kLow && day.get_int64() <= kHigh)
    x.signed_day = static_cast<std::int32_t>(day.get_int64());
  else if (day.is_uint64() && day.get_uint64() <= static_cast<std::uint64_t>(kHigh))
    x.signed_day = static_cast<std::int32_t>(day.get_uint64());
  else
    return err("payXingqingRent.signedDay: expected a game day");
  return make(std::move(x));
}

Result<Kind> sign_xingqing_second_lease(const Input& in) {
  SIM_TRY(std::optional<std::uint32_t> kin, man_opt(in, "coSigner"));
  return make(k::SignXingqingSecondLease{kin});
}

Result<Kind> hold_tax(const Input& in) { return make(k::HoldTax{flag(in, "hold")}); }
Result<Kind> village_tax(const Input& in) { return make(k::VillageTax{flag(in, "press")}); }

Result<Kind> tax_broker(const Input& in) {
  k::TaxBroker x;
  SIM_TRY(const bj::value* market, read::get(in.o, in.ctx, "market"));
  SIM_TRY(x.market, read::market(*market, Name{in.ctx}, read::table_bound(in.world)));
  SIM_TRY(std::string_view terms, text(in, "terms"));
  if (terms == "off") x.terms = twotax::broker::Terms::Off;
  else if (terms == "pay") x.terms = twotax::broker::Terms::Pay;
  else if (terms == "keep") x.terms = twotax::broker::Terms::Keep;
  else return err("{}: unknown tax brokerage terms {}", in.ctx.str(), terms);
  return make(std::move(x));
}

Result<Kind> bring_debt(const Input& in) {
  SIM_TRY(std::string debt, kept(in, "debt"));
  return make(k::BringDebt{std::move(debt)});
}

// ---- kin ----

Result<Kind> assign(const Input& in) {
  k::Assign x;
  SIM_TRY(const bj::value* to_value, read::get(in.o, in.ctx, "to"));
  SIM_TRY(const bj::object* to, read::object(*to_value, Name{in.ctx}));
  SIM_TRY(std::string_view type, read::text(*to, in.ctx, "type"));
  // Both posts at a market name it by the bare order context.
  auto post_market = [&]() -> Result<ids::Mkt> {
    SIM_TRY(const bj::value* m, read::get(*to, in.ctx, "market"));
    return read::market(*m, Name{in.ctx}, read::any_bound(in.world));
  };
  if (type == "none") {
    x.to = assignment::None{};
  } else if (type == "study") {
    x.to = assignment::Study{};
  } else if (type == "office") {
    x.to = assignment::Office{};
  } else if (type == "convoy") {
    SIM_TRY(std::uint32_t convoy, read::rec(*to, in.ctx, "id"));
    x.to = assignment::Convoy{convoy};
  } else if (type == "branch") {
    SIM_TRY(ids::Mkt m, post_market());
    x.to = assignment::Branch{m};
  } else if (type == "attend") {
    SIM_TRY(ids::Mkt m, post_market());
    x.to = assignment::Attend{m};
  } else {
    return err("{}: no post {}", in.ctx.str(), type);
  }
  SIM_TRY(x.kin, man(in, "kin"));
  return make(std::move(x));
}

// Kinds of one man of the house under "kin".
template <class K>
Result<Kind> of_kin(const Input& in) {
  K x;
  SIM_TRY(x.kin, man(in, "kin"));
  return make(std::move(x));
}
Result<Kind> audit(const Input& in) { return of_kin<k::Audit>(in); }
Result<Kind> catch_son_in_law(const Input& in) { return of_kin<k::CatchSonInLaw>(in); }
Result<Kind> adopt(const Input& in) { return of_kin<k::Adopt>(in); }
Result<Kind> register_xingqing_kin(const Input& in) { return of_kin<k::RegisterXingqingKin>(in); }
Result<Kind> enter_liao_exam(const Input& in) { return of_kin<k::EnterLiaoExam>(in); }
Result<Kind> enter_xia_school(const Input& in) { return of_kin<k::EnterXiaSchool>(in); }

Result<Kind> hire(const Input& in) {
  k::Hire x;
  SIM_TRY(x.market, table_market(in, "market"));
  if (const bj::value* c = in.o.if_contains("convoy"); c && c->is_string()) {
    SIM_TRY(std::uint32_t convoy, rec_of(std::string_view(c->get_string().data(),
                                                          c->get_string().size())));
    x.post = hire_post::Convoy{convoy};
  } else if (!read::missing(in.o, "branch")) {
    SIM_TRY(ids::Mkt m, read::market(*in.o.if_contains("branch"), Name{in.ctx, "branch"},
                                     read::table_bound(in.world)));
    x.post = hire_post::Branch{m};
  }
  x.pay = hire_pay::Wage{};
  if (const bj::value* p = in.o.if_contains("pay"); p && p->is_string()) {
    std::string_view pay(p->get_string().data(), p->get_string().size());
    if (pay == "docked") {
      x.pay = hire_pay::Docked{};
    } else if (pay == "share") {
      SIM_TRY(double share, num(in, "share"));
      x.pay = hire_pay::Share{share};
    } else if (pay == "pawn") {
      SIM_TRY(double payment, num(in, "payment"));
      x.pay = hire_pay::Pawn{payment};
    } else if (pay != "wage") {
      return err("{}.pay: wage, docked, share or pawn, not {}", in.ctx.str(), pay);
    }
  }
  SIM_TRY(x.wage, opt(in, "wage"));
  SIM_TRY(x.months, opt(in, "months"));
  SIM_TRY(x.candidate, kept_opt(in, "candidate"));
  return make(std::move(x));
}

Result<Kind> remedy(const Input& in) {
  k::Remedy x;
  SIM_TRY(x.hand, man(in, "hand"));
  SIM_TRY(std::string_view how, text(in, "how"));
  if (how == "dock") x.how = RemedyHow::Dock;
  else if (how == "dismiss") x.how = RemedyHow::Dismiss;
  else if (how == "guarantor") x.how = RemedyHow::Guarantor;
  else if (how == "court") x.how = RemedyHow::Court;
  else return err("{}.how: dock, dismiss, guarantor or court, not {}", in.ctx.str(), how);
  return make(std::move(x));
}

Result<Kind> attend(const Input& in) {
  k::Attend x;
  SIM_TRY(x.on, on(in));
  if (const bj::value* then = in.o.if_contains("then"); then && then->is_array()) {
    x.then.reserve(then->get_array().size());
    for (const bj::value& e : then->get_array()) {
      // A non-string names nothing, as an empty name would.
      const std::string_view name =
          e.is_string() ? std::string_view(e.get_string().data(), e.get_string().size())
                        : std::string_view();
      auto party = read::party_named(name);
      if (!party) return err("{}: no party {}", in.ctx.str(), name);
      x.then.push_back(*party);
    }
  }
  SIM_TRY(x.kin, man(in, "kin"));
  x.call = flag(in, "call");
  return make(std::move(x));
}

// ---- household ----

Result<Kind> marry(const Input& in) {
  k::Marry x;
  SIM_TRY(x.kin, man(in, "kin"));
  SIM_TRY(std::string_view rank, text(in, "rank"));
  x.rank = rank == "official" ? MatchRank::Official
           : rank == "gentry" ? MatchRank::Gentry
                              : MatchRank::Commoner;
  return make(std::move(x));
}

Result<Kind> propose(const Input& in) {
  k::Propose x;
  SIM_TRY(x.kin, man(in, "kin"));
  SIM_TRY(x.house, home(in, "house"));
  SIM_TRY(x.spouse, man(in, "spouse"));
  return make(std::move(x));
}

Result<Kind> answer_proposal(const Input& in) {
  SIM_TRY(std::uint32_t proposal, rec(in, "proposal"));
  return make(k::AnswerProposal{proposal, flag(in, "accept")});
}

Result<Kind> answer_draft(const Input& in) {
  k::AnswerDraft x;
  SIM_TRY(std::string_view answer, text(in, "answer"));
  x.answer = answer == "serve" ? DraftAnswer::Serve : DraftAnswer::Substitute;
  if (const bj::value* kin = in.o.if_contains("kin"); kin && kin->is_string()) {
    SIM_TRY(x.kin, in.ids.kin(std::string_view(kin->get_string().data(),
                                                kin->get_string().size())));
  }
  return make(std::move(x));
}

Result<Kind> send_letter(const Input& in) {
  k::SendLetter x;
  SIM_TRY(x.to, home(in, "to"));
  x.text = string_or_none(in, "text");
  SIM_TRY(x.reply_to, rec_opt(in, "replyTo"));
  if (!read::missing(in.o, "offer")) {
    SIM_TRY(x.offer, read::offer_spec(in.world, *in.o.if_contains("offer"), in.ctx));
  }
  return make(std::move(x));
}

Result<Kind> answer_offer(const Input& in) {
  SIM_TRY(std::uint32_t letter, rec(in, "letter"));
  return make(k::AnswerOffer{letter, flag(in, "accept")});
}

Result<Kind> strike_patron_letter(const Input& in) {
  SIM_TRY(std::string official, kept(in, "official"));
  return make(k::StrikePatronLetter{std::move(official)});
}

Result<Kind> buy_rank(const Input& in) {
  k::BuyRank x;
  SIM_TRY(x.kin, man(in, "kin"));
  SIM_TRY(x.rank, kept(in, "rank"));
  return make(std::move(x));
}

Result<Kind> draw_dowry(const Input& in) {
  k::DrawDowry x;
  SIM_TRY(x.kin, man(in, "kin"));
  SIM_TRY(x.amount, num(in, "amount"));
  return make(std::move(x));
}

Result<Kind> situation(const Input& in) {
  k::Situation x;
  SIM_TRY(x.situation, kept(in, "situation"));
  SIM_TRY(x.item, kept(in, "item"));
  SIM_TRY(x.choice, kept_opt(in, "choice"));
  SIM_TRY(x.reason, kept_opt(in, "reason"));
  return make(std::move(x));
}

Result<Kind> mission(const Input& in) {
  k::Mission x;
  SIM_TRY(x.item, kept(in, "item"));
  SIM_TRY(x.choice, kept_opt(in, "choice"));
  SIM_TRY(x.reason, kept_opt(in, "reason"));
  return make(std::move(x));
}

Result<Kind> tutor(const Input& in) {
  SIM_TRY(const bj::value* person, read::get(in.o, in.ctx, "person"));
  if (person->is_null()) return make(k::Tutor{});
  SIM_TRY(std::string name, kept(in, "person"));
  return make(k::Tutor{std::move(name)});
}

Result<Kind> rear(const Input& in) {
  k::Rear x;
  SIM_TRY(const bj::value* to_value, read::get(in.o, in.ctx, "to"));
  SIM_TRY(const bj::object* to, read::object(*to_value, Name{in.ctx}));
  SIM_TRY(std::string_view type, read::text(*to, in.ctx, "type"));
  if (type == "beside") {
    SIM_TRY(std::string_view id, read::text(*to, in.ctx, "man"));
    SIM_TRY(std::uint32_t m, in.ids.kin(id));
    x.to = rear_to::Beside{Mentor(mentor::Man{m})};
  } else if (type == "none") {
    x.to = rear_to::None{};
  } else if (type == "study") {
    x.to = rear_to::Study{};
  } else {
    return err("{}: no upbringing assignment {}", in.ctx.str(), type);
  }
  SIM_TRY(x.kin, man(in, "kin"));
  return make(std::move(x));
}

Result<Kind> lady_calls(const Input& in) {
  SIM_TRY(std::optional<people::post::On> party, on(in));
  return make(k::LadyCalls{std::move(party)});
}

Result<Kind> take_aim(const Input& in) {
  k::TakeAim x;
  SIM_TRY(x.aim, kept(in, "aim"));
  SIM_TRY(x.heir, man_opt(in, "heir"));
  return make(std::move(x));
}

Result<Kind> lay_down_aim(const Input&) { return make(k::LayDownAim{}); }

// ---- state ----

Result<Kind> accept_contract(const Input& in) {
  SIM_TRY(std::uint32_t offer, rec(in, "offer"));
  SIM_TRY(std::optional<std::uint32_t> convoy, rec_opt(in, "convoy"));
  SIM_TRY(std::optional<double> qty, opt(in, "qty"));
  if (!qty) return make(k::AcceptContract{offer, convoy});
  return make(k::AcceptContractPart{offer, convoy, *qty});
}

Result<Kind> ruzhong(const Input& in) {
  k::Ruzhong x;
  SIM_TRY(x.convoy, rec(in, "convoy"));
  SIM_TRY(x.market, table_market(in, "market"));
  SIM_TRY(x.good, good(in, "good"));
  SIM_TRY(x.qty, num(in, "qty"));
  return make(std::move(x));
}

Result<Kind> redeem(const Input& in) {
  k::Redeem x;
  SIM_TRY(x.voucher, voucher(in));
  SIM_TRY(x.n, num(in, "n"));
  SIM_TRY(x.market, table_market(in, "market"));
  SIM_TRY(x.target, target(in));
  SIM_TRY(x.convoy, rec_opt(in, "convoy"));
  return make(std::move(x));
}

template <class K>
Result<Kind> voucher_count(const Input& in) {
  K x;
  SIM_TRY(x.voucher, voucher(in));
  SIM_TRY(x.n, num(in, "n"));
  return make(std::move(x));
}
Result<Kind> sell_voucher(const Input& in) { return voucher_count<k::SellVoucher>(in); }
Result<Kind> buy_voucher(const Input& in) { return voucher_count<k::BuyVoucher>(in); }

Result<Kind> accept_chama(const Input& in) {
  k::AcceptChama x;
  SIM_TRY(x.offer, rec(in, "offer"));
  SIM_TRY(x.convoy, rec(in, "convoy"));
  SIM_TRY(x.market, table_market(in, "market"));
  return make(std::move(x));
}

Result<Kind> bid_farm(const Input& in) {
  k::BidFarm x;
  SIM_TRY(x.market, table_market(in, "market"));
  SIM_TRY(x.places, num(in, "places"));
  SIM_TRY(x.bid, num(in, "bid"));
  return make(std::move(x));
}

Result<Kind> serve_contract(const Input& in) {
  k::ServeContract x;
  SIM_TRY(x.contract, rec(in, "contract"));
  SIM_TRY(x.convoy, rec(in, "convoy"));
  return make(std::move(x));
}

Result<Kind> report_shortfall(const Input& in) {
  const auto claim = read::whole_u32(in.o.if_contains("claim"));
  if (!claim) return err("invalid shortfall");
  return make(k::ReportShortfall{*claim});
}

// ---- no system ----

Result<Kind> set_switch(const Input& in) {
  k::SetSwitch x;
  SIM_TRY(std::string_view s, text(in, "switch"));
  if (s == "convoy") {
    x.switch_ = switches::Convoy{};
  } else if (s == "workshop") {
    x.switch_ = switches::Workshop{};
  } else {
    SIM_TRY(System sys, system(s));
    x.switch_ = switches::System{sys};
  }
  SIM_TRY(x.id, rec_opt(in, "id"));
  x.auto_ = flag(in, "auto");
  return make(std::move(x));
}

Result<Kind> set_priorities(const Input& in) {
  SIM_TRY(const bj::value* p, read::get(in.o, in.ctx, "priorities"));
  SIM_TRY(Priorities priorities, read::priorities(in.world, *p));
  return make(k::SetPriorities{std::move(priorities)});
}

Result<Kind> set_agent(const Input& in) {
  k::SetAgent x;
  SIM_TRY(const bj::value* v, read::get(in.o, in.ctx, "systems"));
  SIM_TRY(const bj::array* systems, read::list(*v, Name{in.ctx}));
  x.systems.reserve(systems->size());
  for (const bj::value& e : *systems) {
    const std::string_view name =
        e.is_string() ? std::string_view(e.get_string().data(), e.get_string().size())
                      : std::string_view();
    SIM_TRY(System sys, system(name));
    x.systems.push_back(sys);
  }
  return make(std::move(x));
}

Result<Kind> choose(const Input& in) {
  k::Choose x;
  SIM_TRY(x.event, rec(in, "event"));
  SIM_TRY(double choice, num(in, "choice"));
  constexpr std::uint64_t kMax = std::numeric_limits<std::uint32_t>::max();
  // A negative choice reads as the largest, which no event has.
  x.choice = static_cast<std::uint32_t>(choice < 0 ? kMax : read::truncate(choice, kMax));
  return make(std::move(x));
}

struct Entry {
  std::string_view name;
  KindReader read;
};

// Every wire type, as the order objects name them.
constexpr std::array<Entry, 109> kTypes{{
    {"buy", buy},
    {"sell", sell},
    {"move", move},
    {"moveHidden", move},
    {"moveOwnBoats", move},
    {"store", store},
    {"withdraw", withdraw},
    {"build", build},
    {"buyTransport", buy_transport},
    {"newConvoy", new_convoy},
    {"licence", licence},
    {"haggle", haggle},
    {"setStanding", set_standing},
    {"borderBuy", border_buy},
    {"borderSell", border_sell},
    {"seaBorrow", sea_borrow},
    {"loadCoin", load_coin},
    {"unloadCoin", unload_coin},
    {"coinBuy", coin_buy},
    {"setPlan", set_plan},
    {"patchPlan", patch_plan},
    {"rent", rent},
    {"endLease", end_lease},
    {"letWarehouse", let_warehouse},
    {"advance", advance},
    {"borderBarter", border_barter},
    {"buyFromMakers", buy_from_makers},
    {"watchParty", watch_party},
    {"useBroker", use_broker},
    {"leaveGoods", leave_goods},
    {"collectGoods", collect_goods},
    {"sellCustody", sell_custody},
    {"buyWord", buy_word},
    {"plantNews", plant_news},
    {"openShop", open_shop},
    {"stockShop", stock_shop},
    {"closeShop", close_shop},
    {"placeAgent", place_agent},
    {"recallAgent", recall_agent},
    {"reckonAgent", reckon_agent},
    {"shopOffer", shop_offer},
    {"sellTransport", sell_transport},
    {"setHandling", set_handling},
    {"upgrade", upgrade},
    {"setWorkshop", set_workshop},
    {"movePawnGoods", move_pawn_goods},
    {"borrow", borrow},
    {"repay", repay},
    {"deposit", deposit},
    {"withdrawDeposit", withdraw_deposit},
    {"fundPawnshop", fund_pawnshop},
    {"drawPawnshop", draw_pawnshop},
    {"shiyiLoan", shiyi_loan},
    {"exchange", exchange},
    {"seaLend", sea_lend},
    {"shiyiRepay", shiyi_repay},
    {"takeCapital", take_capital},
    {"buyLand", buy_land},
    {"buyGarden", buy_land},
    {"sellLand", sell_land},
    {"sellGarden", sell_land},
    {"signXingqingLease", sign_xingqing_lease},
    {"payXingqingRent", pay_xingqing_rent},
    {"signXingqingSecondLease", sign_xingqing_second_lease},
    {"holdTax", hold_tax},
    {"villageTax", village_tax},
    {"taxBroker", tax_broker},
    {"bringDebt", bring_debt},
    {"closeBranch", close_branch},
    {"assign", assign},
    {"audit", audit},
    {"hire", hire},
    {"remedy", remedy},
    {"attend", attend},
    {"marry", marry},
    {"propose", propose},
    {"answerProposal", answer_proposal},
    {"catchSonInLaw", catch_son_in_law},
    {"moveSeat", move_seat},
    {"answerDraft", answer_draft},
    {"sendLetter", send_letter},
    {"answerOffer", answer_offer},
    {"strikePatronLetter", strike_patron_letter},
    {"adopt", adopt},
    {"buyRank", buy_rank},
    {"drawDowry", draw_dowry},
    {"situation", situation},
    {"mission", mission},
    {"registerXingqingKin", register_xingqing_kin},
    {"enterLiaoExam", enter_liao_exam},
    {"enterXiaSchool", enter_xia_school},
    {"tutor", tutor},
    {"rear", rear},
    {"ladyCalls", lady_calls},
    {"takeAim", take_aim},
    {"layDownAim", lay_down_aim},
    {"acceptContract", accept_contract},
    {"ruzhong", ruzhong},
    {"redeem", redeem},
    {"sellVoucher", sell_voucher},
    {"buyVoucher", buy_voucher},
    {"acceptChama", accept_chama},
    {"bidFarm", bid_farm},
    {"serveContract", serve_contract},
    {"reportShortfall", report_shortfall},
    {"setSwitch", set_switch},
    {"setPriorities", set_priorities},
    {"setAgent", set_agent},
    {"choose", choose},
}};

}  // namespace sim::orders::protocol::by_type

namespace sim::orders::protocol {

KindReader kind_reader(std::string_view type) {
  for (const auto& e : by_type::kTypes)
    if (e.name == type) return e.read;
  return nullptr;
}

Result<Order> order(const world::World& world, const Ids& ids, const boost::json::value& v) {
  namespace bj = boost::json;
  const read::Ctx top{"order"};
  SIM_TRY(const bj::object* o, read::object(v, read::Name{top}));
  SIM_TRY(std::string_view type, read::text(*o, top, "type"));
  const KindReader reader = kind_reader(type);
  if (!reader) return err("no order type {}", type);
  SIM_TRY(Kind kind, reader(Input{world, ids, *o, read::Ctx{"order ", type}, type}));

  Order out;
  out.kind = std::move(kind);
  if (const bj::value* s = o->if_contains("source"); s && s->is_string()) {
    const bj::string& by = s->get_string();
    if (by == "player") out.by = By::Player;
    if (by == "auto") out.by = By::Auto;
    if (by == "agent") out.by = By::Agent;
    if (by == "plan") out.by = By::Plan;
  }
  if (const bj::value* s = o->if_contains("system"); s && s->is_string()) {
    SIM_TRY(out.system, system(std::string_view(s->get_string().data(), s->get_string().size())));
  }
  if (const bj::value* s = o->if_contains("rule"); s && s->is_string())
    out.note = std::string(s->get_string().data(), s->get_string().size());
  out.bad_goods = read::flag(*o, "badGoods");
  out.official_goods = read::flag(*o, "officialGoods");
  return out;
}

}  // namespace sim::orders::protocol
