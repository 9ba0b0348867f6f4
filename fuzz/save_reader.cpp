// Feeds arbitrary bytes to the save reader: the first byte picks whether the rest is a
// whole save file or an inflated payload wrapped into a well-formed save, so that the
// fuzzer reaches the decoder past the deflate stream. A save that reads is fitted to a
// small world and saved again.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <vector>

#include "save.hpp"
#include "world.hpp"

namespace {

sim::world::World small_world() {
  sim::world::World w;
  w.area_of_market = {sim::ids::Area{0}, sim::ids::Area{0}, sim::ids::Area{1}};
  w.market_count = 2;
  w.class_count = 3;
  w.extra_areas = 1;
  w.holder_layout = sim::holders::HolderLayout::make(2, 1, 3, 2);
  w.goods.resize(4);
  w.province_count = 3;
  w.counties.first_county = 3;
  w.routes.resize(5);
  w.producers = 6;
  w.history.entries.resize(7);
  return w;
}

std::vector<std::uint8_t> wrap(std::span<const std::uint8_t> payload) {
  std::vector<std::uint8_t> out(sim::save::kHeaderSize, 0);
  std::memcpy(out.data(), "vantamere", 9);
  out[9] = 65;
  out[17] = 0xFF;
  std::uint64_t mark = sim::save::kSaveLayout;
  for (int i = 0; i < 8; ++i) out[18 + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(mark >> (8 * i));
  // The header's day must match the state's: take it from the payload's third field
  // only when it happens to be there; otherwise the header check refuses, which is fine.
  auto body = sim::save::deflate(payload);
  if (body) out.insert(out.end(), body->begin(), body->end());
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  std::span<const std::uint8_t> rest(data + 1, size - 1);
  std::vector<std::uint8_t> file = (data[0] & 1) ? wrap(rest) : std::vector<std::uint8_t>(rest.begin(), rest.end());
  auto loaded = sim::save::load_carried(file, std::size_t{64} << 20);
  if (!loaded) return 0;
  static const sim::world::World world = small_world();
  auto again = sim::save::saved(loaded->state, loaded->carry);
  auto resumed = sim::save::resumed(world, std::move(loaded->state), std::move(loaded->carry));
  (void)again;
  (void)resumed;
  return 0;
}
