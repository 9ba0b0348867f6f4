#include "v8math.hpp"

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

// Ports of the classic fdlibm routines (cosine and sine with their kernels and
// argument reductions, log, exp, pow). Every constant is written as its two
// 32-bit words so that no decimal-to-binary conversion can move a bit, and the
// order of every operation is kept: the results are part of the save format.
// Where the engine departs from the classic text (exp(1), the last step of
// pow) we follow the engine; the reference tables under sim/tests/data hold it
// to that.

namespace sim::v8math {
namespace {

using i32 = std::int32_t;
using u32 = std::uint32_t;
using u64 = std::uint64_t;

constexpr double words(u32 high, u32 low) { return std::bit_cast<double>((u64{high} << 32) | low); }
constexpr i32 high_word(double x) { return static_cast<i32>(static_cast<u32>(std::bit_cast<u64>(x) >> 32)); }
constexpr u32 low_word(double x) { return static_cast<u32>(std::bit_cast<u64>(x)); }
constexpr double with_high(double x, i32 high) { return words(static_cast<u32>(high), low_word(x)); }
constexpr double with_low(double x, u32 low) { return words(static_cast<u32>(high_word(x)), low); }

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kTwo24 = words(0x41700000, 0);   // 2^24
constexpr double kTwoM24 = words(0x3E700000, 0);  // 2^-24
constexpr double kTwo54 = words(0x43500000, 0);
constexpr double kTwoM54 = words(0x3C900000, 0);
constexpr double kHuge = 1.0e300;
constexpr double kTiny = 1.0e-300;

// x * 2^n with one rounding, as fdlibm's scalbn.
double scalbn(double x, int n) {
  i32 hx = high_word(x);
  i32 k = (hx & 0x7ff00000) >> 20;
  if (k == 0) {
    if (((hx & 0x7fffffff) | static_cast<i32>(low_word(x))) == 0) return x;
    x *= kTwo54;
    hx = high_word(x);
    k = ((hx & 0x7ff00000) >> 20) - 54;
  }
  if (k == 0x7ff) return x + x;
  if (n > 50000 || k + n > 0x7fe) return kHuge * std::copysign(kHuge, x);
  if (n < -50000) return kTiny * std::copysign(kTiny, x);
  k += n;
  if (k > 0) return with_high(x, (hx & static_cast<i32>(0x800fffff)) | (k << 20));
  if (k <= -54) return kTiny * std::copysign(kTiny, x);
  k += 54;
  return with_high(x, (hx & static_cast<i32>(0x800fffff)) | (k << 20)) * kTwoM54;
}

// ---- trigonometric kernels on [-pi/4, pi/4], argument x + y with |y| tiny ----

constexpr double kC1 = words(0x3FA55555, 0x5555554C);
constexpr double kC2 = words(0xBF56C16C, 0x16C15177);
constexpr double kC3 = words(0x3EFA01A0, 0x19CB1590);
constexpr double kC4 = words(0xBE927E4F, 0x809C52AD);
constexpr double kC5 = words(0x3E21EE9E, 0xBDB4B1C4);
constexpr double kC6 = words(0xBDA8FAE9, 0xBE8838D4);

constexpr double kS1 = words(0xBFC55555, 0x55555549);
constexpr double kS2 = words(0x3F811111, 0x1110F8A6);
constexpr double kS3 = words(0xBF2A01A0, 0x19C161D5);
constexpr double kS4 = words(0x3EC71DE3, 0x57B1FE7D);
constexpr double kS5 = words(0xBE5AE5E6, 0x8A2B9CEB);
constexpr double kS6 = words(0x3DE5D93A, 0x5ACFD57C);

double kernel_cos(double x, double y) {
  i32 ix = high_word(x) & 0x7fffffff;
  if (ix < 0x3e400000) return 1.0;  // |x| < 2^-27
  double z = x * x;
  double r = z * (kC1 + z * (kC2 + z * (kC3 + z * (kC4 + z * (kC5 + z * kC6)))));
  if (ix < 0x3FD33333) return 1.0 - (0.5 * z - (z * r - x * y));  // |x| < 0.3
  // Subtract a representable quarter of x^2/2 first so that 1 - qx is exact.
  double qx = ix > 0x3fe90000 ? 0.28125 : words(static_cast<u32>(ix - 0x00200000), 0);
  double hz = 0.5 * z - qx;
  double a = 1.0 - qx;
  return a - (hz - (z * r - x * y));
}

double kernel_sin(double x, double y, bool y_used) {
  i32 ix = high_word(x) & 0x7fffffff;
  if (ix < 0x3e400000) return x;  // |x| < 2^-27
  double z = x * x;
  double v = z * x;
  double r = kS2 + z * (kS3 + z * (kS4 + z * (kS5 + z * kS6)));
  if (!y_used) return x + v * (kS1 + z * r);
  return x - ((z * (0.5 * y - v * r) - y) - v * kS1);
}

// ---- argument reduction ----

// 2/pi in 24-bit chunks.
constexpr i32 kTwoOverPi[] = {
    0xA2F983, 0x6E4E44, 0x1529FC, 0x2757D1, 0xF534DD, 0xC0DB62, 0x95993C, 0x439041, 0xFE5163,
    0xABDEBB, 0xC561B7, 0x246E3A, 0x424DD2, 0xE00649, 0x2EEA09, 0xD1921C, 0xFE1DEB, 0x1CB129,
    0xA73EE8, 0x8235F5, 0x2EBB44, 0x84E99C, 0x7026B4, 0x5F7E41, 0x3991D6, 0x398353, 0x39F49C,
    0x845F8B, 0xBDF928, 0x3B1FF8, 0x97FFDE, 0x05980F, 0xEF2F11, 0x8B5A0A, 0x6D1F6D, 0x367ECF,
    0x27CB09, 0xB74F46, 0x3F669E, 0x5FEA2D, 0x7527BA, 0xC7EBE5, 0xF17B3D, 0x0739F7, 0x8A5292,
    0xEA6BFB, 0x5FB11F, 0x8D5D08, 0x560330, 0x46FC7B, 0x6BABF0, 0xCFBC20, 0x9AF436, 0x1DA9E3,
    0x91615E, 0xE61B08, 0x659985, 0x5F14A0, 0x68408D, 0xFFD880, 0x4D7327, 0x310606, 0x1556CA,
    0x73A8C9, 0x60E27B, 0xC08C6B,
};

// pi/2 in 24-bit pieces.
constexpr double kPiO2[] = {
    words(0x3FF921FB, 0x40000000), words(0x3E74442D, 0x00000000), words(0x3CF84698, 0x80000000),
    words(0x3B78CC51, 0x60000000), words(0x39F01B83, 0x80000000), words(0x387A2520, 0x40000000),
    words(0x36E38222, 0x80000000), words(0x3569F31D, 0x00000000),
};

// Payne-Hanek: x[0..nx) are 24-bit chunks of the argument scaled by 2^-e0;
// writes the remainder of x * 2/pi as y[0] + y[1] (times pi/2) and returns
// the quotient mod 8. Starts with jk + 1 terms of 2/pi (the 64-bit setting:
// the engine's results depend on it) and brings in more when the remainder
// cancels.
int kernel_rem_pio2(const double* x, double* y, int e0, int nx) {
  constexpr int jk = 4;
  i32 iq[20] = {};
  double f[20] = {}, fq[20] = {}, q[20] = {};
  const int jp = jk;
  const int jx = nx - 1;
  int jv = (e0 - 3) / 24;
  if (jv < 0) jv = 0;
  int q0 = e0 - 24 * (jv + 1);

  int j = jv - jx;
  const int m = jx + jk;
  for (int i = 0; i <= m; i++, j++) f[i] = j < 0 ? 0.0 : static_cast<double>(kTwoOverPi[j]);

  for (int i = 0; i <= jk; i++) {
    double fw = 0.0;
    for (j = 0; j <= jx; j++) fw += x[j] * f[jx + i - j];
    q[i] = fw;
  }

  int jz = jk;
  double z = 0.0;
  int n = 0;
  int ih = 0;
  for (;;) {
    // Distill q[] into 24-bit integers, most significant last.
    int i = 0;
    z = q[jz];
    for (j = jz; j > 0; i++, j--) {
      double fw = static_cast<double>(static_cast<i32>(kTwoM24 * z));
      iq[i] = static_cast<i32>(z - kTwo24 * fw);
      z = q[j - 1] + fw;
    }

    z = scalbn(z, q0);
    z -= 8.0 * std::floor(z * 0.125);
    n = static_cast<i32>(z);
    z -= static_cast<double>(n);
    ih = 0;
    if (q0 > 0) {
      i = iq[jz - 1] >> (24 - q0);
      n += i;
      iq[jz - 1] -= i << (24 - q0);
      ih = iq[jz - 1] >> (23 - q0);
    } else if (q0 == 0) {
      ih = iq[jz - 1] >> 23;
    } else if (z >= 0.5) {
      ih = 2;
    }

    if (ih > 0) {  // fraction above one half: take 1 - fraction
      n += 1;
      int carry = 0;
      for (i = 0; i < jz; i++) {
        j = iq[i];
        if (carry == 0) {
          if (j != 0) {
            carry = 1;
            iq[i] = 0x1000000 - j;
          }
        } else {
          iq[i] = 0xffffff - j;
        }
      }
      if (q0 == 1)
        iq[jz - 1] &= 0x7fffff;
      else if (q0 == 2)
        iq[jz - 1] &= 0x3fffff;
      if (ih == 2) {
        z = 1.0 - z;
        if (carry != 0) z -= scalbn(1.0, q0);
      }
    }

    if (z != 0.0) break;
    j = 0;
    for (i = jz - 1; i >= jk; i--) j |= iq[i];
    if (j != 0) break;
    // Total cancellation so far: bring in more terms of 2/pi and start over.
    int k = 1;
    while (iq[jk - k] == 0) k++;
    for (i = jz + 1; i <= jz + k; i++) {
      f[jx + i] = static_cast<double>(kTwoOverPi[jv + i]);
      double fw = 0.0;
      for (j = 0; j <= jx; j++) fw += x[j] * f[jx + i - j];
      q[i] = fw;
    }
    jz += k;
  }

  if (z == 0.0) {
    jz -= 1;
    q0 -= 24;
    while (iq[jz] == 0) {
      jz--;
      q0 -= 24;
    }
  } else {
    z = scalbn(z, -q0);
    if (z >= kTwo24) {
      double fw = static_cast<double>(static_cast<i32>(kTwoM24 * z));
      iq[jz] = static_cast<i32>(z - kTwo24 * fw);
      jz += 1;
      q0 += 24;
      iq[jz] = static_cast<i32>(fw);
    } else {
      iq[jz] = static_cast<i32>(z);
    }
  }

  double fw = scalbn(1.0, q0);
  for (int i = jz; i >= 0; i--) {
    q[i] = fw * static_cast<double>(iq[i]);
    fw *= kTwoM24;
  }

  for (int i = jz; i >= 0; i--) {
    fw = 0.0;
    for (int k = 0; k <= jp && k <= jz - i; k++) fw += kPiO2[k] * q[i + k];
    fq[jz - i] = fw;
  }

  fw = 0.0;
  for (int i = jz; i >= 0; i--) fw += fq[i];
  y[0] = ih == 0 ? fw : -fw;
  fw = fq[0] - fw;
  for (int i = 1; i <= jz; i++) fw += fq[i];
  y[1] = ih == 0 ? fw : -fw;
  return n & 7;
}

constexpr double kInvPio2 = words(0x3FE45F30, 0x6DC9C883);
constexpr double kPio2_1 = words(0x3FF921FB, 0x54400000);   // first 33 bits of pi/2
constexpr double kPio2_1t = words(0x3DD0B461, 0x1A626331);  // pi/2 - kPio2_1
constexpr double kPio2_2 = words(0x3DD0B461, 0x1A600000);   // next 33 bits
constexpr double kPio2_2t = words(0x3BA3198A, 0x2E037073);
constexpr double kPio2_3 = words(0x3BA3198A, 0x2E000000);   // next 33 bits
constexpr double kPio2_3t = words(0x397B839A, 0x252049C1);

// High words of n * pi/2 for n = 1..32: where these match, cancellation is possible.
constexpr i32 kNPio2Hw[] = {
    0x3FF921FB, 0x400921FB, 0x4012D97C, 0x401921FB, 0x401F6A7A, 0x4022D97C, 0x4025FDBB, 0x402921FB,
    0x402C463A, 0x402F6A7A, 0x4031475C, 0x4032D97C, 0x40346B9C, 0x4035FDBB, 0x40378FDB, 0x403921FB,
    0x403AB41B, 0x403C463A, 0x403DD85A, 0x403F6A7A, 0x40407E4C, 0x4041475C, 0x4042106C, 0x4042D97C,
    0x4043A28C, 0x40446B9C, 0x404534AC, 0x4045FDBB, 0x4046C6CB, 0x40478FDB, 0x404858EB, 0x404921FB,
};

// Splits |x| (finite, above pi/4) into 24-bit chunks for the large reduction.
int rem_pio2_large(double x, double* y) {
  const i32 hx = high_word(x);
  const i32 ix = hx & 0x7fffffff;
  const int e0 = (ix >> 20) - 1046;  // exponent of x minus 23
  double z = words(static_cast<u32>(ix - (e0 << 20)), low_word(x));
  double tx[3];
  for (int i = 0; i < 2; i++) {
    tx[i] = static_cast<double>(static_cast<i32>(z));
    z = (z - tx[i]) * kTwo24;
  }
  tx[2] = z;
  int nx = 3;
  while (tx[nx - 1] == 0.0) nx--;
  int n = kernel_rem_pio2(tx, y, e0, nx);
  if (hx < 0) {
    y[0] = -y[0];
    y[1] = -y[1];
    return -n;
  }
  return n;
}

// x = n * pi/2 + y[0] + y[1] with |y| <= ~pi/4, for finite x above pi/4.
int rem_pio2(double x, double* y) {
  const i32 hx = high_word(x);
  const i32 ix = hx & 0x7fffffff;
  if (ix < 0x4002d97c) {  // |x| < 3pi/4: n = +-1
    if (hx > 0) {
      double z = x - kPio2_1;
      if (ix != 0x3ff921fb) {
        y[0] = z - kPio2_1t;
        y[1] = (z - y[0]) - kPio2_1t;
      } else {  // near pi/2: 33 + 33 + 53 bits of pi
        z -= kPio2_2;
        y[0] = z - kPio2_2t;
        y[1] = (z - y[0]) - kPio2_2t;
      }
      return 1;
    }
    double z = x + kPio2_1;
    if (ix != 0x3ff921fb) {
      y[0] = z + kPio2_1t;
      y[1] = (z - y[0]) + kPio2_1t;
    } else {
      z += kPio2_2;
      y[0] = z + kPio2_2t;
      y[1] = (z - y[0]) + kPio2_2t;
    }
    return -1;
  }
  if (ix > 0x413921fb) return rem_pio2_large(x, y);

  double t = std::fabs(x);
  const i32 n = static_cast<i32>(t * kInvPio2 + 0.5);
  const double fn = static_cast<double>(n);
  double r = t - fn * kPio2_1;
  double w = fn * kPio2_1t;  // first round: 85 bits
  if (n < 32 && ix != kNPio2Hw[n - 1]) {
    y[0] = r - w;
  } else {
    const i32 j = ix >> 20;
    y[0] = r - w;
    i32 i = j - ((high_word(y[0]) >> 20) & 0x7ff);
    if (i > 16) {  // second round: 118 bits
      t = r;
      w = fn * kPio2_2;
      r = t - w;
      w = fn * kPio2_2t - ((t - r) - w);
      y[0] = r - w;
      i = j - ((high_word(y[0]) >> 20) & 0x7ff);
      if (i > 49) {  // third round: 151 bits, enough for every double
        t = r;
        w = fn * kPio2_3;
        r = t - w;
        w = fn * kPio2_3t - ((t - r) - w);
        y[0] = r - w;
      }
    }
  }
  y[1] = (r - y[0]) - w;
  if (hx < 0) {
    y[0] = -y[0];
    y[1] = -y[1];
    return -n;
  }
  return n;
}

}  // namespace

double cos(double x) {
  const i32 ix = high_word(x) & 0x7fffffff;
  if (ix <= 0x3fe921fb) return kernel_cos(x, 0.0);
  if (ix >= 0x7ff00000) return kNaN;
  // Huge arguments too take these kernels after the Payne-Hanek reduction:
  // the engine does, and other libraries' kernels differ in the last bit.
  double y[2];
  switch (rem_pio2(x, y) & 3) {
    case 0: return kernel_cos(y[0], y[1]);
    case 1: return -kernel_sin(y[0], y[1], true);
    case 2: return -kernel_cos(y[0], y[1]);
    default: return kernel_sin(y[0], y[1], true);
  }
}

double sin(double x) {
  const i32 ix = high_word(x) & 0x7fffffff;
  if (ix <= 0x3fe921fb) return kernel_sin(x, 0.0, false);
  if (ix >= 0x7ff00000) return kNaN;
  double y[2];
  switch (rem_pio2(x, y) & 3) {
    case 0: return kernel_sin(y[0], y[1], true);
    case 1: return kernel_cos(y[0], y[1]);
    case 2: return -kernel_sin(y[0], y[1], true);
    default: return -kernel_cos(y[0], y[1]);
  }
}

// ---- logarithm ----

namespace {
constexpr double kLn2Hi = words(0x3FE62E42, 0xFEE00000);
constexpr double kLn2Lo = words(0x3DEA39EF, 0x35793C76);
constexpr double kLg1 = words(0x3FE55555, 0x55555593);
constexpr double kLg2 = words(0x3FD99999, 0x9997FA04);
constexpr double kLg3 = words(0x3FD24924, 0x94229359);
constexpr double kLg4 = words(0x3FCC71C5, 0x1D8E78AF);
constexpr double kLg5 = words(0x3FC74664, 0x96CB03DE);
constexpr double kLg6 = words(0x3FC39A09, 0xD078C69F);
constexpr double kLg7 = words(0x3FC2F112, 0xDF3E5244);
}  // namespace

double log(double x) {
  i32 hx = high_word(x);
  const u32 lx = low_word(x);
  i32 k = 0;
  if (hx < 0x00100000) {  // below the smallest normal, or negative
    if (((hx & 0x7fffffff) | static_cast<i32>(lx)) == 0) return -std::numeric_limits<double>::infinity();
    if (hx < 0) return kNaN;
    k -= 54;
    x *= kTwo54;
    hx = high_word(x);
  }
  if (hx >= 0x7ff00000) return x + x;
  k += (hx >> 20) - 1023;
  hx &= 0x000fffff;
  i32 i = (hx + 0x95f64) & 0x100000;
  x = with_high(x, hx | (i ^ 0x3ff00000));  // mantissa in [sqrt(2)/2, sqrt(2))
  k += i >> 20;
  const double f = x - 1.0;
  const double dk = static_cast<double>(k);
  if ((0x000fffff & (2 + hx)) < 3) {  // |f| < 2^-20
    if (f == 0.0) return k == 0 ? 0.0 : dk * kLn2Hi + dk * kLn2Lo;
    const double r = f * f * (0.5 - 0.33333333333333333 * f);
    if (k == 0) return f - r;
    return dk * kLn2Hi - ((r - dk * kLn2Lo) - f);
  }
  const double s = f / (2.0 + f);
  const double z = s * s;
  i = hx - 0x6147a;
  const double w = z * z;
  const i32 j = 0x6b851 - hx;
  const double t1 = w * (kLg2 + w * (kLg4 + w * kLg6));
  const double t2 = z * (kLg1 + w * (kLg3 + w * (kLg5 + w * kLg7)));
  i |= j;
  const double r = t2 + t1;
  if (i > 0) {
    const double hfsq = 0.5 * f * f;
    if (k == 0) return f - (hfsq - s * (hfsq + r));
    return dk * kLn2Hi - ((hfsq - (s * (hfsq + r) + dk * kLn2Lo)) - f);
  }
  if (k == 0) return f - s * (f - r);
  return dk * kLn2Hi - ((s * (f - r) - dk * kLn2Lo) - f);
}

// ---- exponential ----

namespace {
constexpr double kOThreshold = words(0x40862E42, 0xFEFA39EF);
constexpr double kUThreshold = words(0xC0874910, 0xD52D3051);
constexpr double kTwoM1000 = words(0x01700000, 0);
constexpr double kE = words(0x4005BF0A, 0x8B145769);
constexpr double kInvLn2 = words(0x3FF71547, 0x652B82FE);
constexpr double kP1 = words(0x3FC55555, 0x5555553E);
constexpr double kP2 = words(0xBF66C16C, 0x16BEBD93);
constexpr double kP3 = words(0x3F11566A, 0xAF25DE2C);
constexpr double kP4 = words(0xBEBBBD41, 0xC5D26BF1);
constexpr double kP5 = words(0x3E663769, 0x72BEA4D0);
}  // namespace

double exp(double x) {
  i32 hx = high_word(x);
  const bool neg = hx < 0;
  hx &= 0x7fffffff;

  if (hx >= 0x40862E42) {  // |x| >= 709.78...
    if (hx >= 0x7ff00000) {
      if (((hx & 0xfffff) | static_cast<i32>(low_word(x))) != 0) return x + x;
      return neg ? 0.0 : x;
    }
    if (x > kOThreshold) return std::numeric_limits<double>::infinity();
    if (x < kUThreshold) return 0.0;
  }

  double hi = 0.0;
  double lo = 0.0;
  i32 k = 0;
  if (hx > 0x3fd62e42) {  // |x| > ln2 / 2
    if (hx < 0x3FF0A2B2) {  // and |x| < 3 ln2 / 2
      // The engine returns e itself here; the reduction below is one ulp off.
      if (x == 1.0) return kE;
      hi = neg ? x + kLn2Hi : x - kLn2Hi;
      lo = neg ? -kLn2Lo : kLn2Lo;
      k = neg ? -1 : 1;
    } else {
      k = static_cast<i32>(kInvLn2 * x + (neg ? -0.5 : 0.5));
      const double t = static_cast<double>(k);
      hi = x - t * kLn2Hi;  // exact
      lo = t * kLn2Lo;
    }
    x = hi - lo;
  } else if (hx < 0x3e300000) {  // |x| < 2^-28
    return 1.0 + x;
  }

  const double t = x * x;
  const double c = x - t * (kP1 + t * (kP2 + t * (kP3 + t * (kP4 + t * kP5))));
  if (k == 0) return 1.0 - ((x * c) / (c - 2.0) - x);
  const double y = 1.0 - ((lo - (x * c) / (2.0 - c)) - hi);
  if (k >= -1021) return with_high(y, high_word(y) + (k << 20));
  return with_high(y, high_word(y) + ((k + 1000) << 20)) * kTwoM1000;
}

// ---- power ----

namespace {
constexpr double kBp[] = {1.0, 1.5};
constexpr double kDpH[] = {0.0, words(0x3FE2B803, 0x40000000)};  // log2(1.5) high
constexpr double kDpL[] = {0.0, words(0x3E4CFDEB, 0x43CFD006)};  // and low part
constexpr double kTwo53 = words(0x43400000, 0);
constexpr double kL1 = words(0x3FE33333, 0x33333303);
constexpr double kL2 = words(0x3FDB6DB6, 0xDB6FABFF);
constexpr double kL3 = words(0x3FD55555, 0x518F264D);
constexpr double kL4 = words(0x3FD17460, 0xA91D4101);
constexpr double kL5 = words(0x3FCD864A, 0x93C9DB65);
constexpr double kL6 = words(0x3FCA7E28, 0x4A454EEF);
constexpr double kLn2 = words(0x3FE62E42, 0xFEFA39EF);
constexpr double kLg2H = words(0x3FE62E43, 0x00000000);
constexpr double kLg2L = words(0xBE205C61, 0x0CA86C39);
constexpr double kOvt = words(0x3C971547, 0x652B82FE);  // -(1024 - log2(max + half ulp))
constexpr double kCp = words(0x3FEEC709, 0xDC3A03FD);   // 2 / (3 ln2)
constexpr double kCpH = words(0x3FEEC709, 0xE0000000);
constexpr double kCpL = words(0xBE3E2FE0, 0x145B01F5);
constexpr double kIvLn2 = words(0x3FF71547, 0x652B82FE);
constexpr double kIvLn2H = words(0x3FF71547, 0x60000000);
constexpr double kIvLn2L = words(0x3E54AE0B, 0xF85DDF44);
}  // namespace

double pow(double x, double y) {
  i32 hx = high_word(x);
  const u32 lx = low_word(x);
  const i32 hy = high_word(y);
  const u32 ly = low_word(y);
  i32 ix = hx & 0x7fffffff;
  const i32 iy = hy & 0x7fffffff;

  if ((iy | static_cast<i32>(ly)) == 0) return 1.0;
  if (ix > 0x7ff00000 || (ix == 0x7ff00000 && lx != 0) || iy > 0x7ff00000 ||
      (iy == 0x7ff00000 && ly != 0))
    return kNaN;

  // For negative x: 0 when y is not an integer, 1 when odd, 2 when even.
  int yisint = 0;
  if (hx < 0) {
    if (iy >= 0x43400000) {
      yisint = 2;
    } else if (iy >= 0x3ff00000) {
      const i32 k = (iy >> 20) - 0x3ff;
      if (k > 20) {
        const u32 j = ly >> (52 - k);
        if ((j << (52 - k)) == ly) yisint = 2 - static_cast<int>(j & 1);
      } else if (ly == 0) {
        const i32 j = iy >> (20 - k);
        if ((j << (20 - k)) == iy) yisint = 2 - (j & 1);
      }
    }
  }

  if (ly == 0) {
    if (iy == 0x7ff00000) {  // y = +-inf
      if (((ix - 0x3ff00000) | static_cast<i32>(lx)) == 0) return kNaN;  // (+-1) ** +-inf
      if (ix >= 0x3ff00000) return hy >= 0 ? y : 0.0;
      return hy < 0 ? -y : 0.0;
    }
    if (iy == 0x3ff00000) return hy < 0 ? 1.0 / x : x;
    if (hy == 0x40000000) return x * x;
    if (hy == 0x3fe00000 && hx >= 0) return std::sqrt(x);
  }

  double ax = std::fabs(x);
  if (lx == 0 && (ix == 0x7ff00000 || ix == 0 || ix == 0x3ff00000)) {  // +-0, +-inf, +-1
    double z = ax;
    if (hy < 0) z = 1.0 / z;
    if (hx < 0) {
      if (((ix - 0x3ff00000) | yisint) == 0)
        z = kNaN;  // (-1) ** non-integer
      else if (yisint == 1)
        z = -z;
    }
    return z;
  }

  if (hx < 0 && yisint == 0) return kNaN;  // negative ** non-integer
  const double s = (hx < 0 && yisint == 1) ? -1.0 : 1.0;

  double t1 = 0.0;
  double t2 = 0.0;
  if (iy > 0x41e00000) {  // |y| > 2^31
    if (iy > 0x43f00000) {  // |y| > 2^64: must overflow or underflow
      if (ix <= 0x3fefffff) return hy < 0 ? kHuge * kHuge : kTiny * kTiny;
      if (ix >= 0x3ff00000) return hy > 0 ? kHuge * kHuge : kTiny * kTiny;
    }
    if (ix < 0x3fefffff) return hy < 0 ? s * kHuge * kHuge : s * kTiny * kTiny;
    if (ix > 0x3ff00000) return hy > 0 ? s * kHuge * kHuge : s * kTiny * kTiny;
    // |1 - x| <= 2^-20: log(x) by its series.
    const double t = ax - 1.0;
    const double w = (t * t) * (0.5 - t * (0.3333333333333333333333 - t * 0.25));
    const double u = kIvLn2H * t;
    const double v = t * kIvLn2L - w * kIvLn2;
    t1 = with_low(u + v, 0);
    t2 = v - (t1 - u);
  } else {
    i32 n = 0;
    if (ix < 0x00100000) {  // subnormal x
      ax *= kTwo53;
      n -= 53;
      ix = high_word(ax);
    }
    n += (ix >> 20) - 0x3ff;
    const i32 j = ix & 0x000fffff;
    int k = 0;
    ix = j | 0x3ff00000;
    if (j <= 0x3988E) {  // |x| < sqrt(3/2)
      k = 0;
    } else if (j < 0xBB67A) {  // |x| < sqrt(3)
      k = 1;
    } else {
      k = 0;
      n += 1;
      ix -= 0x00100000;
    }
    ax = with_high(ax, ix);

    // ss = s_h + s_l = (x - 1) / (x + 1) or (x - 1.5) / (x + 1.5)
    double u = ax - kBp[k];
    double v = 1.0 / (ax + kBp[k]);
    const double ss = u * v;
    const double s_h = with_low(ss, 0);
    double t_h = words(static_cast<u32>(((ix >> 1) | 0x20000000) + 0x00080000 + (k << 18)), 0);
    double t_l = ax - (t_h - kBp[k]);
    const double s_l = v * ((u - s_h * t_h) - s_h * t_l);
    // log(ax)
    double s2 = ss * ss;
    double r = s2 * s2 * (kL1 + s2 * (kL2 + s2 * (kL3 + s2 * (kL4 + s2 * (kL5 + s2 * kL6)))));
    r += s_l * (s_h + ss);
    s2 = s_h * s_h;
    t_h = with_low(3.0 + s2 + r, 0);
    t_l = r - ((t_h - 3.0) - s2);
    u = s_h * t_h;
    v = s_l * t_h + t_l * ss;
    // 2 / (3 log2) * (ss + ...)
    const double p_h = with_low(u + v, 0);
    const double p_l = v - (p_h - u);
    const double z_h = kCpH * p_h;
    const double z_l = kCpL * p_h + p_l * kCp + kDpL[k];
    // log2(ax) = n + dp_h + z_h + z_l
    const double t = static_cast<double>(n);
    t1 = with_low(((z_h + z_l) + kDpH[k]) + t, 0);
    t2 = z_l - (((t1 - t) - kDpH[k]) - z_h);
  }

  // (y1 + y2) * (t1 + t2) with y1 the high part of y
  const double y1 = with_low(y, 0);
  const double p_l = (y - y1) * t1 + y * t2;
  double p_h = y1 * t1;
  double z = p_l + p_h;
  i32 j = high_word(z);
  i32 i = static_cast<i32>(low_word(z));
  if (j >= 0x40900000) {  // z >= 1024
    if (((j - 0x40900000) | i) != 0) return s * kHuge * kHuge;
    if (p_l + kOvt > z - p_h) return s * kHuge * kHuge;
  } else if ((j & 0x7fffffff) >= 0x4090cc00) {  // z <= -1075
    if (((j - static_cast<i32>(0xc090cc00)) | i) != 0) return s * kTiny * kTiny;
    if (p_l <= z - p_h) return s * kTiny * kTiny;
  }

  // 2 ** (p_h + p_l)
  i = j & 0x7fffffff;
  i32 k = (i >> 20) - 0x3ff;
  i32 n = 0;
  if (i > 0x3fe00000) {  // |z| > 0.5: n = nearest integer to z
    n = j + (0x00100000 >> (k + 1));
    k = ((n & 0x7fffffff) >> 20) - 0x3ff;
    const double t = words(static_cast<u32>(n & ~(0x000fffff >> k)), 0);
    n = ((n & 0x000fffff) | 0x00100000) >> (20 - k);
    if (j < 0) n = -n;
    p_h -= t;
  }
  const double t = with_low(p_l + p_h, 0);
  const double u = t * kLg2H;
  const double v = (p_l - (t - p_h)) * kLn2 + t * kLg2L;
  z = u + v;
  // The engine's power drops the rounding error of z (the classic routine
  // subtracts w + z * w from r here); keeping it changes ~4% of the results.
  const double tt = z * z;
  const double tp = z - tt * (kP1 + tt * (kP2 + tt * (kP3 + tt * (kP4 + tt * kP5))));
  const double r = (z * tp) / (tp - 2.0);
  z = 1.0 - (r - z);
  j = high_word(z);
  j += n << 20;
  if ((j >> 20) <= 0)
    z = scalbn(z, n);  // subnormal result
  else
    z = with_high(z, j);
  return s * z;
}

}  // namespace sim::v8math
