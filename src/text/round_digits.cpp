#include "text/round_digits.h"

#include <cmath>

namespace surva::text {

namespace {

std::uint32_t magnitude(std::int32_t n) {
  return n < 0 ? static_cast<std::uint32_t>(-(static_cast<std::int64_t>(n))) : static_cast<std::uint32_t>(n);
}

// base^|n| by squaring, every product rounded to T, inverted for n < 0.
template <class T>
T powerOf(T base, std::int32_t n) {
  T result = 1;
  for (std::uint32_t e = magnitude(n); e != 0; e >>= 1) {
    if (e & 1u) result *= base;
    base *= base;
  }
  return n < 0 ? T(1) / result : result;
}

constexpr double kTwoTo63 = 9223372036854775808.0;

}  // namespace

double RoundDigits(double value, std::int32_t n) {
  // 10^n is exact in single precision up to n = 10 (5^10 < 2^24). Past it
  // single precision would scale by a wrong factor (10^11 as 99999997952),
  // and the shown digits would be off: there the power is a double, exact
  // up to 10^22, and dividing by it adds no error of its own.
  const bool single = n <= 10;
  const double f = single ? static_cast<double>(powerOf(10.0f, n)) : powerOf(10.0, n);
  double w = value * f;
  if (!std::isfinite(w) || std::fabs(w) + 0.5 >= kTwoTo63) return value;
  w = w >= 0 ? w + 0.5 : w - 0.5;
  const auto t = static_cast<double>(static_cast<std::int64_t>(w));
  const double result = single ? t * powerOf(0.1, n) : t / f;
  return std::isfinite(result) ? result : value;
}

}  // namespace surva::text
