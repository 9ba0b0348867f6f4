#pragma once
// The one source of chance: xoshiro128** generators seeded from (seed, key) and the
// named streams that the game state keeps and advances across days and saves.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "save/codec.hpp"

namespace sim::rng {

struct Rng {
  std::uint32_t s0 = 0;
  std::uint32_t s1 = 0;
  std::uint32_t s2 = 0;
  std::uint32_t s3 = 0;
  SIM_FIELDS(s0, s1, s2, s3)
  bool operator==(const Rng&) const = default;

  // One step; a double in [0, 1 - 2^-32] on a grain of 2^-32.
  double next();
  // One step; uniform over [a, b] for a <= b, to the grain of next().
  std::int64_t int_in(std::int64_t a, std::int64_t b);
};

// FNV-1a over the UTF-16 code units of a UTF-8 text. Malformed input hashes as a
// lossy decoder reads it: each maximal ill-formed subsequence counts as one U+FFFD.
std::uint32_t fnv_utf16(std::string_view text);

// A number in [0, 1) that follows from the text alone: its hash above through the
// MurmurHash3 finaliser, over 2^32. For qualities that must not depend on a stream.
double key_draw(std::string_view text);

// A fresh generator for a key; only the low 32 bits of the seed take part. The key is
// UTF-8 and is hashed over its UTF-16 code units.
Rng seed_stream(std::uint64_t seed, std::string_view key);

// The generators kept under names; a stream's position never changes once opened.
struct Streams {
  std::vector<std::string> names;
  std::vector<Rng> rngs;
  SIM_FIELDS(names, rngs)
  bool operator==(const Streams&) const = default;

  // The streams of a new game, "world" at 0 through "history:purge" at 8.
  static Streams make(std::uint64_t seed);
  // The position of the named stream, opened at the end when absent.
  std::uint32_t open(std::uint64_t seed, std::string_view name);
  // One draw from the named stream, opened first when absent.
  double draw(std::uint64_t seed, std::string_view name);
  // Every standing stream restarts from the seed and its own name.
  void reseed(std::uint64_t seed);

  void save(save::Writer& w) const;
  // A stream is a name and a generator at one position: a save whose two lists differ
  // in length would hand out positions with no generator, so it does not read.
  void load(save::Reader& r);
};

}  // namespace sim::rng
