// What a house's steward would do in one system if the house left it to the automation:
// the automation runs for that house and system on a copy of the state, writing its
// working into an empty reckoning, and the reckoning is answered. The game is not changed.
#include <optional>
#include <string_view>
#include <vector>

#include <boost/json.hpp>
#include <fmt/format.h>

#include "automation.hpp"
#include "automation_rec.hpp"
#include "boundary/dispatch.hpp"
#include "boundary/game.hpp"
#include "boundary/requests/views.hpp"
#include "boundary/wire/order.hpp"
#include "derived.hpp"
#include "house_rec.hpp"
#include "information.hpp"
#include "orders/kind_rec.hpp"
#include "plan/rules_convoy.hpp"
#include "state.hpp"
#include "trading_party/house_rate.hpp"
#include "world.hpp"

namespace sim::boundary::requests {

namespace {

namespace rk = automation::reckoning;

constexpr std::string_view kSystems[] = {"trade", "workshops", "finance",
                                         "kin",   "household", "state"};

boost::json::value number(double x) {
  if (!std::isfinite(x)) return nullptr;
  return x;
}

std::string convoy_tag(const ::sim::house::House& h, std::uint32_t convoy) {
  return fmt::format("{}-c{}", h.id, convoy);
}

template <class K>
const K* as(const orders::Order& o) {
  return std::get_if<K>(&o.kind->v);
}

// The numbers of the orders that carry a use out.
boost::json::array use_orders(const std::vector<orders::Order>& list, const rk::Use& use) {
  boost::json::array out;
  for (std::size_t i = 0; i < list.size(); ++i) {
    const orders::Order& o = list[i];
    bool match = false;
    switch (use.kind) {
      case rk::UseKind::Hold:
        if (const auto* b = as<orders::kind::Buy>(o))
          match = b->target == orders::TradeTarget::Warehouse && b->market == use.market &&
                  b->good == use.good;
        if (const auto* s = as<orders::kind::Sell>(o))
          match = s->target == orders::TradeTarget::Warehouse && s->market == use.market &&
                  s->good == use.good;
        break;
      case rk::UseKind::Crop:
        if (const auto* r = as<orders::kind::Rent>(o)) match = r->market == use.market;
        if (const auto* a = as<orders::kind::Advance>(o))
          match = a->market == use.market && a->good == use.good;
        break;
      case rk::UseKind::Agent:
        if (const auto* p = as<orders::kind::PlaceAgent>(o)) match = p->market == use.market;
        break;
    }
    if (match) out.push_back(i);
  }
  return out;
}

// The finance picture's items with the reckoning's orders of their kind: their amounts
// summed under "coin" and their numbers under "orders".
boost::json::array finance_items(const boost::json::value& list, std::string_view kind_key,
                                 const std::vector<orders::Order>& orders) {
  boost::json::array out;
  const auto* items = list.if_array();
  if (!items) return out;
  for (const auto& item : *items) {
    const auto* obj = item.if_object();
    if (!obj) {
      out.push_back(item);
      continue;
    }
    boost::json::object o = *obj;
    std::string_view kind;
    if (const auto* k = obj->if_contains(kind_key); k && k->is_string()) kind = k->get_string();
    double coin = 0;
    boost::json::array numbers;
    for (std::size_t i = 0; i < orders.size(); ++i) {
      const orders::Order& x = orders[i];
      std::optional<double> amount;
      bool match = false;
      if (kind == "land") {
        if (const auto* b = as<orders::kind::BuyLand>(x); b && !b->garden) amount = b->amount;
      } else if (kind == "vault") {
        if (const auto* b = as<orders::kind::Borrow>(x)) amount = b->amount;
      } else if (kind == "placed") {
        if (const auto* t = as<orders::kind::TakeCapital>(x)) amount = t->amount;
      } else if (kind == "deposit") {
        if (const auto* d = as<orders::kind::Deposit>(x)) amount = d->amount;
      } else if (kind == "pawnshop") {
        if (const auto* b = as<orders::kind::Build>(x))
          match = b->building == orders::Building::Pawnshop;
        if (const auto* f = as<orders::kind::FundPawnshop>(x)) amount = f->amount;
      }
      if (amount) {
        coin += *amount;
        match = true;
      }
      if (match) numbers.push_back(i);
    }
    o["coin"] = number(coin);
    o["orders"] = std::move(numbers);
    out.push_back(std::move(o));
  }
  return out;
}

}  // namespace

boost::json::value steward_answer(const world::World& world, const state::State& state,
                                  ids::HouseIx house, const rk::Reckoning& r,
                                  const boost::json::value& finance) {
  const ::sim::house::House& h = state.houses[house];
  const bool in_finance = r.system == 2;
  boost::json::object o;
  o["day"] = state.day;
  o["system"] = kSystems[r.system < 6 ? r.system : 0];
  boost::json::array orders;
  for (const orders::Order& x : r.orders) orders.push_back(wire::order_json(world, state, h, x));
  o["orders"] = std::move(orders);

  boost::json::array trips;
  for (const rk::Trip& t : r.trips) {
    boost::json::object e;
    e["convoy"] = convoy_tag(h, t.convoy);
    e["from"] = t.from.v;
    e["source"] = t.source.v;
    e["to"] = t.to.v;
    e["days"] = number(t.days);
    e["gain"] = number(t.gain);
    boost::json::array goods;
    for (const auto& [good, qty] : t.goods) {
      boost::json::object g;
      g["good"] = good.i() < world.goods.size() ? world.goods[good.i()].id : std::string();
      g["qty"] = number(qty);
      goods.push_back(std::move(g));
    }
    e["goods"] = std::move(goods);
    e["roundTrip"] = t.round_trip;
    e["coin"] = number(t.coin);
    e["month"] = t.month ? number(*t.month) : boost::json::value(nullptr);
    // Transport bought or sold for the convoy serves every trip, not this one.
    boost::json::array numbers;
    for (std::size_t i = 0; i < r.orders.size(); ++i) {
      const orders::Kind& k = *r.orders[i].kind;
      const std::string_view type = k.type_name();
      if (type == "buyTransport" || type == "sellTransport") continue;
      if (plan::rules::convoy_of(k) == t.convoy) numbers.push_back(i);
    }
    e["orders"] = std::move(numbers);
    trips.push_back(std::move(e));
  }
  o["trips"] = std::move(trips);

  boost::json::array contracts;
  for (const rk::Contract& c : r.contracts) {
    boost::json::object e;
    e["reference"] =
        c.kin ? fmt::format("{}-k{}", h.id, c.reference) : fmt::format("o{}", c.reference);
    e["cost"] = number(c.cost);
    e["days"] = number(c.days);
    e["worth"] = number(c.worth);
    contracts.push_back(std::move(e));
  }
  o["contracts"] = std::move(contracts);

  boost::json::array reasons;
  for (const rk::Reason& x : r.reasons) {
    boost::json::object e;
    e["code"] = x.code;
    e["text"] = x.text ? boost::json::value(*x.text) : boost::json::value(nullptr);
    e["convoy"] = x.convoy ? boost::json::value(convoy_tag(h, *x.convoy))
                           : boost::json::value(nullptr);
    reasons.push_back(std::move(e));
  }
  o["reasons"] = std::move(reasons);
  o["rate"] = number(r.rate);

  const auto* picture = finance.if_object();
  const auto list_of = [&](std::string_view key) -> boost::json::value {
    if (picture)
      if (const auto* v = picture->if_contains(key)) return *v;
    return nullptr;
  };
  if (in_finance) {
    o["uses"] = finance_items(list_of("uses"), "use", r.orders);
  } else {
    boost::json::array uses;
    for (const rk::Use& u : r.uses) {
      boost::json::object e;
      e["market"] = u.market.v;
      e["coin"] = number(u.coin);
      e["months"] = number(u.months);
      e["month"] = number(u.month);
      e["against"] = number(u.against);
      e["reason"] = u.reason ? boost::json::value(*u.reason) : boost::json::value(nullptr);
      e["orders"] = use_orders(r.orders, u);
      const std::string good =
          u.good.i() < world.goods.size() ? world.goods[u.good.i()].id : std::string();
      switch (u.kind) {
        case rk::UseKind::Hold:
          e["use"] = "hold";
          e["good"] = good;
          e["quote"] = number(u.figures[0]);
          e["worth"] = number(u.figures[1]);
          e["sell"] = u.sell;
          break;
        case rk::UseKind::Crop:
          e["use"] = "crop";
          e["good"] = good;
          e["qty"] = number(u.figures[0]);
          e["ask"] = number(u.figures[1]);
          e["expected"] = number(u.figures[2]);
          e["rent"] = number(u.figures[3]);
          break;
        case rk::UseKind::Agent:
          e["use"] = "agent";
          break;
      }
      uses.push_back(std::move(e));
    }
    o["uses"] = std::move(uses);
  }
  if (in_finance) {
    o["sources"] = finance_items(list_of("sources"), "source", r.orders);
    if (const auto* b = std::get_if<rk::Borrowing>(&r.borrow)) {
      boost::json::object e;
      e["short"] = number(b->short_);
      e["month"] = number(b->month);
      e["months"] = number(b->months);
      o["borrow"] = std::move(e);
    } else if (std::holds_alternative<rk::NoBorrowing>(r.borrow)) {
      o["borrow"] = nullptr;
    }
  }
  return o;
}

Result<boost::json::value> steward(Game& game, ids::HouseIx house, std::uint8_t system) {
  const world::World& world = game.sim.world;
  const state::State& state = game.sim.state;
  const ::sim::house::House& h = state.houses[house];
  rk::Reckoning question;
  question.rate = trading_party::house_rate(world, state, house);
  question.rate_per_day = question.rate / world.settings.settings.days_per_month;
  question.system = system;

  if (!h.ended) {
    state::State copy = state;
    ::sim::house::House& mine = copy.houses[house];
    mine.systems[system] = true;
    if (system == 1)
      for (auto& w : mine.workshops) w.auto_ = true;
    if (system == 0 || system == 5)
      for (auto& c : mine.convoys) c.auto_ = true;

    derived::Derived caches = derived::Derived::make_default();
    caches.house_scratch.push_back(automation::Scratch{});
    caches.curves = game.sim.derived.curves;
    caches.records = information::reopened_records(world, copy, game.sim.derived.records);
    caches.money_cfg = game.sim.derived.money_cfg;
    caches.reckoning = std::move(question);

    automation::lay_round(world, copy, house);
    std::vector<orders::Order> given =
        automation::automate_with_round(world, copy, caches, house, system, true);
    if (!caches.reckoning) fatal("the question's reckoning");
    question = std::move(*caches.reckoning);
    for (orders::Order& o : given)
      if (o.system && static_cast<std::uint8_t>(*o.system) == system)
        question.orders.push_back(std::move(o));
  }

  const boost::json::value finance =
      system == 2 ? automation::finance_view(world, state, game.sim.derived, house)
                  : boost::json::value(nullptr);
  return steward_answer(world, state, house, question, finance);
}

}  // namespace sim::boundary::requests
