#include "boundary/wire/order.hpp"

#include <array>
#include <boost/json/value.hpp>
#include <cmath>
#include <string>
#include <string_view>
#include <variant>

#include "boundary/wire/ids.hpp"
#include "boundary/wire/late.hpp"
#include "house/view/order.hpp"
#include "house_rec.hpp"
#include "orders/kind_rec.hpp"
#include "orders_rec.hpp"
#include "state.hpp"
#include "world.hpp"

namespace sim::boundary::wire {

namespace order_form {

namespace bj = boost::json;
namespace k = orders::kind;

constexpr std::array<std::string_view, 4> kSourceNames{"player", "auto", "agent", "plan"};

// The kinds whose members the house view writes; the wire form is its answer as it is.
constexpr std::array<std::size_t, 26> kHouseViewKinds{0,  1,  2,  3,   4,   7,   8,   11, 12,
                                                      15, 17, 25, 54,  80,  81,  82,  92, 93,
                                                      94, 95, 96, 100, 101, 102, 105, 107};

constexpr std::array<bool, orders::kKinds> house_view_table() {
  std::array<bool, orders::kKinds> t{};
  for (std::size_t i : kHouseViewKinds) t[i] = true;
  return t;
}
constexpr std::array<bool, orders::kKinds> kInHouseView = house_view_table();

constexpr std::size_t kPatchPlan = 52;
static_assert(std::is_same_v<std::variant_alternative_t<kPatchPlan, decltype(orders::Kind::v)>,
                             k::PatchPlan>);

bj::value flt(double x) { return std::isfinite(x) ? bj::value(x) : bj::value(nullptr); }
bj::value flt(const std::optional<double>& x) { return x ? flt(*x) : bj::value(nullptr); }
bj::value text(std::string_view s) { return bj::value(bj::string_view(s.data(), s.size())); }

// Ids from the world's tables. An order read from a save may hold an index the era no
// longer has; that writes null rather than stopping the game.
bj::value good_id(const world::World& world, ids::Good good) {
  if (good.i() >= world.goods.size()) return nullptr;
  return text(world.goods[good.i()].id);
}
bj::value workshop_id_of(const world::World& world, std::size_t workshop) {
  if (workshop >= world.workshops.size()) return nullptr;
  return text(world.workshops[workshop].row.id);
}
bj::value province_id(const world::World& world, std::size_t market) {
  if (market >= world.market_ids.size()) return nullptr;
  return text(world.market_ids[market]);
}
bj::value voucher_id(const world::World& world, std::uint8_t voucher) {
  const auto* vouchers = world.era.if_contains("vouchers");
  const auto* list =
      vouchers && vouchers->is_object() ? vouchers->get_object().if_contains("kinds") : nullptr;
  if (!list || !list->is_array() || voucher >= list->get_array().size()) return nullptr;
  const auto& entry = list->get_array()[voucher];
  const auto* id = entry.is_object() ? entry.get_object().if_contains("id") : nullptr;
  if (!id || !id->is_string()) return nullptr;
  return *id;
}
bj::value mkt(ids::Mkt m) { return bj::value(static_cast<std::uint64_t>(m.v)); }
bj::value mkt(const std::optional<ids::Mkt>& m) { return m ? mkt(*m) : bj::value(nullptr); }
bj::value system_value(std::uint8_t s) {
  const std::string_view name = system_name(s);
  return name.empty() ? bj::value(nullptr) : text(name);
}

std::string_view side_name(orders::OfferSide s) {
  return s == orders::OfferSide::Me ? "me" : "you";
}
bj::value side(const std::optional<orders::OfferSide>& s) {
  return s ? text(side_name(*s)) : bj::value(nullptr);
}

constexpr std::array<std::string_view, 5> kBuildingNames{"warehouse", "workshop", "branch",
                                                         "pawnshop", "leasedBranch"};
constexpr std::array<std::string_view, 3> kTargetNames{"convoy", "warehouse", "pawnshop"};
constexpr std::array<std::string_view, 3> kPostureNames{"grow", "steady", "safe"};
constexpr std::array<std::string_view, 3> kRankNames{"commoner", "gentry", "official"};

template <std::size_t N, class E>
bj::value named(const std::array<std::string_view, N>& names, E e) {
  const auto i = static_cast<std::size_t>(e);
  return i < N ? text(names[i]) : bj::value(nullptr);
}

// The members of the kinds this encoder writes itself; false for any other kind.
struct Members {
  const Ctx& ctx;
  bj::object& out;

  void put(std::string_view key, bj::value v) { out.emplace(key, std::move(v)); }
  bj::value convoy(std::uint32_t c) const { return text(convoy_id(ctx, c)); }
  bj::value convoy(const std::optional<std::uint32_t>& c) const {
    return c ? convoy(*c) : bj::value(nullptr);
  }
  bj::value man(std::uint32_t m) const { return text(man_id(ctx, m)); }
  bj::value good(ids::Good g) const { return good_id(ctx.world, g); }

  template <class K>
  bool operator()(const K&) {
    return false;
  }

  bool operator()(const k::MovePawnGoods& o) {
    put("market", mkt(o.market));
    // Unlike every other convoy on the wire, a bare number in a string.
    put("convoy", o.convoy ? text(std::to_string(*o.convoy)) : bj::value(nullptr));
    put("good", good(o.good));
    put("qty", flt(o.qty));
    return true;
  }
  bool operator()(const k::Build& o) {
    put("kind", named(kBuildingNames, o.building));
    put("market", mkt(o.market));
    put("workshop", o.workshop ? workshop_id_of(ctx.world, *o.workshop) : bj::value(nullptr));
    return true;
  }
  bool operator()(const k::NewConvoy& o) {
    put("market", mkt(o.market));
    put("leader", man(o.leader));
    if (o.units) {
      bj::object units;
      units.emplace("boat", flt(o.units->boat));
      units.emplace("cart", flt(o.units->cart));
      units.emplace("ship", flt(o.units->ship));
      units.emplace("pack", flt(o.units->pack));
      put("units", std::move(units));
    }
    return true;
  }
  bool operator()(const k::Licence& o) {
    put("convoy", convoy(o.convoy));
    put("node", mkt(o.node));
    return true;
  }
  bool operator()(const k::Haggle& o) {
    put("convoy", convoy(o.convoy));
    put("market", mkt(o.market));
    put("good", good(o.good));
    put("side", text(o.side == orders::HaggleSide::Buy ? "buy" : "sell"));
    bj::array asks;
    asks.reserve(o.asks.size());
    for (double a : o.asks) asks.push_back(flt(a));
    put("asks", std::move(asks));
    put("accept", o.accept);
    return true;
  }
  template <class B>
  bool border(const B& o) {
    put("convoy", convoy(o.convoy));
    put("market", mkt(o.market));
    put("partner", province_id(ctx.world, o.partner.i()));
    put("good", good(o.good));
    put("qty", flt(o.qty));
    put("limit", flt(o.limit));
    return true;
  }
  bool operator()(const k::BorderBuy& o) { return border(o); }
  bool operator()(const k::BorderSell& o) { return border(o); }
  bool operator()(const k::MoveSeat& o) {
    put("market", mkt(o.market));
    return true;
  }

  // Money.
  bool operator()(const k::Borrow& o) {
    put("amount", flt(o.amount));
    put("market", mkt(o.market));
    return true;
  }
  bool operator()(const k::Repay& o) {
    put("loan", text(loan_id(ctx, o.loan)));
    put("amount", flt(o.amount));
    return true;
  }
  bool operator()(const k::ShiyiRepay& o) {
    put("loan", text(state_loan_id(ctx, o.loan)));
    put("amount", flt(o.amount));
    return true;
  }
  bool operator()(const k::Deposit& o) {
    put("amount", flt(o.amount));
    return true;
  }
  bool operator()(const k::WithdrawDeposit& o) {
    put("amount", flt(o.amount));
    return true;
  }
  template <class M>
  bool market_amount(const M& o) {
    put("market", mkt(o.market));
    put("amount", flt(o.amount));
    return true;
  }
  bool operator()(const k::FundPawnshop& o) { return market_amount(o); }
  bool operator()(const k::DrawPawnshop& o) { return market_amount(o); }
  bool operator()(const k::ShiyiLoan& o) { return market_amount(o); }
  bool operator()(const k::SeaLend& o) { return market_amount(o); }
  bool operator()(const k::Exchange& o) {
    put("from", static_cast<std::uint64_t>(o.from.v));
    put("to", static_cast<std::uint64_t>(o.to.v));
    put("amount", flt(o.amount));
    return true;
  }
  template <class C>
  bool convoy_amount(const C& o) {
    put("convoy", convoy(o.convoy));
    put("amount", flt(o.amount));
    return true;
  }
  bool operator()(const k::SeaBorrow& o) { return convoy_amount(o); }
  bool operator()(const k::LoadCoin& o) { return convoy_amount(o); }
  bool operator()(const k::UnloadCoin& o) {
    put("convoy", convoy(o.convoy));
    return true;
  }
  bool operator()(const k::CoinBuy& o) {
    put("convoy", convoy(o.convoy));
    put("market", mkt(o.market));
    put("good", good(o.good));
    put("qty", flt(o.qty));
    put("maxPrice", flt(o.max_price));
    return true;
  }

  // How the house is run.
  bool operator()(const k::SetSwitch& o) {
    const bool workshop = std::holds_alternative<orders::switches::Workshop>(o.switch_);
    if (const auto* s = std::get_if<orders::switches::System>(&o.switch_))
      put("switch", system_value(static_cast<std::uint8_t>(s->system)));
    else
      put("switch", text(workshop ? "workshop" : "convoy"));
    if (o.id)
      put("id", text(workshop ? workshop_id(ctx, *o.id) : convoy_id(ctx, *o.id)));
    else
      put("id", nullptr);
    put("auto", o.auto_);
    return true;
  }
  bool operator()(const k::SetPriorities& o) {
    const auto& p = o.priorities;
    bj::object pr;
    pr.emplace("posture", named(kPostureNames, p.posture));
    pr.emplace("reserve", flt(p.reserve));
    bj::object share;
    share.emplace("trade", flt(p.share_trade));
    share.emplace("workshops", flt(p.share_workshops));
    pr.emplace("share", std::move(share));
    bj::array goods;
    goods.reserve(p.avoid_goods.size());
    for (ids::Good g : p.avoid_goods) goods.push_back(good(g));
    bj::array provinces;
    provinces.reserve(p.avoid_provinces.size());
    for (std::uint16_t m : p.avoid_provinces) provinces.push_back(province_id(ctx.world, m));
    bj::object avoid;
    avoid.emplace("goods", std::move(goods));
    avoid.emplace("provinces", std::move(provinces));
    pr.emplace("avoid", std::move(avoid));
    put("priorities", std::move(pr));
    return true;
  }
  bool operator()(const k::SetAgent& o) {
    bj::array systems;
    systems.reserve(o.systems.size());
    for (orders::System s : o.systems)
      systems.push_back(system_value(static_cast<std::uint8_t>(s)));
    put("systems", std::move(systems));
    return true;
  }
  bool operator()(const k::Choose& o) {
    put("event", text(event_id(o.event)));
    // The all-ones choice is how a negative choice is held.
    if (o.choice == UINT32_MAX)
      put("choice", std::int64_t{-1});
    else
      put("choice", static_cast<std::uint64_t>(o.choice));
    return true;
  }

  // Contracts, vouchers, service, kin and marriage.
  bool operator()(const k::AcceptContract& o) {
    put("offer", text(offer_id(o.offer)));
    put("convoy", convoy(o.convoy));
    return true;
  }
  bool operator()(const k::Redeem& o) {
    put("voucher", voucher_id(ctx.world, o.voucher));
    put("n", flt(o.n));
    put("market", mkt(o.market));
    put("target", named(kTargetNames, o.target));
    put("convoy", convoy(o.convoy));
    return true;
  }
  template <class V>
  bool voucher_n(const V& o) {
    put("voucher", voucher_id(ctx.world, o.voucher));
    put("n", flt(o.n));
    return true;
  }
  bool operator()(const k::SellVoucher& o) { return voucher_n(o); }
  bool operator()(const k::BuyVoucher& o) { return voucher_n(o); }
  bool operator()(const k::Marry& o) {
    put("kin", man(o.kin));
    put("rank", named(kRankNames, o.rank));
    return true;
  }
  bool operator()(const k::Propose& o) {
    put("kin", man(o.kin));
    put("house", text(home_tag(ctx, o.house)));
    put("spouse", text(home_kin(ctx, o.house, o.spouse)));
    return true;
  }
  bool operator()(const k::AnswerProposal& o) {
    put("proposal", text(proposal_id(o.proposal)));
    put("accept", o.accept);
    return true;
  }
  bool operator()(const k::CatchSonInLaw& o) {
    put("kin", man(o.kin));
    return true;
  }
  bool operator()(const k::AnswerDraft& o) {
    put("answer", text(o.answer == orders::DraftAnswer::Serve ? "serve" : "substitute"));
    put("kin", o.kin ? man(*o.kin) : bj::value(nullptr));
    return true;
  }
  bool operator()(const k::AcceptChama& o) {
    put("offer", text(offer_id(o.offer)));
    put("convoy", convoy(o.convoy));
    put("market", mkt(o.market));
    return true;
  }

  // Letters.
  bool operator()(const k::SendLetter& o) {
    put("to", text(home_tag(ctx, o.to)));
    put("text", o.text ? text(*o.text) : bj::value(nullptr));
    put("replyTo", o.reply_to ? text(letter_id(*o.reply_to)) : bj::value(nullptr));
    put("offer", o.offer ? bj::value(offer(ctx.world.goods, *o.offer)) : bj::value(nullptr));
    return true;
  }
  bool operator()(const k::AnswerOffer& o) {
    put("letter", text(letter_id(o.letter)));
    put("accept", o.accept);
    return true;
  }
};

// The members of one offer's terms, after "kind".
struct Terms {
  const std::vector<world::GoodInfo>& goods;
  bj::object& out;

  void put(std::string_view key, bj::value v) { out.emplace(key, std::move(v)); }
  bj::value good(ids::Good g) const {
    return g.i() < goods.size() ? text(goods[g.i()].id) : bj::value(nullptr);
  }

  void operator()(const orders::offer_terms::Payment& t) {
    put("kind", "payment");
    put("amount", flt(t.amount));
    put("payer", side(t.payer));
  }
  void operator()(const orders::offer_terms::Sale& t) {
    put("kind", "sale");
    put("market", mkt(t.market));
    put("good", good(t.good));
    put("qty", flt(t.qty));
    put("price", flt(t.price));
    put("seller", side(t.seller));
  }
  void operator()(const orders::offer_terms::Loan& t) {
    put("kind", "loan");
    put("amount", flt(t.amount));
    put("rate", flt(t.rate));
    put("months", flt(t.months));
    put("lender", side(t.lender));
  }
  template <class P>
  void shared(const P& t) {
    put("convoy", static_cast<std::uint64_t>(t.convoy));
    put("good", good(t.good));
    put("buyAt", mkt(t.buy_at));
    put("sellAt", mkt(t.sell_at));
    put("qty", flt(t.qty));
    put("maxPrice", flt(t.max_price));
    put("minPrice", flt(t.min_price));
  }
  void operator()(const orders::offer_terms::Partnership& t) {
    put("kind", "partnership");
    shared(t);
  }
  void operator()(const orders::offer_terms::Venture& t) {
    put("kind", "venture");
    shared(t);
    put("share", flt(t.share));
    put("days", flt(t.days));
    put("guarantee", t.guarantee);
  }
  void operator()(const orders::offer_terms::Space& t) {
    put("kind", "space");
    put("convoy", static_cast<std::uint64_t>(t.convoy));
    put("good", good(t.good));
    put("qty", flt(t.qty));
    put("to", mkt(t.to));
    put("freight", flt(t.freight));
    put("shipper", side(t.shipper));
  }
  void operator()(const orders::offer_terms::FarmShare& t) {
    put("kind", "farmShare");
    put("market", mkt(t.market));
    put("share", flt(t.share));
  }
  void operator()(const orders::offer_terms::Guarantee& t) {
    put("kind", "guarantee");
    put("amount", flt(t.amount));
    put("months", flt(t.months));
    put("guarantor", side(t.guarantor));
  }
  void operator()(const orders::offer_terms::Placement& t) {
    put("kind", "placement");
    put("amount", flt(t.amount));
  }
};

// Boost's erase moves the last member into the gap, so the nulls are left out of a copy.
bj::object without_nulls(bj::object&& in) {
  bj::object out;
  out.reserve(in.size());
  for (auto& kv : in)
    if (!kv.value().is_null()) out.emplace(kv.key(), std::move(kv.value()));
  return out;
}

}  // namespace order_form

ids::HouseIx house_index(const state::State& state, const sim::house::House& house) {
  const auto& list = state.houses.list;
  for (std::size_t i = 0; i < list.size(); ++i)
    if (list[i].id == house.id) return ids::HouseIx{static_cast<std::uint16_t>(i)};
  return ids::HouseIx{0};
}

boost::json::value order_json(const world::World& world, const state::State& state,
                              const sim::house::House& house, const orders::Order& order) {
  namespace bj = boost::json;
  const orders::Kind& kind = *order.kind;
  if (order_form::kInHouseView[kind.v.index()])
    return sim::house::view::order_ts(world, state, house, order);

  const Ctx ctx{world, state, house, house_index(state, house)};
  bj::object members;
  if (kind.v.index() == order_form::kPatchPlan) {
    bj::value patch = patch_plan(ctx, kind);
    if (!patch.is_object()) return patch;
    members = std::move(patch.get_object());
  } else {
    const auto* build = std::get_if<orders::kind::Build>(&kind.v);
    // A pawnshop is built by an order of the one type "build".
    members.emplace("type", order_form::text(build ? "build" : kind.type_name()));
    if (!std::visit(order_form::Members{ctx, members}, kind.v) && !late_members(ctx, kind, members))
      fatal("an order kind has no wire members");
  }

  bj::object out = order_form::without_nulls(std::move(members));
  if (order.by) {
    const auto by = static_cast<std::size_t>(*order.by);
    if (by < order_form::kSourceNames.size())
      out["source"] = order_form::text(order_form::kSourceNames[by]);
  }
  if (order.system) {
    const std::string_view name = system_name(static_cast<std::uint8_t>(*order.system));
    if (!name.empty()) out["system"] = order_form::text(name);
  }
  if (order.note) out["rule"] = order_form::text(*order.note);
  return out;
}

boost::json::object offer(const std::vector<world::GoodInfo>& goods,
                          const orders::OfferSpec& spec) {
  boost::json::object out;
  std::visit(order_form::Terms{goods, out}, spec.terms);
  if (spec.term) out.emplace("term", order_form::flt(*spec.term));
  return order_form::without_nulls(std::move(out));
}

}  // namespace sim::boundary::wire
