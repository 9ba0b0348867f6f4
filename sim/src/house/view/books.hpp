#pragma once
// The money parts of the house view: the ledger month by month, and the books of the
// last days with the trade lines by convoy, route and town.
#include <cstdint>
#include <span>

#include <boost/json/fwd.hpp>

namespace sim::house {
struct House;
}
namespace sim::house::books {
struct ConvoyLine;
}

namespace sim::house::view {

// One ledger column keyed by book purpose, in purpose order; zero amounts left out.
boost::json::value keyed_ts(std::span<const std::int64_t> column);

// {"sales", "cost", "expenses"}.
boost::json::value line_ts(std::int64_t sales, std::int64_t cost, std::int64_t expenses);

// [{"month", "income", "spending"}...], oldest first.
boost::json::value ledger_history_ts(const house::House& house);

// {"days", "convoys", "routes", "towns"}.
boost::json::value books_ts(const house::House& house);

}  // namespace sim::house::view
