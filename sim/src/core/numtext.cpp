#include "core/numtext.hpp"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>

#include "core/num.hpp"

namespace sim {
namespace {

// Shortest round-trip digits and decimal exponent: x = 0.d1d2...dn × 10^point.
struct Digits {
  bool negative = false;
  std::string digits;  // without leading zeros, at least one digit
  int point = 0;       // position of the decimal point relative to the digits
};

Digits shortest(double x) {
  Digits d;
  char buf[64];
  auto r = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::scientific);
  std::string s(buf, r.ptr);
  std::size_t i = 0;
  if (s[i] == '-') {
    d.negative = true;
    ++i;
  }
  std::size_t e = s.find('e');
  for (std::size_t k = i; k < e; ++k)
    if (s[k] != '.') d.digits.push_back(s[k]);
  int exp = std::atoi(s.c_str() + e + 1);
  while (d.digits.size() > 1 && d.digits.back() == '0') d.digits.pop_back();
  d.point = exp + 1;
  return d;
}

std::string plain(const Digits& d, bool dot_zero) {
  std::string out;
  if (d.negative) out.push_back('-');
  int n = static_cast<int>(d.digits.size());
  if (d.digits == "0") {
    out += dot_zero ? "0.0" : "0";
    return out;
  }
  if (d.point <= 0) {
    out += "0.";
    out.append(static_cast<std::size_t>(-d.point), '0');
    out += d.digits;
  } else if (d.point >= n) {
    out += d.digits;
    out.append(static_cast<std::size_t>(d.point - n), '0');
    if (dot_zero) out += ".0";
  } else {
    out.append(d.digits, 0, static_cast<std::size_t>(d.point));
    out.push_back('.');
    out.append(d.digits, static_cast<std::size_t>(d.point), std::string::npos);
  }
  return out;
}

}  // namespace

std::string json_float(double x) {
  if (!std::isfinite(x)) return "null";
  Digits d = shortest(x);
  if (d.digits == "0") return d.negative ? "-0.0" : "0.0";
  int n = static_cast<int>(d.digits.size());
  int k = d.point - n;  // x = digits × 10^k
  int kk = d.point;     // 10^(kk-1) <= |x| < 10^kk
  if ((0 <= k && kk <= 16) || (0 < kk && kk <= 16) || (-5 < kk && kk <= 0)) return plain(d, true);
  std::string out;
  if (d.negative) out.push_back('-');
  out.push_back(d.digits[0]);
  if (n > 1) {
    out.push_back('.');
    out.append(d.digits, 1, std::string::npos);
  }
  out.push_back('e');
  out += std::to_string(kk - 1);
  return out;
}

std::string msg_float(double x) {
  if (std::isnan(x)) return "NaN";
  if (std::isinf(x)) return x > 0 ? "inf" : "-inf";
  return plain(shortest(x), false);
}

std::string int_or_float(double x) {
  if (std::isfinite(x) && std::trunc(x) == x && std::fabs(x) < 1e21)
    return std::to_string(sat_i64(x));
  return msg_float(x);
}

}  // namespace sim
