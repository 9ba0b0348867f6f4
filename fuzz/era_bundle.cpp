// Feeds arbitrary bytes to the era bundle reader; an era that reads has its parts read
// too, as the world builder would.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "era.hpp"
#include "era/calendar.hpp"
#include "era/categories.hpp"
#include "era/court.hpp"
#include "era/grains.hpp"
#include "era/population.hpp"
#include "era/rent.hpp"
#include "era/sea_trade.hpp"
#include "era/twotax.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  auto era = sim::era::Era::from_bundle(std::string_view(reinterpret_cast<const char*>(data), size));
  if (!era) return 0;
  (void)era->part<sim::mint::CourtCfg>("court");
  (void)era->part<std::vector<sim::world::CategoryCfg>>("categories");
  (void)era->part<std::vector<sim::world::build::EraGrain>>("grains");
  (void)era->part_opt<sim::world::build::CropCalendar>("cropCalendar");
  (void)era->part_opt<std::vector<sim::world::build::AreaCfg>>("areas");
  (void)era->part_opt<sim::world::build::PopulationCfg>("population");
  (void)era->part_opt<sim::world::build::RentCfg>("rent");
  (void)era->part_opt<sim::world::build::SeaTradeCfg>("seaTrade");
  (void)era->part_opt<sim::world::twotax_due::TwoTaxCfg>("twoTax");
  (void)era->default_seat();
  return 0;
}
