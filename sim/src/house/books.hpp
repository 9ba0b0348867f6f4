#pragma once
// A house's books: its ledger by book purpose and its trade books.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "ids.hpp"

namespace sim::ledger {
enum class Kind : std::uint8_t;
}

namespace sim::house {
struct House;
}

namespace sim::house::books {

struct RouteLine;

// The book purpose of payments moved between a house and what it has aboard.
inline constexpr std::size_t kTransfers = 29;

// The key of a book purpose, e.g. "statePay"; the 34 purposes keep a fixed order.
std::string_view purpose_key(std::size_t purpose);
// The purpose of that key, or none.
std::optional<std::size_t> purpose_named(std::string_view key);
// The purpose under which a payment of that kind is booked.
std::size_t purpose_of_kind(ledger::Kind kind);

// Books an amount under a purpose, in the month's and the day's columns.
void record_key(House& house, std::int32_t day, std::size_t purpose, std::int64_t amount,
                bool incoming);
// Books an amount under the purpose of its ledger kind.
void record(House& house, std::int32_t day, ledger::Kind kind, std::int64_t amount, bool incoming);
// Moves an amount booked under a kind to the purpose of that key.
void reclassify(House& house, std::int32_t day, ledger::Kind kind, std::string_view key,
                std::int64_t amount, bool incoming);
void sale(House& house, std::int32_t day, ids::Mkt market, std::int64_t amount);
void purchase(House& house, ids::Mkt market, std::int64_t amount);
void record_annual_sale(House& house, std::int32_t day, ids::Mkt market, std::int64_t amount);
// `convoy` is the convoy's position in the house's list.
void convoy_sale(House& house, std::size_t convoy, std::int64_t cash, std::int64_t basis);
void expense(House& house, std::size_t convoy, std::int64_t amount);
RouteLine& line(std::vector<RouteLine>& routes, const std::vector<ids::Mkt>& towns);
void shop_month(House& house, ids::Mkt market, std::int64_t sales, std::int64_t hands,
                std::int64_t unpaid);
void close_month(House& house);
// Whether the house has sold anything away from its seat.
bool sold_away(const House& house);

}  // namespace sim::house::books
