#pragma once
// An adaptive binary range coder for packed tables of small integers: a 32-bit range
// with byte-wise, carry-propagating output, probabilities from the mean of a fast and
// a slow 16-bit counter at 12-bit precision. Encoder and decoder stay in step only
// when both make exactly the same calls with the same pairs, models and contexts.
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "core/result.hpp"

namespace sim::save::code {

// Two estimates, on 0..65536, that the next bit is 0; they adapt at two speeds.
struct Pair {
  std::uint16_t fast = 0x8000;
  std::uint16_t slow = 0x8000;
  bool operator==(const Pair&) const = default;
};

class Encoder {
 public:
  void bit(Pair& p, bool b);
  // The low n bits (n <= 64) of the value as equiprobable bits, most significant first.
  void direct(std::uint64_t value, unsigned n);
  // Flushes; a stream of N renormalising shifts is N + 5 bytes long.
  std::vector<std::uint8_t> finish() &&;

 private:
  friend struct Sizes;
  void take(Pair& p, bool b);  // bit(), inlined into the size model
  void shift_low();
  void renormalise() {
    while (range_ < (1u << 24)) {
      range_ <<= 8;
      shift_low();
    }
  }

  std::vector<std::uint8_t> out_;
  std::uint64_t low_ = 0;  // bit 32 is a pending carry
  std::uint64_t cache_size_ = 1;
  std::uint32_t range_ = 0xFFFFFFFFu;
  std::uint8_t cache_ = 0;
};

class Decoder {
 public:
  // Fewer than five bytes cannot hold a stream.
  static Result<Decoder> make(std::span<const std::uint8_t> data);

  Result<bool> bit(Pair& p);
  Result<std::uint64_t> direct(unsigned n);
  // Bytes consumed so far; a stream read through has consumed all of its bytes.
  std::size_t pos() const { return pos_; }

 private:
  friend struct Sizes;
  explicit Decoder(std::span<const std::uint8_t> data);
  // The steps without a result each: a missing byte marks the decoder failed for good,
  // and the caller reports it once its value is complete.
  bool take(Pair& p);
  std::uint64_t take_direct(unsigned n);
  void renormalise();
  Unexpected failure() const;

  std::span<const std::uint8_t> data_;
  std::size_t pos_ = 5;
  std::uint32_t code_ = 0;
  std::uint32_t range_ = 0xFFFFFFFFu;
  bool failed_ = false;
};

// An adaptive model for unsigned integers below 2^63 under a number of contexts:
// the bit length through a per-context bit tree, the two bits below the leading one
// through pairs shared per bit length, and the rest as direct bits.
struct Sizes {
  std::vector<Pair> lengths;  // 64 per context; a context's tree uses its pairs 1..63
  std::vector<Pair> heads;    // 256, shared: 4L, 4L + 1 and 4L + 2 serve bit length L
  std::size_t contexts = 0;

  explicit Sizes(std::size_t context_count);

  // A context at or above the count, or a value of 2^63 or more, is the caller's
  // programming error and stops the process.
  void put(Encoder& e, std::size_t context, std::uint64_t value);
  Result<std::uint64_t> get(Decoder& d, std::size_t context);
};

}  // namespace sim::save::code
