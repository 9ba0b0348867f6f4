#include <fmt/format.h>

#include <array>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "orders.hpp"
#include "orders/kind_rec.hpp"
#include "orders_rec.hpp"
#include "state.hpp"
#include "world.hpp"

namespace sim::orders {

namespace {

// Walks every field of a kind, into its lists, options, choices and records, and keeps the
// first index that reaches past its table.
struct IndexWalk {
  std::size_t markets = 0;
  std::size_t goods = 0;
  std::size_t houses = 0;
  std::optional<std::string> fault;

  template <class... T>
  void operator()(const T&... xs) {
    (walk(xs), ...);
  }

  template <class T>
  void walk(const T& x) {
    if (fault) return;
    if constexpr (std::is_same_v<T, ids::Mkt>) {
      if (x.i() >= markets)
        fault = fmt::format("names market {}, beyond the {} markets of this era", x.v, markets);
    } else if constexpr (std::is_same_v<T, ids::Good>) {
      if (x.i() >= goods)
        fault = fmt::format("names good {}, beyond the {} goods of this era", x.v, goods);
    } else if constexpr (std::is_same_v<T, ids::HouseIx>) {
      if (x.i() >= houses)
        fault = fmt::format("names house {}, beyond the {} houses of this game", x.v, houses);
    } else if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T> ||
                         std::is_same_v<T, std::string> || save::is_ix<T>::value ||
                         std::is_same_v<T, ids::Id> || std::is_same_v<T, std::monostate>) {
    } else if constexpr (save::is_vector<T>::value || save::is_array<T>::value) {
      for (const auto& e : x) walk(e);
    } else if constexpr (save::is_optional<T>::value) {
      if (x) walk(*x);
    } else if constexpr (save::is_variant<T>::value) {
      std::visit([&](const auto& e) { walk(e); }, x);
    } else if constexpr (save::is_pair<T>::value) {
      walk(x.first);
      walk(x.second);
    } else if constexpr (save::is_tuple<T>::value) {
      std::apply([&](const auto&... e) { (walk(e), ...); }, x);
    } else if constexpr (save::is_map<T>::value) {
      for (const auto& [k, v] : x) {
        walk(k);
        walk(v);
      }
    } else {
      x.visit(*this);
    }
  }
};

}  // namespace

std::optional<std::string> index_fault(const world::World& world, const state::State& state,
                                       const Order& order) {
  IndexWalk w;
  // Any market of the world: the provinces, the places abroad, then the counties.
  w.markets = world.first_county() + world.counties.counties.size();
  w.goods = world.goods.size();
  w.houses = state.houses.size();
  w.walk(*order.kind);
  return w.fault;
}

}  // namespace sim::orders
