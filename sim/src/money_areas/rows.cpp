#include "money_areas/rows.hpp"

#include <array>

#include "holders.hpp"

namespace sim::money_areas {

void fix_rows(const holders::HolderLayout& layout, holders::Holders& table) {
  const std::array<std::uint32_t, 5> state_owners{layout.treasury, layout.vault, layout.shop,
                                                  layout.changping, layout.shiyi};
  for (std::uint32_t a = 1; a <= layout.extra_areas; ++a) {
    std::uint32_t base = layout.area_base + 8 * (a - 1);
    if (base + 8 > table.size()) break;
    const ids::Area area{static_cast<std::uint8_t>(a)};
    auto set = [&](std::uint32_t row, ids::Area ar, std::uint32_t owner) {
      table.area[row] = ar;
      table.owner[row] = owner;
      table.record[row] = a;
    };
    set(base, area, layout.exchange);
    set(base + 1, area, base + 1);
    set(base + 2, ids::Area{0}, base + 1);
    for (std::uint32_t i = 0; i < state_owners.size(); ++i) set(base + 3 + i, area, state_owners[i]);
  }
}

}  // namespace sim::money_areas
