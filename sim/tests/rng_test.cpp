#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cstdint>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "hash.hpp"
#include "rng.hpp"
#include "save/codec.hpp"
#include "source_dir.hpp"

namespace t_rng {

using sim::rng::Rng;
using sim::rng::seed_stream;
using sim::rng::Streams;

std::vector<std::uint32_t> words(const Rng& r) { return {r.s0, r.s1, r.s2, r.s3}; }

std::string from_hex(const std::string& h) {
  if (h == "-") return {};
  std::string s;
  for (std::size_t i = 0; i + 1 < h.size(); i += 2)
    s.push_back(static_cast<char>(std::stoi(h.substr(i, 2), nullptr, 16)));
  return s;
}

template <class T>
T parse(const std::string& t, int base = 10) {
  T v{};
  auto [p, ec] = std::from_chars(t.data(), t.data() + t.size(), v, base);
  EXPECT_TRUE(ec == std::errc{} && p == t.data() + t.size()) << t;
  return v;
}

// The table comes from an independent script (tools/rngref.js): per (seed, key) the
// seeded words, five draws as double bit patterns, then int draws on the same stream.
TEST(Rng, MatchesReferenceTable) {
  std::ifstream in(sim::testing::source_dir() + "/sim/tests/data/rng_ref.txt");
  ASSERT_TRUE(in) << "missing reference table";
  std::string line;
  Rng r;
  std::string where;
  int blocks = 0, ints = 0;
  while (std::getline(in, line)) {
    std::istringstream ls(line);
    std::string tag;
    ls >> tag;
    if (tag == "seed") {
      std::string seed, kw, key;
      ls >> seed >> kw >> key;
      r = seed_stream(parse<std::uint64_t>(seed, 16), from_hex(key));
      where = line;
      ++blocks;
    } else if (tag == "words" || tag == "after") {
      std::uint32_t w[4];
      ls >> w[0] >> w[1] >> w[2] >> w[3];
      EXPECT_EQ(words(r), (std::vector<std::uint32_t>{w[0], w[1], w[2], w[3]})) << where << " " << tag;
    } else if (tag == "next") {
      std::string b;
      while (ls >> b)
        EXPECT_EQ(std::bit_cast<std::uint64_t>(r.next()), parse<std::uint64_t>(b, 16)) << where;
    } else if (tag == "int") {
      std::string a, b, want;
      ls >> a >> b >> want;
      EXPECT_EQ(r.int_in(parse<std::int64_t>(a), parse<std::int64_t>(b)), parse<std::int64_t>(want))
          << where << " " << line;
      ++ints;
    }
  }
  EXPECT_EQ(blocks, 128);
  EXPECT_EQ(ints, 128 * 9);
}

TEST(Rng, SeedingDependsOnKeyAndLowSeedBits) {
  EXPECT_EQ(seed_stream(7, "storms:1:2"), seed_stream(7, "storms:1:2"));
  EXPECT_EQ(seed_stream(7, "storms:1:2"), seed_stream(7 + (std::uint64_t{5} << 32), "storms:1:2"));
  Rng a = seed_stream(7, "storms:1:2"), b = seed_stream(7, "storms:1:3");
  for (std::uint32_t wa : words(a))
    for (std::uint32_t wb : words(b)) EXPECT_NE(wa, wb);
  EXPECT_NE(seed_stream(7, "x"), seed_stream(8, "x"));
}

// Keys are hashed as UTF-16 units: "a" folds the single unit 0x0061, an astral
// character its surrogate pair, and malformed UTF-8 never reads past the text.
TEST(Rng, KeyUnits) {
  std::uint32_t h = (0x811C9DC5u ^ 0x61u) * 0x01000193u;
  std::uint32_t x = h ^ (5u * 0x9E3779B1u);
  std::uint32_t v = x + 0x9E3779B9u;
  v ^= v >> 16;
  v *= 0x85EBCA6Bu;
  v ^= v >> 13;
  v *= 0xC2B2AE35u;
  v ^= v >> 16;
  EXPECT_EQ(seed_stream(5, "a").s0, v);

  EXPECT_NE(seed_stream(5, "\xF0\x9D\x84\x9E"), seed_stream(5, "\xEF\xBF\xBD"));
  // Malformed UTF-8 counts one U+FFFD per maximal ill-formed subsequence.
  const std::string fffd = "\xEF\xBF\xBD";
  struct Case {
    std::string bytes, same_as;
  } cases[] = {
      {"\xFF", fffd},
      {"\xE5\x88", fffd},                           // cut three-byte sequence
      {"\xE5\x88z", fffd + "z"},
      {"\xED\xA0\x80z", fffd + fffd + fffd + "z"},  // an encoded surrogate
      {"\xC0\xAF", fffd + fffd},                    // overlong
      {"\xF4\x90\x80\x80", fffd + fffd + fffd + fffd},  // above U+10FFFF
      {"\xF0\x9D\x84", fffd},
  };
  for (const auto& c : cases)
    EXPECT_EQ(seed_stream(5, c.bytes), seed_stream(5, c.same_as)) << "case " << (&c - cases);
}

TEST(Rng, NextStaysBelowOne) {
  // s1 = 0x831C71C7 makes rotl(s1 * 5, 7) * 9 wrap to 0xFFFFFFFF, the largest draw.
  Rng top{0, 0x831C71C7, 0, 0};
  std::uint32_t s1 = 0x831C71C7;
  ASSERT_EQ(std::rotl(s1 * 5u, 7) * 9u, 0xFFFFFFFFu);
  EXPECT_EQ(top.next(), 1.0 - 0x1p-32);
  Rng r = seed_stream(1, "grain");
  for (int i = 0; i < 100000; ++i) {
    double d = r.next();
    ASSERT_GE(d, 0.0);
    ASSERT_LT(d, 1.0);
    ASSERT_EQ(d * 0x1p32, static_cast<double>(static_cast<std::uint32_t>(d * 0x1p32)));
  }
}

TEST(Rng, IntCoversItsRange) {
  Rng r = seed_stream(3, "dice");
  std::set<std::int64_t> seen;
  for (int i = 0; i < 1000; ++i) {
    std::int64_t d = r.int_in(1, 6);
    ASSERT_GE(d, 1);
    ASSERT_LE(d, 6);
    seen.insert(d);
  }
  EXPECT_EQ(seen.size(), 6u);
  Rng before = r;
  EXPECT_EQ(r.int_in(-4, -4), -4);
  EXPECT_NE(r, before) << "a draw on a single value still takes a step";
}

TEST(Rng, StreamsOpenAndReseed) {
  Streams s = Streams::make(11);
  ASSERT_EQ(s.names.size(), 9u);
  ASSERT_EQ(s.rngs.size(), 9u);
  EXPECT_EQ(s.open(11, "world"), 0u);
  EXPECT_EQ(s.open(11, "history:purge"), 8u);
  EXPECT_EQ(s.names[3], "merchants");
  EXPECT_EQ(s.rngs[3], seed_stream(11, "merchants"));

  s.rngs[2].next();
  Streams before = s;
  EXPECT_EQ(s.open(99, "life"), 2u);
  EXPECT_EQ(s, before) << "opening a present stream draws nothing";

  EXPECT_EQ(s.open(99, "salt:farmers"), 9u);
  EXPECT_EQ(s.rngs[9], seed_stream(99, "salt:farmers"));
  EXPECT_EQ(s.open(11, "salt:farmers"), 9u);

  s.reseed(1234);
  ASSERT_EQ(s.names.size(), 10u);
  for (std::size_t i = 0; i < s.names.size(); ++i)
    EXPECT_EQ(s.rngs[i], seed_stream(1234, s.names[i])) << s.names[i];

  // A short generator list reseeds what it has and grows nothing.
  s.rngs.pop_back();
  s.reseed(5);
  EXPECT_EQ(s.rngs.size(), 9u);
  EXPECT_EQ(s.rngs[8], seed_stream(5, "history:purge"));
}

TEST(Rng, StreamsSaveAndRefuseMismatchedLists) {
  Streams s = Streams::make(2);
  s.rngs[0].next();
  auto bytes = sim::save::encode(s);
  // names first (count, then length-prefixed texts), then the generators as varint words.
  ASSERT_GE(bytes.size(), 7u);
  EXPECT_EQ(bytes[0], 9);
  EXPECT_EQ(bytes[1], 5);
  EXPECT_EQ(std::string(bytes.begin() + 2, bytes.begin() + 7), "world");
  auto back = sim::save::decode<Streams>(bytes);
  ASSERT_TRUE(back) << back.error().message;
  EXPECT_EQ(*back, s);

  Streams odd = s;
  odd.rngs.pop_back();
  auto bad = sim::save::decode<Streams>(sim::save::encode(odd));
  ASSERT_FALSE(bad);
  EXPECT_EQ(bad.error().message, "the named streams hold 9 names but 8 generators");
}

TEST(Rng, PersonSeed) {
  EXPECT_EQ(sim::hash::person_seed(77, "h3:2"), seed_stream(77, "person:h3:2"));
  EXPECT_NE(sim::hash::person_seed(77, "h3:2"), seed_stream(77, "h3:2"));
}

}  // namespace t_rng