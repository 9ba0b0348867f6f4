#include "people/loans_made.hpp"

namespace sim::people::loans {

std::vector<PersonLoan> made_by(const state::State&, ids::HouseIx) { return {}; }

std::vector<KinsmanHire> kinsman_hires(const state::State&, ids::HouseIx) { return {}; }

}  // namespace sim::people::loans
