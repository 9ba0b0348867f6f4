#pragma once
// A house's books: its ledger by book purpose and its trade books.
#include <cstddef>
#include <cstdint>

namespace sim::ledger {
enum class Kind : std::uint8_t;
}

namespace sim::house {
struct House;
}

namespace sim::house::books {

// The book purpose of payments moved between a house and what it has aboard.
inline constexpr std::size_t kTransfers = 29;

// Books an amount under a purpose, in the month's and the day's columns. The books are
// not kept yet: nothing.
void record_key(House& house, std::int32_t day, std::size_t purpose, std::int64_t amount,
                bool incoming);
// Books an amount under the purpose of its ledger kind. The books are not kept yet:
// nothing.
void record(House& house, std::int32_t day, ledger::Kind kind, std::int64_t amount, bool incoming);

}  // namespace sim::house::books
