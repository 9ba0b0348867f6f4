#pragma once
// Cosine, sine, logarithm, exponential and power computed bit for bit as the
// script engine computes them, whatever the platform's libm does. Pure and
// allocation-free; results never depend on FMA, x87 or the C library.

namespace sim::v8math {

double cos(double x);
double sin(double x);
double log(double x);
double exp(double x);
double pow(double x, double y);

}  // namespace sim::v8math
