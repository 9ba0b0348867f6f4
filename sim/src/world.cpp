#include "world.hpp"

#include <boost/json.hpp>

#include "border/access_rec.hpp"
#include "history/plan_rec.hpp"
#include "labour.hpp"
#include "people/place_trust.hpp"
#include "sea/law.hpp"
#include "world/build.hpp"

namespace sim::world {

Result<World> World::build(const era::Era& era) {
  return build_with(era, settings::Settings::defaults());
}

Result<World> World::build_with(const era::Era& era, settings::Settings settings) {
  settings::apply_neutral_people(settings);
  SIM_TRY(World w, build::build(era, settings));
  SIM_TRY(w.travel, movement::TravelWorld::build(w));
  SIM_CHECK(sea::law::check(w, w.travel));
  SIM_TRY(w.population, population::PeopleWorld::build(w, era.counties));
  SIM_TRY(std::optional<offices::Plan> offices, offices::Plan::from_world(w));
  if (offices) {
    w.office_count = offices->office_count();
    w.offices = std::move(*offices);
    w.office_rows_from = static_cast<std::uint32_t>(w.holder_rows);
    w.holder_rows += 2 * w.office_count + 2;
  }
  SIM_TRY(w.commercial_tax, shangshui::TaxWorld::build(w));
  SIM_TRY(w.place_standing, people::place_trust::standing(w, era.counties));
  SIM_TRY(w.court, court::Plan::from_world(w));
  SIM_TRY(w.capacity, capacity::CapacityWorld::build(w));
  SIM_TRY(w.guilds, guilds::GuildWorld::build(w));
  SIM_TRY(w.salt, salt::SaltPlan::build(w));
  SIM_TRY(w.policies, policies::PolicyWorld::build(w));
  SIM_TRY(w.two_tax, twotax::Plan::from_world(w, era.counties));
  SIM_TRY(w.fiscal, fiscal::Plan::from_world(w));
  SIM_TRY(w.tribute_grain, caoyun::Plan::from_world(w));
  SIM_TRY(w.frontier, frontier::Plan::from_world(w));
  SIM_TRY(w.retainers, ration::retainers::Plan::from_world(w));
  SIM_TRY(w.lending, lending::cfg::LendWorld::build(w));
  SIM_TRY(w.granaries, changping::ChangpingWorld::build(w));
  SIM_TRY(w.trade_bureau, shiyi::ShiyiWorld::build(w));
  SIM_TRY(w.persons, people::PeopleWorld::build(w));
  SIM_TRY(w.household, household::HouseholdWorld::build(w));
  SIM_TRY(w.family, household::family::FamilyWorld::build(w));
  SIM_TRY(w.border, border::BorderWorld::build(w));
  SIM_TRY(w.polities, polities::build(w));
  SIM_CHECK(border::access::build(w));
  w.realm_route_count = w.routes.size();
  SIM_TRY(w.event_defs, events::defs::Defs::parse(w.events, era));
  SIM_CHECK(occasions::table::build(w));
  SIM_TRY(w.history, history::Plan::build(w));
  SIM_TRY(w.situations, situations::data::build(w));
  SIM_TRY(w.start_dates, missions::dates::build(w));
  SIM_TRY(w.missions, missions::data::build(w));
  SIM_CHECK(offices::Plan::date_owners(w));
  SIM_TRY(w.ending, ending::EndingWorld::build(w));
  SIM_TRY(w.house_rent, house_rent::RentWorld::build(w));
  SIM_TRY(w.court_land, production::court_land::build(w, era.provinces));
  SIM_TRY(w.opening_wages, labour::opening_wages(w, era.wages));
  SIM_TRY(w.connections, connections::Cfg::build(w));
  SIM_TRY(w.storms, sea::storms::Cfg::build(w));
  SIM_TRY(w.unlawful, unlawful::Plan::build(w));
  counties::lay_roads(w);
  salt::add_county_destinations(w);
  return w;
}

Result<ids::Edge> World::append_mountain_road(ids::Mkt a, ids::Mkt b, double km) {
  SIM_TRY(paths::Network net,
          paths::with_mountain_road(settings.settings, routes, route_link_starts, route_links,
                                    paths, a, b, km));
  auto swap_network = [&] {
    std::swap(routes, net.routes);
    std::swap(route_link_starts, net.link_starts);
    std::swap(route_links, net.links);
    std::swap(paths, net.paths);
  };
  swap_network();
  auto rebuilt = movement::TravelWorld::build(*this);
  if (!rebuilt) {
    swap_network();
    return std::move(rebuilt).fail();
  }
  travel = std::move(*rebuilt);
  return net.roads.front();
}

void World::lay_out_holders() {
  holder_layout = holders::HolderLayout::make(
      static_cast<std::uint32_t>(market_count), static_cast<std::uint32_t>(county_count),
      static_cast<std::uint32_t>(class_count), static_cast<std::uint32_t>(area_count()));
}

}  // namespace sim::world
