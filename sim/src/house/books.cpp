#include "house/books.hpp"

namespace sim::house::books {

void record_key(House&, std::int32_t, std::size_t, std::int64_t, bool) {}
void record(House&, std::int32_t, ledger::Kind, std::int64_t, bool) {}

}  // namespace sim::house::books
