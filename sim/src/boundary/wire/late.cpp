// The members of the later order kinds: the firm's hands and agents, land and rooms, the
// household and kin, the northern leases, barter and custody, plans, situations and
// missions, taxes and handling.
#include "boundary/wire/late.hpp"

#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

#include <boost/json.hpp>
#include <fmt/format.h>

#include "core/result.hpp"
#include "firm.hpp"
#include "house_rec.hpp"
#include "json/read.hpp"
#include "orders/kind_rec.hpp"
#include "world.hpp"

namespace sim::boundary::wire {

namespace late_form {

namespace bj = boost::json;
namespace k = orders::kind;

bj::value number(double x) { return std::isfinite(x) ? bj::value(x) : bj::value(nullptr); }
bj::value number(const std::optional<double>& x) { return x ? number(*x) : bj::value(nullptr); }
bj::value text(std::string_view s) { return bj::value(bj::string_view(s.data(), s.size())); }
bj::value maybe_text(const std::optional<std::string>& s) { return s ? text(*s) : bj::value(nullptr); }

// Stored plan texts came from the parser, but a save may hold anything: a text that does
// not read as JSON is null, and so leaves no member.
bj::value parsed(std::string_view s) {
  auto v = json::parse(s);
  return v ? std::move(*v) : bj::value(nullptr);
}

class Members {
 public:
  Members(const Ctx& ctx, bj::object& out) : ctx_(ctx), out_(out) {}

  void put(std::string_view key, bj::value v) { out_.emplace(key, std::move(v)); }
  void market(std::string_view key, ids::Mkt m) { put(key, m.v); }
  void market(std::string_view key, const std::optional<ids::Mkt>& m) {
    put(key, m ? bj::value(m->v) : bj::value(nullptr));
  }
  void good(std::string_view key, ids::Good g) {
    // The parser only builds orders of the world's goods.
    const auto& goods = ctx_.world.goods;
    if (g.i() >= goods.size()) fatal("an order names a good outside the goods table");
    put(key, text(goods[g.i()].id));
  }
  void convoy(std::string_view key, std::uint32_t c) { put(key, text(fmt::format("{}-c{}", ctx_.house.id, c))); }
  void convoy(std::string_view key, const std::optional<std::uint32_t>& c) {
    if (c) convoy(key, *c);
    else put(key, nullptr);
  }
  void man(std::string_view key, std::uint32_t m) { put(key, text(firm::man_tag(ctx_.state, ctx_.index, m))); }
  void man(std::string_view key, const std::optional<std::uint32_t>& m) {
    if (m) man(key, *m);
    else put(key, nullptr);
  }

  template <class K>
  bool members(const K& o) {
    // The firm's hands, capital and agents.
    if constexpr (std::is_same_v<K, k::Hire>) {
      market("market", o.market);
      std::visit(
          [&](const auto& p) {
            using P = std::decay_t<decltype(p)>;
            namespace hp = orders::hire_pay;
            if constexpr (std::is_same_v<P, hp::Wage>) put("pay", "wage");
            else if constexpr (std::is_same_v<P, hp::Docked>) put("pay", "docked");
            else if constexpr (std::is_same_v<P, hp::Share>) {
              put("pay", "share");
              put("share", number(p.share));
            } else {
              put("pay", "pawn");
              put("payment", number(p.pawn));
            }
          },
          o.pay);
      put("wage", number(o.wage));
      put("months", number(o.months));
      put("candidate", maybe_text(o.candidate));
      if (o.post) {
        if (const auto* c = std::get_if<orders::hire_post::Convoy>(&*o.post))
          convoy("convoy", c->convoy);
        else
          market("branch", std::get<orders::hire_post::Branch>(*o.post).market);
      }
    } else if constexpr (std::is_same_v<K, k::Remedy>) {
      man("hand", o.hand);
      constexpr std::array<std::string_view, 4> kHow{"dock", "dismiss", "guarantor", "court"};
      put("how", text(kHow[static_cast<std::size_t>(o.how)]));
    } else if constexpr (std::is_same_v<K, k::TakeCapital>) {
      put("amount", number(o.amount));
      put("months", number(o.months));
      put("share", number(o.share));
      market("market", o.market);
    } else if constexpr (std::is_same_v<K, k::Advance>) {
      market("market", o.market);
      good("good", o.good);
      put("qty", number(o.qty));
      put("price", number(o.price));
      put("months", number(o.months));
    } else if constexpr (std::is_same_v<K, k::PlaceAgent>) {
      market("market", o.market);
      put("amount", number(o.amount));
    } else if constexpr (std::is_same_v<K, k::RecallAgent> || std::is_same_v<K, k::ReckonAgent>) {
      put("agent", text(fmt::format("agent-{}", o.agent)));

      // Land, rooms and farm places; the garden flag is in the type.
    } else if constexpr (std::is_same_v<K, k::BuyLand>) {
      market("market", o.market);
      put("amount", number(o.amount));
      put("maxYears", number(o.max_years));
    } else if constexpr (std::is_same_v<K, k::SellLand>) {
      market("market", o.market);
      put("amount", number(o.amount));
    } else if constexpr (std::is_same_v<K, k::Rent> || std::is_same_v<K, k::LetWarehouse>) {
      market("market", o.market);
      put("jian", number(o.jian));
    } else if constexpr (std::is_same_v<K, k::EndLease>) {
      market("market", o.market);
    } else if constexpr (std::is_same_v<K, k::BidFarm>) {
      market("market", o.market);
      put("places", number(o.places));
      put("bid", number(o.bid));

      // The household and its kin.
    } else if constexpr (std::is_same_v<K, k::Audit> || std::is_same_v<K, k::Adopt> ||
                         std::is_same_v<K, k::EnterLiaoExam> ||
                         std::is_same_v<K, k::EnterXiaSchool>) {
      man("kin", o.kin);
    } else if constexpr (std::is_same_v<K, k::BuyRank>) {
      man("kin", o.kin);
      put("rank", text(o.rank));
    } else if constexpr (std::is_same_v<K, k::DrawDowry>) {
      man("kin", o.kin);
      put("amount", number(o.amount));
    } else if constexpr (std::is_same_v<K, k::Tutor>) {
      put("person", maybe_text(o.person));
    } else if constexpr (std::is_same_v<K, k::Rear>) {
      man("kin", o.kin);
      put("to", rear_to(o.to));

      // Leases in the north, barter, contracts and goods left in custody.
    } else if constexpr (std::is_same_v<K, k::SignXingqingLease> ||
                         std::is_same_v<K, k::LayDownAim>) {
    } else if constexpr (std::is_same_v<K, k::PayXingqingRent>) {
      convoy("convoy", o.convoy);
    } else if constexpr (std::is_same_v<K, k::RegisterXingqingKin>) {
      man("kin", o.kin);
    } else if constexpr (std::is_same_v<K, k::SignXingqingLeaseWithKin>) {
      man("coSigner", o.kin);
    } else if constexpr (std::is_same_v<K, k::SignXingqingSecondLease>) {
      man("coSigner", o.kin);
    } else if constexpr (std::is_same_v<K, k::BorderBarter>) {
      convoy("convoy", o.convoy);
      market("market", o.market);
      good("give", o.give);
      put("giveQty", number(o.give_qty));
      good("take", o.take);
      put("takeQty", number(o.take_qty));
      put("maxPayment", number(o.max_payment));
    } else if constexpr (std::is_same_v<K, k::PayXingqingTermRent>) {
      convoy("convoy", o.convoy);
      put("signedDay", static_cast<std::int64_t>(o.signed_day));
    } else if constexpr (std::is_same_v<K, k::ServeContract>) {
      put("contract", text(fmt::format("{}-k{}", ctx_.house.id, o.contract)));
      convoy("convoy", o.convoy);
    } else if constexpr (std::is_same_v<K, k::LeaveGoods>) {
      convoy("convoy", o.convoy);
      market("market", o.market);
      put("person", text(o.person));
      good("good", o.good);
      put("qty", number(o.qty));
    } else if constexpr (std::is_same_v<K, k::CollectGoods>) {
      convoy("convoy", o.convoy);
      market("market", o.market);
      put("lot", o.lot);
    } else if constexpr (std::is_same_v<K, k::SellCustody>) {
      put("lot", o.lot);
      put("minPrice", number(o.min_price));
    } else if constexpr (std::is_same_v<K, k::ReportShortfall>) {
      put("claim", o.claim);
    } else if constexpr (std::is_same_v<K, k::AcceptContractPart>) {
      put("offer", text(fmt::format("o{}", o.offer)));
      convoy("convoy", o.convoy);
      put("qty", number(o.qty));

      // Plans, situations, missions, aims, parties, taxes and handling.
    } else if constexpr (std::is_same_v<K, k::StrikePatronLetter>) {
      put("official", text(o.official));
    } else if constexpr (std::is_same_v<K, k::SetPlan>) {
      put("plan", parsed(o.plan));
    } else if constexpr (std::is_same_v<K, k::Situation>) {
      put("situation", text(o.situation));
      put("item", text(o.item));
      put("choice", maybe_text(o.choice));
      put("reason", maybe_text(o.reason));
    } else if constexpr (std::is_same_v<K, k::Mission>) {
      put("item", text(o.item));
      put("choice", maybe_text(o.choice));
      put("reason", maybe_text(o.reason));
    } else if constexpr (std::is_same_v<K, k::WatchParty>) {
      market("market", o.market);
      put("person", text(o.person));
      put("watch", o.watch);
    } else if constexpr (std::is_same_v<K, k::UseBroker>) {
      market("market", o.market);
      put("person", maybe_text(o.person));
    } else if constexpr (std::is_same_v<K, k::HoldTax>) {
      put("hold", o.hold);
    } else if constexpr (std::is_same_v<K, k::VillageTax>) {
      put("press", o.press);
    } else if constexpr (std::is_same_v<K, k::TaxBroker>) {
      market("market", o.market);
      put("terms", text(twotax::broker::name(o.terms)));
    } else if constexpr (std::is_same_v<K, k::TakeAim>) {
      put("aim", text(o.aim));
      man("heir", o.heir);
    } else if constexpr (std::is_same_v<K, k::SetHandling>) {
      convoy("convoy", o.convoy);
      market("market", o.market);
      put("mode", o.mode == handling::Mode::Sequential ? "sequential" : "atOnce");
    } else {
      // Every other kind, "patchPlan" among them: its whole object is `patch_plan`'s.
      return false;
    }
    return true;
  }

 private:
  // A nested object: its nulls are not the frame's to drop, and it has none.
  bj::value rear_to(const orders::RearTo& to) {
    bj::object o;
    if (std::holds_alternative<orders::rear_to::Study>(to)) {
      o.emplace("type", "study");
    } else if (std::holds_alternative<orders::rear_to::None>(to)) {
      o.emplace("type", "none");
    } else {
      o.emplace("type", "beside");
      const auto& mentor = std::get<orders::rear_to::Beside>(to).mentor;
      if (const auto* m = std::get_if<orders::mentor::Man>(&mentor)) {
        o.emplace("man", text(firm::man_tag(ctx_.state, ctx_.index, m->man)));
      } else {
        const auto& a = std::get<orders::mentor::Agent>(mentor);
        o.emplace("man", text(fmt::format("agent:{}:{}", a.table, a.agent)));
      }
    }
    return o;
  }

  const Ctx& ctx_;
  bj::object& out_;
};

}  // namespace late_form

bool late_members(const Ctx& ctx, const orders::Kind& kind, boost::json::object& out) {
  late_form::Members m(ctx, out);
  return std::visit([&](const auto& o) { return m.members(o); }, kind.v);
}

boost::json::value patch_plan(const Ctx& ctx, const orders::Kind& kind) {
  (void)ctx;
  const auto* p = std::get_if<orders::kind::PatchPlan>(&kind.v);
  if (p == nullptr) fatal("a patchPlan encoding was given another kind");
  boost::json::value v = late_form::parsed(p->patch);
  // operator[] replaces a "type" the patch holds in its place, or adds one at the end.
  if (auto* o = v.if_object()) (*o)["type"] = "patchPlan";
  return v;
}

}  // namespace sim::boundary::wire
