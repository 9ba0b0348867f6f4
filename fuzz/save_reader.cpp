// Feeds arbitrary bytes to the save reader: the first byte picks whether the rest is a
// whole save file or an inflated payload wrapped into a well-formed save, so that the
// fuzzer reaches the decoder past the deflate stream. A save that reads is saved again,
// fitted to the sample era's world and, when it resumes, run for a few days.
// The sample era is found as the tests find it.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <vector>

#include "day.hpp"
#include "derived.hpp"
#include "save.hpp"
#include "save/codec.hpp"
#include "world.hpp"
#include "../sim/tests/sample_world.hpp"

namespace {

constexpr int kDays = 2;

// A well-formed header around the payload, with the day its state holds (its third
// field, after the format and the seed) so that the header check lets it through.
std::vector<std::uint8_t> wrap(std::span<const std::uint8_t> payload) {
  sim::save::Reader r(payload);
  r.varint(32);
  r.varint(64);
  const auto day = static_cast<std::uint32_t>(r.zigzag(32));
  std::vector<std::uint8_t> out(sim::save::kHeaderSize, 0);
  std::memcpy(out.data(), "vantamere", 9);
  const std::uint64_t mark = sim::save::kSaveLayout;
  for (std::size_t i = 0; i < 4; ++i) {
    out[9 + i] = static_cast<std::uint8_t>(sim::save::kSaveFormat >> (8 * i));
    out[13 + i] = static_cast<std::uint8_t>(day >> (8 * i));
  }
  out[17] = 0xFF;
  for (std::size_t i = 0; i < 8; ++i) out[18 + i] = static_cast<std::uint8_t>(mark >> (8 * i));
  auto body = sim::save::deflate(payload);
  if (body) out.insert(out.end(), body->begin(), body->end());
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  sim::testing::sample_world();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  std::span<const std::uint8_t> rest(data + 1, size - 1);
  std::vector<std::uint8_t> file =
      (data[0] & 1) ? wrap(rest) : std::vector<std::uint8_t>(rest.begin(), rest.end());
  // A smaller cap than a game's keeps the decoded state within the fuzzer's memory limit.
  auto loaded = sim::save::load_carried(file, std::size_t{16} << 20);
  if (!loaded) return 0;
  auto again = sim::save::saved(loaded->state, loaded->carry);
  (void)again;
  const sim::world::World& world = sim::testing::sample_world();
  auto resumed = sim::save::resumed(world, std::move(loaded->state), std::move(loaded->carry));
  if (!resumed) return 0;
  resumed->derived.threads = 1;
  for (int tick = 0; tick < kDays * 12; ++tick)
    if (!sim::day::tick(world, resumed->state, resumed->derived)) break;
  return 0;
}
