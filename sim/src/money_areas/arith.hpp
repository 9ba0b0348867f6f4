#pragma once
// Small helpers shared by the money areas' sources.
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace sim::money_areas {

// The smaller of two figures where a NaN on either side gives NaN, whatever the order.
inline double min_keep_nan(double a, double b) {
  if (std::isnan(a) || std::isnan(b)) return std::nan("");
  return a < b ? a : b;
}

// Coin sums wrap in two's complement rather than overflow, as the ledger's do.
inline std::int64_t add_wrapping(std::int64_t a, std::int64_t b) {
  return static_cast<std::int64_t>(static_cast<std::uint64_t>(a) + static_cast<std::uint64_t>(b));
}
inline std::int64_t sub_wrapping(std::int64_t a, std::int64_t b) {
  return static_cast<std::int64_t>(static_cast<std::uint64_t>(a) - static_cast<std::uint64_t>(b));
}

// A list that keeps its first N elements in place and spills beyond them, so that the
// usual short lists of one planning call allocate nothing.
template <class T, std::size_t N>
class InlineVec {
 public:
  std::size_t size() const { return n_; }
  T& operator[](std::size_t i) { return i < N ? head_[i] : tail_[i - N]; }
  const T& operator[](std::size_t i) const { return i < N ? head_[i] : tail_[i - N]; }
  void push_back(const T& x) {
    if (n_ < N)
      head_[n_] = x;
    else
      tail_.push_back(x);
    ++n_;
  }

 private:
  std::array<T, N> head_{};
  std::vector<T> tail_;
  std::size_t n_ = 0;
};

}  // namespace sim::money_areas
