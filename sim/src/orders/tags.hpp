#pragma once
// The saved tag of a kind's variant type, for tables kept by tag. Only the orders' own
// handling includes this (it pulls in every kind).
#include <cstddef>
#include <type_traits>
#include <variant>

#include "orders/kind_rec.hpp"

namespace sim::orders {

template <class T, class V>
struct TagIn;
template <class T, class... A>
struct TagIn<T, std::variant<A...>> {
  static constexpr std::size_t value = [] {
    std::size_t i = 0;
    (void)((std::is_same_v<T, A> ? false : (++i, true)) && ...);
    return i;
  }();
  static_assert(value < sizeof...(A), "not a kind");
};

template <class T>
inline constexpr std::size_t kTag = TagIn<T, decltype(Kind::v)>::value;

// Whether the kind is one of those variants.
template <class... K>
bool is_any(const Kind& kind) {
  return ((kind.v.index() == kTag<K>) || ...);
}

}  // namespace sim::orders
