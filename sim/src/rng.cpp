#include "rng.hpp"

#include <algorithm>
#include <bit>
#include <cmath>

#include <fmt/format.h>

#include "core/num.hpp"

namespace sim::rng {

namespace {

constexpr std::uint32_t fmix32(std::uint32_t v) {
  v ^= v >> 16;
  v *= 0x85EBCA6Bu;
  v ^= v >> 13;
  v *= 0xC2B2AE35u;
  v ^= v >> 16;
  return v;
}

constexpr std::uint32_t fnv_unit(std::uint32_t h, std::uint32_t unit) {
  return (h ^ unit) * 0x01000193u;
}

}  // namespace

std::uint32_t fnv_utf16(std::string_view s) {
  std::uint32_t h = 0x811C9DC5u;
  const auto* p = reinterpret_cast<const unsigned char*>(s.data());
  std::size_t n = s.size(), i = 0;
  while (i < n) {
    std::uint32_t c = p[i];
    if (c < 0x80) {
      h = fnv_unit(h, c);
      ++i;
      continue;
    }
    // Sequence length and the range allowed for the second byte, which rules out
    // overlong forms, surrogates and code points above U+10FFFF.
    std::size_t len = 0;
    std::uint32_t cp = 0, lo = 0x80, hi = 0xBF;
    if (c >= 0xC2 && c <= 0xDF) {
      len = 2, cp = c & 0x1F;
    } else if (c >= 0xE0 && c <= 0xEF) {
      len = 3, cp = c & 0x0F;
      if (c == 0xE0) lo = 0xA0;
      if (c == 0xED) hi = 0x9F;
    } else if (c >= 0xF0 && c <= 0xF4) {
      len = 4, cp = c & 0x07;
      if (c == 0xF0) lo = 0x90;
      if (c == 0xF4) hi = 0x8F;
    }
    std::size_t k = 1;
    for (; k < len && i + k < n; ++k) {
      std::uint32_t d = p[i + k];
      if (d < lo || d > hi) break;
      cp = (cp << 6) | (d & 0x3F);
      lo = 0x80, hi = 0xBF;
    }
    if (len == 0 || k < len) {
      h = fnv_unit(h, 0xFFFD);
      i += k;
      continue;
    }
    if (cp > 0xFFFF) {
      cp -= 0x10000;
      h = fnv_unit(h, 0xD800 | (cp >> 10));
      h = fnv_unit(h, 0xDC00 | (cp & 0x3FF));
    } else {
      h = fnv_unit(h, cp);
    }
    i += len;
  }
  return h;
}

double key_draw(std::string_view text) {
  return static_cast<double>(fmix32(fnv_utf16(text))) / 4294967296.0;
}

namespace {

constexpr const char* kGameStreams[] = {"world",    "weather", "life",   "merchants",    "agency",
                                        "policies", "border",  "events", "history:purge"};

}  // namespace

Rng seed_stream(std::uint64_t seed, std::string_view key) {
  std::uint32_t x = fnv_utf16(key) ^ (static_cast<std::uint32_t>(seed) * 0x9E3779B1u);
  return Rng{fmix32(x + 1u * 0x9E3779B9u), fmix32(x + 2u * 0x9E3779B9u),
             fmix32(x + 3u * 0x9E3779B9u), fmix32(x + 4u * 0x9E3779B9u)};
}

double Rng::next() {
  std::uint32_t r = std::rotl(s1 * 5u, 7) * 9u;
  std::uint32_t t = s1 << 9;
  s2 ^= s0;
  s3 ^= s1;
  s1 ^= s2;
  s0 ^= s3;
  s2 ^= t;
  s3 = std::rotl(s3, 11);
  return static_cast<double>(r) * 0x1p-32;
}

std::int64_t Rng::int_in(std::int64_t a, std::int64_t b) {
  auto n = static_cast<std::int64_t>(static_cast<std::uint64_t>(b) - static_cast<std::uint64_t>(a) + 1u);
  double d = std::floor(static_cast<double>(n) * next());
  return static_cast<std::int64_t>(static_cast<std::uint64_t>(a) +
                                   static_cast<std::uint64_t>(sat_i64(d)));
}

Streams Streams::make(std::uint64_t seed) {
  Streams s;
  for (const char* name : kGameStreams) s.open(seed, name);
  return s;
}

std::uint32_t Streams::open(std::uint64_t seed, std::string_view name) {
  for (std::size_t i = 0; i < names.size(); ++i)
    if (names[i] == name) return static_cast<std::uint32_t>(i);
  names.emplace_back(name);
  rngs.push_back(seed_stream(seed, name));
  return static_cast<std::uint32_t>(names.size() - 1);
}

double Streams::draw(std::uint64_t seed, std::string_view name) {
  return rngs[open(seed, name)].next();
}

void Streams::reseed(std::uint64_t seed) {
  std::size_t n = std::min(names.size(), rngs.size());
  for (std::size_t i = 0; i < n; ++i) rngs[i] = seed_stream(seed, names[i]);
}

void Streams::save(save::Writer& w) const { visit(w); }

void Streams::load(save::Reader& r) {
  visit(r);
  if (!r.failed() && names.size() != rngs.size())
    r.fail(fmt::format("the named streams hold {} names but {} generators", names.size(),
                       rngs.size()));
}

}  // namespace sim::rng
