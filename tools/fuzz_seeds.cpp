// Writes seed inputs for the save reader's fuzz harness into a directory: games on the
// sample era that ran 0, 40 and 400 days, each as a whole save file (first byte 0) and as
// its inflated payload for the harness to wrap (first byte 1).
// Usage: fuzz_seeds OUT_DIR [ERA_DIR]; the era defaults to the checkout's sample era.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <span>
#include <string>
#include <vector>

#include "day.hpp"
#include "day/carry.hpp"
#include "derived.hpp"
#include "era.hpp"
#include "era/bundle.hpp"
#include "save.hpp"
#include "state/open.hpp"
#include "world.hpp"
#include "../sim/tests/source_dir.hpp"

namespace {

int fail(const std::string& what) {
  std::fprintf(stderr, "fuzz_seeds: %s\n", what.c_str());
  return 1;
}

bool write(const std::filesystem::path& path, std::uint8_t kind,
           std::span<const std::uint8_t> bytes) {
  std::ofstream out(path, std::ios::binary);
  out.put(static_cast<char>(kind));
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return fail("usage: fuzz_seeds OUT_DIR [ERA_DIR]");
  const std::filesystem::path out_dir = argv[1];
  std::filesystem::path era_dir;
  if (argc > 2) {
    era_dir = argv[2];
  } else {
    era_dir = std::filesystem::path(sim::testing::source_dir()) / "eras" / "sample";
  }
  auto bundle = sim::era::bundle_dir(era_dir);
  if (!bundle) return fail(bundle.error().message);
  auto era = sim::era::Era::from_bundle(*bundle);
  if (!era) return fail(era.error().message);
  auto world = sim::world::World::build(*era);
  if (!world) return fail(world.error().message);
  auto state = sim::state::open_mission(*world, 1, {}, std::nullopt);
  if (!state) return fail(state.error().message);
  sim::derived::Derived derived = sim::derived::Derived::rebuild(*world, *state);
  derived.threads = 1;

  std::error_code ec;
  std::filesystem::create_directories(out_dir, ec);
  if (ec) return fail(out_dir.string() + ": " + ec.message());
  int day = 0;
  for (int until : {0, 40, 400}) {
    for (; day < until; ++day)
      for (int tick = 0; tick < 12; ++tick)
        if (auto r = sim::day::tick(*world, *state, derived); !r) return fail(r.error().message);
    auto bytes = sim::save::saved(*state, sim::day::carry::take(*state, derived));
    if (!bytes) return fail(bytes.error().message);
    auto payload =
        sim::save::inflate(std::span(*bytes).subspan(sim::save::kHeaderSize), sim::save::kInflateLimit);
    if (!payload) return fail(payload.error().message);
    const std::string name = "day" + std::to_string(until);
    if (!write(out_dir / (name + ".save"), 0, *bytes) ||
        !write(out_dir / (name + ".payload"), 1, *payload))
      return fail("cannot write into " + out_dir.string());
  }
  return 0;
}
