#include "house/books.hpp"

#include "house/books_rec.hpp"

// The books are not kept yet: every booking does nothing.
namespace sim::house::books {

void record_key(House&, std::int32_t, std::size_t, std::int64_t, bool) {}
void record(House&, std::int32_t, ledger::Kind, std::int64_t, bool) {}
void reclassify(House&, std::int32_t, ledger::Kind, std::string_view, std::int64_t, bool) {}
void sale(House&, std::int32_t, ids::Mkt, std::int64_t) {}
void purchase(House&, ids::Mkt, std::int64_t) {}
void record_annual_sale(House&, std::int32_t, ids::Mkt, std::int64_t) {}
void convoy_sale(House&, std::size_t, std::int64_t, std::int64_t) {}
void expense(House&, std::size_t, std::int64_t) {}
RouteLine& line(std::vector<RouteLine>& routes, const std::vector<ids::Mkt>& towns) {
  routes.push_back(RouteLine{towns, 0, 0, 0});
  return routes.back();
}
void shop_month(House&, ids::Mkt, std::int64_t, std::int64_t, std::int64_t) {}
void close_month(House&) {}
bool sold_away(const House&) { return false; }

}  // namespace sim::house::books
