#pragma once
// The terms of an event contract that its record does not carry yet.
#include <optional>
#include <string_view>

namespace sim::events {
struct Contract;
}

namespace sim::world {
struct World;
}
namespace sim::state {
struct State;
}
namespace sim::derived {
struct Derived;
}

namespace sim::events {

// "hedi", "hemai", "chama" or "escort". Contracts carry no kind yet: none.
std::optional<std::string_view> kind_of(const Contract& contract);
// Whether the goods are kept as a sale. Not kept yet: false.
bool kept_as_sale(const Contract& contract);
// Whether a pledge stands on the contract. None are taken yet: false.
bool pledged(const Contract& contract);

}  // namespace sim::events
