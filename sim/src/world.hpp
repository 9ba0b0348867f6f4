#pragma once
// The world: the immutable model of the realm that every game stands on, built once
// from the era and the settings. Its members are listed in the order they are
// released; the base world fills the tables, then each module's step replaces its
// own member (see World::build_with).
#include <array>
#include <boost/json/object.hpp>
#include <boost/json/value.hpp>
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "border/access_rec.hpp"
#include "border/world_rec.hpp"
#include "caoyun/plan_rec.hpp"
#include "capacity/world_rec.hpp"
#include "changping/world_rec.hpp"
#include "connections/cfg_rec.hpp"
#include "core/result.hpp"
#include "counties/world_rec.hpp"
#include "court/plan_rec.hpp"
#include "ending/world_rec.hpp"
#include "era.hpp"
#include "events/defs_rec.hpp"
#include "fiscal/plan_rec.hpp"
#include "frontier/plan_rec.hpp"
#include "guilds/world_rec.hpp"
#include "history/plan_rec.hpp"
#include "holders.hpp"
#include "house_rent/world_rec.hpp"
#include "household/family_world_rec.hpp"
#include "household/world_rec.hpp"
#include "ids.hpp"
#include "lending/cfg_rec.hpp"
#include "mint/plan_rec.hpp"
#include "missions/data_rec.hpp"
#include "missions/dates_rec.hpp"
#include "movement/travel_rec.hpp"
#include "occasions/table_rec.hpp"
#include "offices/plan_rec.hpp"
#include "people/world_rec.hpp"
#include "policies/world_rec.hpp"
#include "polities/polity_rec.hpp"
#include "polities/qingtang_rec.hpp"
#include "population/world_rec.hpp"
#include "production/court_land_rec.hpp"
#include "ration/retainers_rec.hpp"
#include "salt/plan_rec.hpp"
#include "sea/storms_rec.hpp"
#include "settings.hpp"
#include "shangshui/world_rec.hpp"
#include "shiyi/world_rec.hpp"
#include "situations/data_rec.hpp"
#include "twotax/plan_rec.hpp"
#include "unlawful/plan_rec.hpp"
#include "world/dues.hpp"
#include "world/foreign.hpp"
#include "world/harvest.hpp"
#include "world/lookups.hpp"
#include "world/money.hpp"
#include "world/paths.hpp"
#include "world/regions.hpp"
#include "world/routes.hpp"
#include "world/sea.hpp"
#include "world/seasons.hpp"
#include "world/tables.hpp"

namespace sim::world {

// Text to index, ordered by the text's bytes; looked up by any text view.
using MarketIndex = std::map<std::string, ids::Mkt, std::less<>>;
using GoodIndex = std::map<std::string, ids::Good, std::less<>>;

// One row of the coin module's table of coin figures: a flag and six amounts.
struct CoinFigures {
  bool flag = false;
  std::array<double, 6> amounts{};
};

// What the opening takes from the markets for one port market.
struct PortCoin {
  double opening_coin = 0;   // wen
  std::uint16_t holder = 0;  // the holder row that receives it
};

struct World {
  settings::Settings settings;
  boost::json::object era;  // era.json with its parts merged
  boost::json::value names;
  std::vector<boost::json::value> events;
  era::Locale locale;
  std::map<std::string, boost::json::value> people_files;
  std::vector<ClassInfo> classes;
  std::vector<std::string> class_ids;
  std::vector<GoodInfo> goods;
  GoodIndex good_index;
  std::vector<ids::Good> grains;
  // Per good: its position among the era's grain rows.
  std::vector<std::optional<std::uint8_t>> good_grain;
  std::vector<double> curve_exponents;
  std::vector<Workshop> workshops;
  std::map<std::string, std::size_t, std::less<>> workshop_index;
  // Per market of the market table (provinces, then places abroad); `market_names`
  // goes on with the county markets.
  std::vector<std::string> market_ids;
  std::vector<std::string> market_names;
  MarketIndex market_index;
  std::vector<std::string> circuit_names;   // in order of first appearance
  std::vector<ids::Circuit> circuit_of;     // per province
  std::vector<ids::Circuit> circuit_order;  // every circuit, by name
  std::string abroad_term;
  std::vector<double> lon;
  std::vector<double> lat;
  std::vector<double> people;
  std::vector<double> counted_people;
  std::vector<double> households;
  std::vector<double> area_km2;
  std::vector<std::optional<era::Soldiers>> soldiers;
  std::vector<double> class_people;  // markets × classes
  std::vector<double> rations;       // markets × classes
  std::vector<bool> ration_set;
  std::vector<double> pay_grain;  // empty while no province has a pay grain
  std::vector<double> output;     // markets × goods
  std::vector<bool> makes;        // markets × goods
  std::vector<double> output_value;
  // `staple`, `market_kind`, `sea_ports` and `area_of_market` go on with the county
  // markets, each a copy of its province's entry.
  std::vector<ids::Good> staple;
  std::vector<std::vector<era::ProductRow>> products;
  std::vector<std::uint8_t> market_kind;  // 2 province, 1 abroad over the border, 0 abroad
  std::vector<bool> sea_ports;
  std::vector<ids::Area> area_of_market;
  std::optional<TwoTaxDues> two_tax_dues;
  std::optional<HarvestBlock> harvest;
  std::vector<bool> fixed_rent;
  std::vector<bool> landlord_food;
  std::vector<std::uint32_t> season_starts;
  std::vector<SeasonRow> seasons;
  std::vector<Route> routes;
  std::vector<std::uint32_t> route_link_starts;
  std::vector<Adj> route_links;
  std::vector<ForeignInfo> foreign;
  std::optional<SeaWorld> sea;
  // The market where the court sits; the era data name none yet.
  std::optional<ids::Mkt> capital;
  std::vector<std::string> area_ids;
  std::vector<Txt> area_names;
  std::vector<Category> categories;
  std::vector<double> category_table;
  regions::Regions regions;
  paths::Paths paths;
  paths::NewsTables news;
  offices::Plan offices;
  std::optional<mint::MintPlan> mint;
  court::Plan court;
  population::PeopleWorld population;
  capacity::CapacityWorld capacity;
  std::optional<guilds::GuildWorld> guilds;
  std::optional<salt::SaltPlan> salt;
  std::optional<unlawful::Plan> unlawful;
  std::optional<policies::PolicyWorld> policies;
  std::optional<twotax::Plan> two_tax;
  std::optional<fiscal::Plan> fiscal;
  std::optional<caoyun::Plan> tribute_grain;
  std::optional<frontier::Plan> frontier;
  ration::retainers::Plan retainers;
  lending::cfg::LendWorld lending;
  changping::ChangpingWorld granaries;
  shiyi::ShiyiWorld trade_bureau;
  std::optional<people::PeopleWorld> persons;
  std::optional<household::HouseholdWorld> household;
  std::optional<household::family::FamilyWorld> family;
  std::optional<border::BorderWorld> border;
  std::map<std::string, polities::Polity> polities;
  std::vector<border::access::Crossing> crossings;
  std::optional<polities::qingtang::Market> qingtang_market;
  events::defs::Defs event_defs;
  std::optional<occasions::table::Table> occasions;
  history::Plan history;
  std::vector<situations::data::Plan> situations;
  std::vector<missions::data::Plan> missions;
  std::vector<missions::dates::StartDate> start_dates;
  movement::TravelWorld travel;
  ending::EndingWorld ending;
  shangshui::TaxWorld commercial_tax;
  std::optional<house_rent::RentWorld> house_rent;
  std::vector<production::court_land::Taking> court_land;
  std::optional<connections::Cfg> connections;
  std::optional<sea::storms::Cfg> storms;
  std::vector<double> place_standing;
  counties::CountyWorld counties;
  std::vector<double> opening_wages;

  // ---- plain values ----
  Roles roles;
  std::int64_t start_year = 0;
  double people_total = 0;
  double registered_total = 0;
  // The counts that lay out the leading rows of the coin-holder table.
  std::uint64_t province_count = 0;
  std::uint64_t listed_markets = 0;  // provinces and the era's "foreign" list
  std::uint64_t market_count = 0;    // provinces and places abroad
  std::uint64_t county_count = 0;
  std::uint64_t class_count = 0;
  std::uint64_t all_markets = 0;
  std::uint64_t area_rows_from = 0;
  std::uint64_t extra_areas = 0;
  std::uint64_t holder_rows = 0;
  std::array<std::uint32_t, 7> fixed_rows{};
  std::uint32_t office_rows_from = 0;
  std::uint64_t office_count = 0;
  // Routes from here on are county roads or roads added after the build.
  std::uint64_t realm_route_count = 0;
  // The fixed rows of the coin-holder table, laid out from the counts above.
  holders::HolderLayout holder_layout;
  // What the state's opening reads of the coin and sea trade modules' world data:
  // no coin is taken until those modules set them.
  double vault_yearly = 0;
  std::optional<std::vector<CoinFigures>> coin_figures;
  double opening_coin_factor = 0;
  std::vector<PortCoin> port_coin;  // per market
  double exchange_fee_rate = 0;
  std::uint32_t day_slots = 0;
  std::uint64_t producers = 0;

  // The world with the default settings.
  static Result<World> build(const era::Era& era);
  // The world with these settings, which it keeps (rewritten first when NEUTRAL.people
  // is on). A failing step's message is returned unchanged.
  static Result<World> build_with(const era::Era& era, settings::Settings settings);

  // ---- lookups ----
  // The distinct classes of the roles, in the order of their first role.
  Result<std::vector<ids::Cls>> classes_of(std::span<const std::string_view> roles) const;
  Result<std::vector<ids::Cls>> classes_of(std::span<const std::string> roles) const;
  // The English wording of the glossary term "term.{key}", else the fallback.
  std::string term_en(std::string_view key, std::string_view fallback) const;
  // The era part of that name; none when it is absent or null.
  Result<std::optional<boost::json::value>> part_opt(std::string_view name) const;
  // The market's id: a county's own id for a county market.
  std::string_view place_id(ids::Mkt market) const;
  // The harvest seasons of a good at a market.
  std::optional<std::vector<SeasonRow>> seasons_of(std::size_t market, ids::Good good) const;

  // Adds a mountain road between two markets after the build, before any state exists,
  // and rebuilds the path tables and the travel part over it; its route on success. On
  // failure the world stays as it was.
  Result<ids::Edge> append_mountain_road(ids::Mkt a, ids::Mkt b, double km);

  // ---- what the state reads ----
  // Lays out `holder_layout` from the market, county, class and area counts.
  void lay_out_holders();
  std::size_t area_count() const { return extra_areas + 1; }
  std::size_t first_county() const { return counties.first_county; }
};

}  // namespace sim::world
