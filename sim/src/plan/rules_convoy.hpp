#pragma once
// Which convoy an order acts on.
#include <cstdint>
#include <optional>

namespace sim::orders {
struct Kind;
}

namespace sim::plan::rules {

// The convoy the order acts on: the one it names, for the kinds that act on a convoy
// (buying and selling by it, moving it, storing from it, trading its transport...); none
// for every other kind, and for a trade that names no convoy.
std::optional<std::uint32_t> convoy_of(const orders::Kind& kind);

}  // namespace sim::plan::rules
