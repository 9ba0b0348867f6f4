#include "house/view/order.hpp"

#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

#include <boost/json.hpp>
#include <fmt/format.h>

#include "core/result.hpp"
#include "core/utf8.hpp"
#include "house/view/kin.hpp"
#include "house/view/route.hpp"
#include "house_rec.hpp"
#include "household/home_rec.hpp"
#include "orders/kind_rec.hpp"
#include "orders/saved.hpp"
#include "orders_rec.hpp"
#include "state.hpp"
#include "world.hpp"

namespace sim::house::view {

namespace order_form {

namespace bj = boost::json;
namespace k = sim::orders::kind;

constexpr std::array<std::string_view, 3> kTargets{"convoy", "warehouse", "pawnshop"};
constexpr std::array<std::string_view, 4> kUnits{"boat", "cart", "ship", "pack"};
constexpr std::array<std::string_view, 3> kSellers{"teahouse", "host", "broker"};
constexpr std::array<std::string_view, 4> kSources{"player", "auto", "agent", "plan"};
constexpr std::array<std::string_view, 6> kSystems{"trade",     "workshops", "finance",
                                                   "kin",       "household", "state"};

template <std::size_t N, class E>
bj::value word(const std::array<std::string_view, N>& words, E e) {
  return bj::value(bj::string_view(words[static_cast<std::size_t>(e)]));
}

bj::value number(double x) { return std::isfinite(x) ? bj::value(x) : bj::value(nullptr); }

bj::value text(std::string_view s) { return bj::value(bj::string_view(s.data(), s.size())); }

// A party called on, by the name the order parser reads back; none when a councillor's
// key is not text, as no name could carry it.
std::optional<std::string> party_name(const people::post::On& on) {
  namespace po = people::post::on;
  namespace pc = people::council::councillor;
  if (std::holds_alternative<po::Officials>(on)) return "officials";
  if (std::holds_alternative<po::Clerks>(on)) return "clerks";
  if (std::holds_alternative<po::Trade>(on)) return "trade";
  const auto& who = std::get<po::Household>(on).councillor;
  if (const auto* d = std::get_if<pc::Drawn>(&who))
    return fmt::format("household:minister:{}:{}", d->slot, d->term);
  const auto& key = std::get<pc::Record>(who).key;
  std::string_view bytes(reinterpret_cast<const char*>(key.data()), key.size());
  bytes = bytes.substr(0, bytes.find('\0'));
  if (!valid_utf8(bytes)) return std::nullopt;
  return fmt::format("household:councillor:{}", bytes);
}

bj::value party(const std::optional<people::post::On>& on) {
  if (!on) return nullptr;
  const auto n = party_name(*on);
  return n ? text(*n) : bj::value(nullptr);
}

class Writer {
 public:
  Writer(const world::World& world, const state::State& state, const house::House& house,
         bj::object& out)
      : world_(world), state_(state), house_(house), out_(out) {}

  void put(std::string_view key, bj::value v) { out_.emplace(key, std::move(v)); }
  void market(std::string_view key, ids::Mkt m) { put(key, m.v); }
  void good(ids::Good g) {
    // The parser only builds orders of the world's goods.
    if (g.i() >= world_.goods.size()) fatal("an order names a good outside the goods table");
    put("good", text(world_.goods[g.i()].id));
  }
  void qty(std::string_view key, double x) { put(key, number(x)); }
  void convoy(std::uint32_t c) { put("convoy", text(fmt::format("{}-c{}", house_.id, c))); }
  void convoy(const std::optional<std::uint32_t>& c) {
    if (c) convoy(*c);
    else put("convoy", nullptr);
  }
  void workshop(std::uint32_t w) { put("workshop", text(fmt::format("{}-w{}", house_.id, w))); }
  void kin(std::uint32_t man) { put("kin", kin_ref(state_, house_.id, man)); }

  // The kinds the house view writes key by key; false for every other kind.
  template <class K>
  bool members(const K& o) {
    if constexpr (std::is_same_v<K, k::Buy>) {
      put("target", word(kTargets, o.target));
      convoy(o.convoy);
      market("market", o.market);
      good(o.good);
      qty("qty", o.qty);
      qty("maxPrice", o.max_price);
    } else if constexpr (std::is_same_v<K, k::Sell>) {
      put("target", word(kTargets, o.target));
      convoy(o.convoy);
      market("market", o.market);
      good(o.good);
      qty("qty", o.qty);
      qty("minPrice", o.min_price);
      put("credit", o.credit);
    } else if constexpr (std::is_same_v<K, k::Move> || std::is_same_v<K, k::MoveHidden> ||
                         std::is_same_v<K, k::MoveOwnBoats>) {
      convoy(o.convoy);
      market("to", o.to);
    } else if constexpr (std::is_same_v<K, k::Store>) {
      convoy(o.convoy);
      market("market", o.market);
      good(o.good);
      qty("qty", o.qty);
      if (o.keeper) put("keeper", true);
    } else if constexpr (std::is_same_v<K, k::Withdraw> || std::is_same_v<K, k::Ruzhong>) {
      convoy(o.convoy);
      market("market", o.market);
      good(o.good);
      qty("qty", o.qty);
    } else if constexpr (std::is_same_v<K, k::MovePawnGoods>) {
      market("market", o.market);
      convoy(o.convoy);
      good(o.good);
      qty("qty", o.qty);
    } else if constexpr (std::is_same_v<K, k::Upgrade>) {
      workshop(o.workshop);
    } else if constexpr (std::is_same_v<K, k::CloseBranch> || std::is_same_v<K, k::OpenShop> ||
                         std::is_same_v<K, k::CloseShop>) {
      market("market", o.market);
    } else if constexpr (std::is_same_v<K, k::Assign>) {
      kin(o.kin);
      put("to", assignment_ts(state_, house_, o.to));
    } else if constexpr (std::is_same_v<K, k::BuyTransport>) {
      convoy(o.convoy);
      put("unit", word(kUnits, o.unit));
      qty("n", o.n);
    } else if constexpr (std::is_same_v<K, k::SetWorkshop>) {
      workshop(o.workshop);
      put("running", o.running);
    } else if constexpr (std::is_same_v<K, k::SetStanding>) {
      convoy(o.convoy);
      put("route", o.route ? route_ts(world_.goods, *o.route) : bj::value(nullptr));
    } else if constexpr (std::is_same_v<K, k::BuyFromMakers>) {
      convoy(o.convoy);
      market("market", o.market);
      good(o.good);
      qty("qty", o.qty);
      qty("maxPrice", o.max_price);
    } else if constexpr (std::is_same_v<K, k::Attend>) {
      kin(o.kin);
      put("on", party(o.on));
      bj::array then;
      then.reserve(o.then.size());
      for (const auto& p : o.then) then.push_back(party(p));
      put("then", std::move(then));
      put("call", o.call);
    } else if constexpr (std::is_same_v<K, k::BuyWord>) {
      market("market", o.market);
      put("seller", word(kSellers, o.seller));
      put("far", o.far);
    } else if constexpr (std::is_same_v<K, k::PlantNews>) {
      market("market", o.market);
      good(o.good);
      qty("price", o.price);
      plant_target(o.target);
    } else if constexpr (std::is_same_v<K, k::StockShop>) {
      market("market", o.market);
      convoy(o.convoy);
      good(o.good);
      qty("qty", o.qty);
    } else if constexpr (std::is_same_v<K, k::ShopOffer>) {
      market("market", o.market);
      good(o.good);
      qty("qty", o.qty);
      qty("price", o.price);
      put("credit", o.credit);
    } else if constexpr (std::is_same_v<K, k::BringDebt>) {
      put("debt", text(o.debt));
    } else if constexpr (std::is_same_v<K, k::MovePrepared>) {
      convoy(o.convoy);
      market("to", o.to);
      if (o.guards != 0) put("guards", o.guards);
      if (o.company) put("company", true);
      if (o.sail_in_storm) put("sailInStorm", true);
    } else if constexpr (std::is_same_v<K, k::LadyCalls>) {
      put("on", party(o.on));
    } else if constexpr (std::is_same_v<K, k::SellTransport>) {
      convoy(o.convoy);
      put("unit", word(kUnits, o.unit));
      qty("count", o.count);
    } else if constexpr (std::is_same_v<K, k::SetHandling>) {
      convoy(o.convoy);
      put("market", o.market ? bj::value(o.market->v) : bj::value(nullptr));
      put("mode", o.mode == handling::Mode::Sequential ? "sequential" : "atOnce");
    } else {
      return false;
    }
    return true;
  }

 private:
  void plant_target(const sim::orders::PlantTarget& target) {
    namespace pt = sim::orders::plant_target;
    if (const auto* t = std::get_if<pt::Town>(&target)) {
      market("at", t->market);
    } else if (const auto* h = std::get_if<pt::House>(&target)) {
      const auto& houses = state_.houses.list;
      put("to", h->house.i() < houses.size() ? text(houses[h->house.i()].id) : text(""));
    } else {
      const auto& m = std::get<pt::Merchant>(target);
      put("to", text(household::Home{household::home::Merchant{m.id}}.tag(state_)));
    }
  }

  const world::World& world_;
  const state::State& state_;
  const house::House& house_;
  bj::object& out_;
};

}  // namespace order_form

boost::json::value order_ts(const world::World& world, const state::State& state,
                            const house::House& house, const sim::orders::Order& order) {
  namespace bj = boost::json;
  const sim::orders::Kind& kind = *order.kind;
  bj::object keys;
  keys.emplace("type", order_form::text(kind.type_name()));
  order_form::Writer w(world, state, house, keys);
  const bool own = std::visit([&](const auto& o) { return w.members(o); }, kind.v);
  if (!own) keys.emplace("core", sim::orders::saved::kind_value(kind));

  // Erasing from a Boost.JSON object moves its last member into the gap, so the members
  // that stay are copied over in their order instead.
  bj::object out;
  out.reserve(keys.size() + 4);
  for (auto& [key, value] : keys)
    if (!value.is_null()) out.emplace(key, std::move(value));
  if (order.bad_goods) out.emplace("badGoods", true);
  if (order.by) out.emplace("source", order_form::word(order_form::kSources, *order.by));
  if (order.system) out.emplace("system", order_form::word(order_form::kSystems, *order.system));
  if (order.note) out.emplace("rule", order_form::text(*order.note));
  return out;
}

}  // namespace sim::house::view
