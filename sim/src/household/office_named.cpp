#include "household/office_named.hpp"

namespace sim::household::office_named {

std::optional<KinRef> record_of(std::string_view) { return std::nullopt; }

}  // namespace sim::household::office_named
