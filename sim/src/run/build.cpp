// A flow book laid out over a world and the holder rows of a state.
#include <string>

#include "holders.hpp"
#include "run/accounts.hpp"
#include "state.hpp"
#include "world.hpp"

namespace sim::run::accounts {

Book Book::build(const world::World& world, const state::State& state, bool keep_journal) {
  Book b;
  b.household_kinds = world.class_ids;
  b.market_names = world.market_names;
  b.goods_count = world.goods.size();
  for (const auto& g : world.goods) b.grain_goods.push_back(g.grain ? 1 : 0);
  for (ids::Good g : world.staple) b.staple_grain.push_back(g.v);
  b.prices.reserve(b.market_names.size() * world.goods.size());
  for (std::size_t m = 0; m < b.market_names.size(); ++m)
    for (const auto& g : world.goods) b.prices.push_back(g.base_price);

  b.source_place = b.place("made", "coin");
  b.paper_source_place = b.place("made", "paper");
  b.sink_place = b.place("used", "retired");
  b.default_place = b.place("other", "");
  b.area_office_place = b.place("area office", "");
  b.pawn_office_place = b.place("pawn office", "");
  b.marked_trader_place = b.place("border traders", "");
  b.regional_place = b.place("regional", "");
  b.house_place = b.place("houses", "");
  b.fayun_place = b.place("fayun", "");

  const holders::HolderLayout& layout = world.holder_layout;
  b.first_class_holder = layout.class_base;
  b.holders_per_market = layout.classes;
  b.farm_class_offset = world.roles.producer;
  b.rent_holder_offset = world.roles.rentier;
  b.office_land_holder_offset = world.roles.official;
  b.farm_parts.assign(b.market_names.size(), std::nullopt);
  b.market_grain_rows.assign(b.market_names.size(), {});
  b.county_coin.assign(world.counties.counties.size(), 0);

  const holders::Holders& table = state.holders;
  const auto market_name = [&](std::size_t m) {
    return m < b.market_names.size() ? b.market_names[m] : std::string();
  };
  for (std::uint32_t h = 0; h < table.size(); ++h) {
    const holders::HolderKind kind = table.kind[h];
    std::uint32_t p = b.default_place;
    switch (kind) {
      case holders::HolderKind::Market: {
        const bool abroad = h < world.market_kind.size() && world.market_kind[h] != 2 &&
                            h < world.first_county();
        p = b.place(abroad ? "abroad" : "market", market_name(h));
        break;
      }
      case holders::HolderKind::Class: {
        const std::uint64_t offset = h - std::uint64_t{layout.class_base};
        const std::uint64_t per = layout.classes == 0 ? 1 : layout.classes;
        const std::uint64_t k = offset % per;
        const std::string kind_text =
            k < world.class_ids.size() ? world.class_ids[k] : std::string("class");
        p = b.place(kind_text, market_name(offset / per));
        break;
      }
      case holders::HolderKind::House:
        b.house_of_holder[h] = table.record[h];
        p = b.house_place;
        break;
      default: {
        // "treasury", "inner", "changping", ...: the state's rows count in its holding.
        std::string text = holders::name(kind);
        for (char& c : text)
          if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        p = b.place(text, "");
        break;
      }
    }
    b.holder_places.push_back(p);
    b.note(table, h);
  }
  if (keep_journal) b.journal.emplace();
  b.booking = 1;
  return b;
}

}  // namespace sim::run::accounts
