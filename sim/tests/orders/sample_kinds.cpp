#include "sample_kinds.hpp"

#include <array>

namespace sim::testing {

namespace {
// Each maker hands a default alternative to the kind's constructor, which places it by
// its tag out of line; placing it here would compile code for every alternative before it.
template <std::size_t... I>
orders::Kind blank_of(std::size_t tag, std::index_sequence<I...>) {
  using V = decltype(orders::Kind::v);
  static constexpr std::array<orders::Kind (*)(), sizeof...(I)> make{
      +[]() -> orders::Kind { return orders::Kind{std::variant_alternative_t<I, V>{}}; }...};
  return make.at(tag)();
}
}  // namespace

orders::Kind blank_kind(std::size_t tag) {
  return blank_of(tag, std::make_index_sequence<orders::kKinds>{});
}

orders::Kind sample_kind(std::size_t tag, bool bare, std::uint64_t seed) {
  Filler f{seed, bare};
  orders::Kind kind = blank_kind(tag);
  std::visit([&](auto& x) { f.fill(x); }, kind.v);
  return kind;
}

}  // namespace sim::testing
