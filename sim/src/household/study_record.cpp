#include "household/study_record.hpp"

namespace sim::household::upbringing {

void record(const world::World&, state::State&, ids::HouseIx, std::string_view,
            const std::string&) {}

}  // namespace sim::household::upbringing
