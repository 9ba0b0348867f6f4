// Every kind written on the wire reads back as an order that writes the same: the wire
// form and the order parser agree on keys, id forms and values, kind by kind.
#include <gtest/gtest.h>

#include <boost/json.hpp>

#include <cstdint>
#include <limits>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>

#include "../sample_world.hpp"
#include "boundary/wire/order.hpp"
#include "house_rec.hpp"
#include "json/write.hpp"
#include "orders/kind_rec.hpp"
#include "orders/parse.hpp"
#include "orders_rec.hpp"
#include "../orders/sample_kinds.hpp"
#include "save/codec.hpp"
#include "shops_rec.hpp"
#include "state.hpp"
#include "world.hpp"

namespace t_wire_round_trip {

namespace o = sim::orders;

// The sample world with three voucher kinds, which the sample era does not list.
const sim::world::World& world() {
  static const sim::world::World w = [] {
    sim::world::World copy = sim::testing::sample_world();
    copy.era["vouchers"] =
        boost::json::parse(R"({"kinds":[{"id":"salt"},{"id":"tea"},{"id":"alum"}]})");
    return copy;
  }();
  return w;
}

// Fills a kind with small values that name what the sample world has: market and good
// indexes, record numbers and counts of one or two, prices with a fraction; every
// optional set, every list of one, nested choices taking their alternatives by the seed.
// What an order object cannot say is left out: a merchant household (their marks are not
// kept yet, so their tags do not read back), a merchant's man as a mentor (an object
// names a mentor by man id only), shares of priorities outside 0 to 1 (read back
// clamped), and a letter's offer that names a convoy (written as a bare number, read
// as a record id).
struct Plausible {
  std::uint64_t n = 1;

  template <class T>
  void fill(T& x) {
    if constexpr (std::is_same_v<T, sim::shops::Owner>) {
      x = sim::shops::owner::Played{sim::ids::HouseIx{static_cast<std::uint16_t>(n++ % 2)}};
    } else if constexpr (std::is_same_v<T, o::PlantTarget>) {
      if (n++ % 2) x = o::plant_target::House{sim::ids::HouseIx{1}};
      else x = o::plant_target::Town{sim::ids::Mkt{2}};
    } else if constexpr (std::is_same_v<T, o::OfferTerms>) {
      if (n++ % 2) x = o::offer_terms::Sale{};
      else x = o::offer_terms::Loan{};
      std::visit([&](auto& t) { fill(t); }, x);
    } else if constexpr (std::is_same_v<T, o::Mentor>) {
      x = o::mentor::Man{};
      fill(std::get<o::mentor::Man>(x));
    } else if constexpr (std::is_same_v<T, o::Priorities>) {
      x.visit(*this);
      x.share_trade = 0.25;
      x.share_workshops = 0.5;
    } else if constexpr (std::is_same_v<T, bool>) {
      x = (n++ % 2) == 1;
    } else if constexpr (std::is_same_v<T, double>) {
      x = static_cast<double>(n++ % 5 + 1) * 1.5;
    } else if constexpr (std::is_integral_v<T>) {
      x = static_cast<T>(n++ % 2 + 1);
    } else if constexpr (std::is_enum_v<T>) {
      x = static_cast<T>(n++ % enum_count(T{}));
    } else if constexpr (sim::save::is_ix<T>::value) {
      x.v = static_cast<decltype(x.v)>(n++ % 2 + 1);
    } else if constexpr (std::is_same_v<T, std::string>) {
      x = "note" + std::to_string(n++);
    } else if constexpr (sim::save::is_optional<T>::value) {
      x.emplace();
      fill(*x);
    } else if constexpr (sim::save::is_vector<T>::value) {
      x.assign(1, {});
      for (auto& e : x) fill(e);
    } else if constexpr (sim::save::is_array<T>::value) {
      for (auto& e : x) fill(e);
    } else if constexpr (sim::save::is_variant<T>::value) {
      alternative(x, n++ % std::variant_size_v<T>, std::make_index_sequence<std::variant_size_v<T>>{});
    } else {
      x.visit(*this);
    }
  }
  template <class... F>
  void operator()(F&... f) {
    (fill(f), ...);
  }
  template <class V, std::size_t... I>
  void alternative(V& x, std::size_t which, std::index_sequence<I...>) {
    ((which == I ? (x.template emplace<I>(), fill(std::get<I>(x)), 0) : 0), ...);
  }
};

o::Kind plausible(std::size_t tag, std::uint64_t seed) {
  Plausible f{seed};
  // From a blank kind of the tag, so that only a visit over the kinds is compiled here.
  o::Kind kind = sim::testing::blank_kind(tag);
  std::visit([&](auto& x) { f.fill(x); }, kind.v);
  // A plan and its patch are JSON texts.
  if (auto* plan = std::get_if<o::kind::SetPlan>(&kind.v)) plan->plan = R"({"rules":[],"w":1.5})";
  if (auto* patch = std::get_if<o::kind::PatchPlan>(&kind.v)) patch->patch = R"({"a":[1,null],"b":"x"})";
  return kind;
}

TEST(WireRoundTrip, EveryKindWritesReadsAndWritesTheSame) {
  sim::state::State state;
  sim::house::House house;
  house.id = "player";
  state.houses.list.push_back(house);
  house.id = "alpha";
  state.houses.list.push_back(house);
  const auto ids = o::protocol::Ids::state(state);

  std::size_t read_back = 0;
  for (std::size_t tag = 0; tag < o::kKinds; ++tag) {
    for (std::uint64_t seed = 1; seed <= 3; ++seed) {
      o::Order order;
      order.kind = plausible(tag, seed);
      order.by = o::By::Player;
      order.system = o::System::Trade;
      const auto first = sim::boundary::wire::order_json(world(), state, state.houses.list[0], order);
      SCOPED_TRACE(sim::json::to_text(first));
      auto again = o::protocol::order(world(), ids, first);
      if (!again) {
        ADD_FAILURE() << "tag " << tag << ": " << again.error().message;
        continue;
      }
      const auto second =
          sim::boundary::wire::order_json(world(), state, state.houses.list[0], *again);
      EXPECT_EQ(sim::json::to_text(second), sim::json::to_text(first)) << "tag " << tag;
      ++read_back;
    }
  }
  EXPECT_EQ(read_back, 3 * o::kKinds);
}

}  // namespace t_wire_round_trip
