#include "sample_kinds.hpp"

namespace sim::testing {

orders::Kind sample_kind(std::size_t tag, bool bare, std::uint64_t seed) {
  Filler f{seed, bare};
  orders::Kind kind;
  f.alternative(kind.v, tag, std::make_index_sequence<orders::kKinds>{});
  return kind;
}

}  // namespace sim::testing
