#pragma once
// Orders' kinds filled for tests: every field set and differing from the next, each
// nested choice taking its alternatives in turn as the seed changes.
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>

#include "orders/kind_rec.hpp"
#include "save/codec.hpp"

namespace sim::testing {

// Fills a value with values that differ from field to field, every optional present and
// every list of two, choosing variant alternatives in turn; `bare` leaves optionals and
// lists empty instead.
struct Filler {
  std::uint64_t n = 1;
  bool bare = false;

  template <class T>
  void fill(T& x) {
    if constexpr (std::is_same_v<T, bool>) {
      x = (n++ % 2) == 1;
    } else if constexpr (std::is_same_v<T, double>) {
      x = static_cast<double>(n++) * 1.25;
    } else if constexpr (std::is_integral_v<T>) {
      // Near the top of the type, so that every byte of a wide varint is used.
      x = static_cast<T>(std::numeric_limits<T>::max() - static_cast<T>(n++ % 7));
      if constexpr (std::is_signed_v<T>) x = static_cast<T>(n % 2 ? -x : x);
    } else if constexpr (std::is_enum_v<T>) {
      x = static_cast<T>(n++ % enum_count(T{}));
    } else if constexpr (::sim::save::is_ix<T>::value) {
      fill(x.v);
    } else if constexpr (std::is_same_v<T, std::string>) {
      x = "text " + std::to_string(n++) + " \xe8\xb2\xa8";
    } else if constexpr (::sim::save::is_optional<T>::value) {
      if (bare) {
        x.reset();
      } else {
        x.emplace();
        fill(*x);
      }
    } else if constexpr (::sim::save::is_vector<T>::value) {
      x.assign(bare ? 0 : 2, {});
      for (auto& e : x) fill(e);
    } else if constexpr (::sim::save::is_array<T>::value) {
      for (auto& e : x) fill(e);
    } else if constexpr (::sim::save::is_variant<T>::value) {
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

// The kind of the given tag, filled from the seed; `bare` leaves optionals and lists empty.
// The kind of that tag with every field at its default. Built once here: making every
// alternative of the kind instantiates code for each, which is slow to compile.
orders::Kind blank_kind(std::size_t tag);
orders::Kind sample_kind(std::size_t tag, bool bare, std::uint64_t seed);

}  // namespace sim::testing
