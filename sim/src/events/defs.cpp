#include "events/defs_rec.hpp"

namespace sim::events::defs {

Result<Defs> Defs::parse(const std::vector<boost::json::value>& /*files*/,
                         const era::Era& /*era*/) {
  return Defs{};
}

std::optional<std::uint32_t> Defs::find(std::string_view) const { return std::nullopt; }

std::string Defs::id_of(std::uint32_t) const { return {}; }

}  // namespace sim::events::defs
