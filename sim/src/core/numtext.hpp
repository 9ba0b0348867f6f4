#pragma once
// The three written forms of a float that the core shows to anyone.
#include <string>

namespace sim {

// JSON form: the shortest digits that read back, always with a fraction or an
// exponent (30.0, 0.0005, 13.333333333333334, 1e21, 1.5e-7); a non-finite value is
// "null". Decimal notation for magnitudes in [1e-5, 1e16), exponent beyond.
std::string json_float(double x);

// Message form: the shortest digits that read back, never an exponent, no ".0" on
// whole numbers; NaN as "NaN", infinities as "inf" and "-inf".
std::string msg_float(double x);

// Integer-when-integral form: a whole number below 1e21 in magnitude as a decimal
// integer (saturating at the 64-bit bounds), anything else in the message form.
std::string int_or_float(double x);

}  // namespace sim
