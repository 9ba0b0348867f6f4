#pragma once
// Saturating conversions from floating point to integers: the only way a float
// becomes an integer in the core, so that NaN and out-of-range values never reach
// undefined behaviour.
#include <cmath>
#include <cstdint>
#include <limits>

namespace sim {

// NaN gives 0; values beyond the range give the nearest bound; others truncate toward zero.
template <class I>
constexpr I sat_cast(double x) {
  using L = std::numeric_limits<I>;
  if (x != x) return 0;
  // 2^63 and 2^64 are exact doubles; compare against the exclusive upper bound.
  constexpr double hi = static_cast<double>(L::max() / 2 + 1) * 2.0;  // max + 1
  constexpr double lo = static_cast<double>(L::min());
  if (x >= hi) return L::max();
  if (x < lo) return L::min();
  return static_cast<I>(x);
}

constexpr std::int64_t sat_i64(double x) { return sat_cast<std::int64_t>(x); }
constexpr std::int32_t sat_i32(double x) { return sat_cast<std::int32_t>(x); }
constexpr std::uint32_t sat_u32(double x) { return sat_cast<std::uint32_t>(x); }
constexpr std::uint64_t sat_u64(double x) { return sat_cast<std::uint64_t>(x); }

// NaN-aware minimum and maximum whose result never depends on argument order:
// a NaN argument is ignored unless both are NaN.
inline double fmin_nan(double a, double b) { return std::fmin(a, b); }
inline double fmax_nan(double a, double b) { return std::fmax(a, b); }

// An integer held to the 32-bit range.
constexpr std::int32_t clamp_i32(std::int64_t x) {
  constexpr std::int64_t lo = std::numeric_limits<std::int32_t>::min();
  constexpr std::int64_t hi = std::numeric_limits<std::int32_t>::max();
  return static_cast<std::int32_t>(x < lo ? lo : x > hi ? hi : x);
}

// Integer division rounding toward negative infinity (b must not be 0), and its remainder.
constexpr std::int64_t floor_div(std::int64_t a, std::int64_t b) {
  std::int64_t q = a / b;
  if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
  return q;
}
constexpr std::int64_t floor_mod(std::int64_t a, std::int64_t b) { return a - floor_div(a, b) * b; }

// A figure that may not be negative: below zero gives 0; NaN stays NaN for the caller to see.
constexpr double at_least_zero(double x) { return x < 0 ? 0.0 : x; }

}  // namespace sim
