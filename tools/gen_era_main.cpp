// gen-era <era folder> [<seed>]
// Writes a full-size synthetic era into the folder, as the era's files (gen_era.hpp).
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "gen_era.hpp"

#include "era.hpp"
#include "era/bundle.hpp"

int main(int argc, char** argv) {
  if (argc < 2 || argc > 3) {
    std::fprintf(stderr, "usage: gen-era <era folder> [<seed>]\n");
    return 2;
  }
  std::uint64_t seed = 1;
  if (argc == 3) {
    char* end = nullptr;
    seed = std::strtoull(argv[2], &end, 10);
    if (!end || *end) {
      std::fprintf(stderr, "gen-era: the seed is a whole number: %s\n", argv[2]);
      return 2;
    }
  }
  auto sum = gen_era::write_era(argv[1], seed);
  if (!sum) {
    std::fprintf(stderr, "gen-era: %s\n", sum.error().message.c_str());
    return 1;
  }
  // The folder must read as an era, or it is no use to anyone.
  auto bundle = sim::era::bundle_dir(argv[1]);
  if (!bundle) {
    std::fprintf(stderr, "gen-era: %s\n", bundle.error().message.c_str());
    return 1;
  }
  if (auto era = sim::era::Era::from_bundle(*bundle); !era) {
    std::fprintf(stderr, "gen-era: %s\n", era.error().message.c_str());
    return 1;
  }
  std::printf("%s: %zu files, %zu bytes (bundle %zu bytes); %zu provinces, %zu counties, %zu goods, %zu routes, %zu places abroad\n",
              argv[1], sum->files, sum->bytes, bundle->size(), sum->provinces, sum->counties, sum->goods, sum->routes,
              sum->foreign);
  return 0;
}
