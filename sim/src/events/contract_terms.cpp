#include "events/contract_terms.hpp"

namespace sim::events {

std::optional<std::string_view> kind_of(const Contract&) { return std::nullopt; }

bool kept_as_sale(const Contract&) { return false; }

bool pledged(const Contract&) { return false; }

}  // namespace sim::events
