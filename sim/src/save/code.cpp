#include "save/code.hpp"

#include <algorithm>
#include <bit>

namespace sim::save::code {

namespace {

constexpr std::uint32_t kTop = 1u << 24;

std::uint32_t bound(std::uint32_t range, const Pair& p) {
  std::uint32_t sum = std::max<std::uint32_t>(std::uint32_t{p.fast} + p.slow, 32u);
  return (range >> 12) * (sum >> 5);
}

void adapt(Pair& p, bool b) {
  if (b) {
    p.fast = static_cast<std::uint16_t>(p.fast - (p.fast >> 4));
    p.slow = static_cast<std::uint16_t>(p.slow - (p.slow >> 7));
  } else {
    p.fast = static_cast<std::uint16_t>(p.fast + ((0xFFFFu - p.fast) >> 4));
    p.slow = static_cast<std::uint16_t>(p.slow + ((0xFFFFu - p.slow) >> 7));
  }
}

Unexpected cut_short() { return err_text("a coded stream is cut short"); }

}  // namespace

inline void Encoder::take(Pair& p, bool b) {
  std::uint32_t bd = bound(range_, p);
  if (b) {
    low_ += bd;
    range_ -= bd;
  } else {
    range_ = bd;
  }
  adapt(p, b);
  renormalise();
}

void Encoder::bit(Pair& p, bool b) { take(p, b); }

void Encoder::direct(std::uint64_t value, unsigned n) {
  for (unsigned i = n; i-- > 0;) {
    range_ >>= 1;
    if ((value >> i) & 1u) low_ += range_;
    renormalise();
  }
}

void Encoder::shift_low() {
  if ((low_ >> 24) != 0xFF) {
    auto carry = static_cast<std::uint8_t>(low_ >> 32);
    out_.push_back(static_cast<std::uint8_t>(cache_ + carry));
    for (; cache_size_ > 1; --cache_size_) out_.push_back(static_cast<std::uint8_t>(0xFF + carry));
    cache_ = static_cast<std::uint8_t>(low_ >> 24);
    cache_size_ = 1;
  } else {
    ++cache_size_;
  }
  low_ = (low_ & 0x00FFFFFFu) << 8;
}

std::vector<std::uint8_t> Encoder::finish() && {
  for (int i = 0; i < 5; ++i) shift_low();
  return std::move(out_);
}

Decoder::Decoder(std::span<const std::uint8_t> data) : data_(data) {
  code_ = (std::uint32_t{data[1]} << 24) | (std::uint32_t{data[2]} << 16) |
          (std::uint32_t{data[3]} << 8) | data[4];
}

Result<Decoder> Decoder::make(std::span<const std::uint8_t> data) {
  if (data.size() < 5) return cut_short();
  return Decoder(data);
}

void Decoder::renormalise() {
  while (range_ < kTop) {
    if (pos_ >= data_.size()) {
      failed_ = true;
      range_ = 0xFFFFFFFFu;  // nothing read after this counts
      return;
    }
    range_ <<= 8;
    code_ = (code_ << 8) | data_[pos_++];
  }
}

Unexpected Decoder::failure() const { return cut_short(); }

inline bool Decoder::take(Pair& p) {
  std::uint32_t bd = bound(range_, p);
  bool b = code_ >= bd;
  if (b) {
    code_ -= bd;
    range_ -= bd;
  } else {
    range_ = bd;
  }
  adapt(p, b);
  if (range_ < kTop) renormalise();
  return b;
}

inline std::uint64_t Decoder::take_direct(unsigned n) {
  std::uint64_t v = 0;
  for (unsigned i = 0; i < n; ++i) {
    range_ >>= 1;
    bool b = code_ >= range_;
    if (b) code_ -= range_;
    if (range_ < kTop) renormalise();
    v = (v << 1) | (b ? 1u : 0u);
  }
  return v;
}

Result<bool> Decoder::bit(Pair& p) {
  bool b = take(p);
  if (failed_) return failure();
  return b;
}

Result<std::uint64_t> Decoder::direct(unsigned n) {
  std::uint64_t v = take_direct(n);
  if (failed_) return failure();
  return v;
}

Sizes::Sizes(std::size_t context_count)
    : lengths(context_count * 64, Pair{}), heads(256, Pair{}), contexts(context_count) {}

void Sizes::put(Encoder& e, std::size_t context, std::uint64_t value) {
  if (context >= contexts) fatal("a coded value's context is out of range");
  if (value >> 63) fatal("a coded value of 2^63 or more");
  auto len = static_cast<unsigned>(std::bit_width(value));
  Pair* tree = &lengths[context * 64];
  for (unsigned node = 1, i = 6; i-- > 0;) {
    bool b = (len >> i) & 1u;
    e.take(tree[node], b);
    node = 2 * node + (b ? 1u : 0u);
  }
  if (len < 2) return;
  bool b1 = (value >> (len - 2)) & 1u;
  e.take(heads[4 * len], b1);
  if (len == 2) return;
  bool b2 = (value >> (len - 3)) & 1u;
  e.take(heads[4 * len + 1 + (b1 ? 1u : 0u)], b2);
  e.direct(value, len - 3);
}

Result<std::uint64_t> Sizes::get(Decoder& d, std::size_t context) {
  if (context >= contexts) return err_text("a coded value's context is out of range");
  Pair* tree = &lengths[context * 64];
  unsigned node = 1;
  for (int i = 0; i < 6; ++i) node = 2 * node + (d.take(tree[node]) ? 1u : 0u);
  unsigned len = node - 64;
  std::uint64_t v = len;
  if (len >= 2) {
    bool b1 = d.take(heads[4 * len]);
    v = b1 ? 3u : 2u;
    if (len > 2) {
      bool b2 = d.take(heads[4 * len + 1 + (b1 ? 1u : 0u)]);
      std::uint64_t top = 4u + (b1 ? 2u : 0u) + (b2 ? 1u : 0u);
      v = (top << (len - 3)) | d.take_direct(len - 3);
    }
  }
  if (d.failed_) return d.failure();
  return v;
}

}  // namespace sim::save::code
