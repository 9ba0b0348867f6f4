#include "js.hpp"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include <boost/json/object.hpp>

#include "core/num.hpp"

namespace sim::js {

std::int64_t round_wen(double x) {
  if (std::isfinite(x)) {
    // Through the fraction: floor(x + 0.5) would round 0.49999999999999994 up.
    const double m = std::fabs(x);
    const double f = std::floor(m);
    const double r = m - f >= 0.5 ? f + 1.0 : f;
    x = x < 0 ? -r : r;
  }
  return sat_i64(x);
}

namespace {

// The UTF-16 code units of a UTF-8 string, one at a time.
class Units {
 public:
  Units(std::string_view s, std::size_t at) : s_(s), i_(at) {}
  bool done() const { return low_ == 0 && i_ >= s_.size(); }

  std::uint16_t next() {
    if (low_ != 0) return std::exchange(low_, std::uint16_t{0});
    const char32_t c = decode();
    if (c < 0x10000) return static_cast<std::uint16_t>(c);
    low_ = static_cast<std::uint16_t>(0xDC00 + ((c - 0x10000) & 0x3FF));
    return static_cast<std::uint16_t>(0xD800 + ((c - 0x10000) >> 10));
  }

 private:
  unsigned byte(std::size_t k) const { return static_cast<unsigned char>(s_[k]); }
  bool cont(std::size_t k) const { return k < s_.size() && (byte(k) & 0xC0) == 0x80; }

  char32_t decode() {
    const unsigned b = byte(i_);
    if (b < 0x80) {
      i_ += 1;
      return b;
    }
    if (b >= 0xC2 && b <= 0xDF && cont(i_ + 1)) {
      char32_t c = ((b & 0x1F) << 6) | (byte(i_ + 1) & 0x3F);
      i_ += 2;
      return c;
    }
    if (b >= 0xE0 && b <= 0xEF && cont(i_ + 1) && cont(i_ + 2)) {
      char32_t c = ((b & 0x0F) << 12) | ((byte(i_ + 1) & 0x3F) << 6) | (byte(i_ + 2) & 0x3F);
      if (c >= 0x800 && (c < 0xD800 || c > 0xDFFF)) {
        i_ += 3;
        return c;
      }
    }
    if (b >= 0xF0 && b <= 0xF4 && cont(i_ + 1) && cont(i_ + 2) && cont(i_ + 3)) {
      char32_t c = ((b & 0x07) << 18) | ((byte(i_ + 1) & 0x3F) << 12) | ((byte(i_ + 2) & 0x3F) << 6) |
                   (byte(i_ + 3) & 0x3F);
      if (c >= 0x10000 && c <= 0x10FFFF) {
        i_ += 4;
        return c;
      }
    }
    i_ += 1;
    return 0xFFFD;
  }

  std::string_view s_;
  std::size_t i_;
  std::uint16_t low_ = 0;  // pending low surrogate; 0 when none
};

// The key's value when it is an array index: canonical decimal below 2^32 - 1.
std::optional<std::uint32_t> array_index(std::string_view key) {
  if (key.empty() || key.size() > 10 || (key.size() > 1 && key[0] == '0')) return std::nullopt;
  std::uint64_t v = 0;
  for (char ch : key) {
    if (ch < '0' || ch > '9') return std::nullopt;
    v = v * 10 + static_cast<std::uint64_t>(ch - '0');
  }
  if (v >= 0xFFFFFFFFu) return std::nullopt;
  return static_cast<std::uint32_t>(v);
}

}  // namespace

std::strong_ordering cmp_utf16(std::string_view a, std::string_view b) {
  // Equal bytes are equal units: start decoding at the code point holding the
  // first difference.
  std::size_t p = static_cast<std::size_t>(std::mismatch(a.begin(), a.end(), b.begin(), b.end()).first - a.begin());
  if (p == a.size() && p == b.size()) return std::strong_ordering::equal;
  const auto inside = [](std::string_view s, std::size_t k) {
    return k < s.size() && (static_cast<unsigned char>(s[k]) & 0xC0) == 0x80;
  };
  while (p > 0 && (inside(a, p) || inside(b, p))) --p;
  Units ua(a, p), ub(b, p);
  while (!ua.done() && !ub.done()) {
    const std::uint16_t x = ua.next();
    const std::uint16_t y = ub.next();
    if (x != y) return x <=> y;
  }
  return !ua.done() ? std::strong_ordering::greater : !ub.done() ? std::strong_ordering::less
                                                                 : std::strong_ordering::equal;
}

std::vector<const boost::json::key_value_pair*> js_keys(const boost::json::object& obj) {
  std::vector<std::pair<std::uint32_t, const boost::json::key_value_pair*>> index;
  index.reserve(4);
  std::vector<const boost::json::key_value_pair*> out;
  out.reserve(obj.size());
  for (const auto& kv : obj) {
    if (auto n = array_index(kv.key()))
      index.emplace_back(*n, &kv);
    else
      out.push_back(&kv);
  }
  // Index values are distinct, so a plain sort is stable here.
  std::sort(index.begin(), index.end(), [](const auto& l, const auto& r) { return l.first < r.first; });
  const auto others = static_cast<std::ptrdiff_t>(out.size());
  for (const auto& entry : index) out.push_back(entry.second);
  std::rotate(out.begin(), out.begin() + others, out.end());
  return out;
}

}  // namespace sim::js
