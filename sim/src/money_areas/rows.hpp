#pragma once
// The fixed rows of the money areas beyond the home area.
namespace sim::holders {
struct HolderLayout;
struct Holders;
}  // namespace sim::holders

namespace sim::money_areas {

// Gives each group of eight per-area rows its areas, owners and records: the exchange's
// purse, the area's office, the office's purse at home, and the purses of the treasury,
// vault, shop, changping and shiyi in the area.
void fix_rows(const holders::HolderLayout& layout, holders::Holders& table);

}  // namespace sim::money_areas
