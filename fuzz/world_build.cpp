// Feeds arbitrary bytes to the era bundle reader and builds a world from every era that
// reads, then opens a new game on every world that builds, as the run command does. A
// refused era or world is fine; a crash, a sanitizer report or a build that runs out of
// memory or time is a fault.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "era.hpp"
#include "state/open.hpp"
#include "world.hpp"

// An undefined-behaviour report stops the run with its stack, so that the fuzzer keeps the
// input as a crash even in a build that lets such checks recover.
extern "C" const char* __ubsan_default_options() { return "halt_on_error=1:print_stacktrace=1"; }

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  auto era = sim::era::Era::from_bundle(std::string_view(reinterpret_cast<const char*>(data), size));
  if (!era) return 0;
  // Worlds of more places build correctly but take seconds each, too slow to fuzz.
  if (era->provinces.size() + era->foreign.size() > 256) return 0;
  auto world = sim::world::World::build(*era);
  if (!world) return 0;
  auto state = sim::state::open_mission(*world, 1, {}, std::nullopt);
  (void)state;
  return 0;
}
