#include "text/decimal_shift.h"

#include <charconv>
#include <cmath>
#include <string>
#include <utility>

#include "text/number.h"

namespace surva::text {

namespace {

// |value| = digits × 10^exponent.
struct DecimalDigits {
  bool negative = false;
  std::string digits;
  int exponent = 0;
};

// From the shortest round-trip text ("-1.23455e+04"); `value` is finite.
DecimalDigits shortestDigits(double value) {
  char buf[64];
  auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific);
  std::string sci(buf, res.ptr);
  DecimalDigits d;
  d.negative = sci[0] == '-';
  if (d.negative) sci.erase(0, 1);
  const std::size_t e = sci.find('e');
  d.digits = sci.substr(0, 1) + (e > 2 ? sci.substr(2, e - 2) : std::string());
  d.exponent = std::stoi(sci.substr(e + 1)) - static_cast<int>(d.digits.size() - 1);
  return d;
}

// The digits of a plain decimal text ("-12.50": a minus, digits, at most
// one point with digits after it) with up to 15 significant digits: then
// they are what shortestDigits gives for the number read from the text.
std::optional<DecimalDigits> typedDigits(u16view text) {
  DecimalDigits d;
  std::size_t i = 0;
  d.negative = !text.empty() && text[0] == u'-';
  if (d.negative) ++i;
  char digits[40];
  std::size_t n = 0, intDigits = 0, fracDigits = 0;
  bool point = false;
  for (; i < text.size(); ++i) {
    const char16_t c = text[i];
    if (c == u'.' && !point && intDigits > 0) {
      point = true;
    } else if (c >= u'0' && c <= u'9') {
      ++(point ? fracDigits : intDigits);
      // Leading zeros are no digits of the number.
      if (c == u'0' && n == 0) continue;
      if (n == sizeof digits) return std::nullopt;
      digits[n++] = static_cast<char>(c);
    } else {
      return std::nullopt;
    }
  }
  if (intDigits == 0 || (point && fracDigits == 0)) return std::nullopt;
  d.exponent = -static_cast<int>(fracDigits);
  while (n > 0 && digits[n - 1] == '0') {
    --n;
    ++d.exponent;
  }
  if (n == 0) return DecimalDigits{d.negative, "0", 0};
  if (n > 15) return std::nullopt;
  d.digits.assign(digits, n);
  return d;
}

u16 fixedShifted(const DecimalDigits& d, int shift, int decimals) {
  if (decimals < 0) decimals = 0;
  // The digits of |value| × 10^(shift + decimals), cut to an integer.
  const long long scale = static_cast<long long>(d.exponent) + shift + decimals;
  std::string kept;
  bool roundUp = false;
  if (scale >= 0) {
    kept = d.digits + std::string(static_cast<std::size_t>(scale), '0');
  } else if (static_cast<unsigned long long>(-scale) <= d.digits.size()) {
    const std::size_t keep = d.digits.size() - static_cast<std::size_t>(-scale);
    kept = d.digits.substr(0, keep);
    roundUp = d.digits[keep] >= '5';
  }
  return fixedFromDigits(d.negative, std::move(kept), roundUp, decimals);
}

}  // namespace

u16 formatFixedShifted(double value, int shift, int decimals) {
  if (!std::isfinite(value)) return formatFixed(value, decimals);
  return fixedShifted(shortestDigits(value), shift, decimals);
}

u16 formatGeneralShifted(double value, int shift) {
  if (!std::isfinite(value) || value == 0) return formatGeneral(value);
  const DecimalDigits d = shortestDigits(value);
  // The exact shifted decimal read once: with up to 15 digits, the general
  // form gives those digits back.
  const std::string exact = (d.negative ? "-" : "") + d.digits + 'e' + std::to_string(static_cast<long long>(d.exponent) + shift);
  double shifted = 0;
  auto [ptr, ec] = std::from_chars(exact.data(), exact.data() + exact.size(), shifted);
  if (ec != std::errc()) return formatGeneral(value * std::pow(10.0, shift));  // beyond a double
  return formatGeneral(shifted);
}

bool plainDecimalShifted(u16view text, int shift, u16& out) {
  const auto d = typedDigits(text);
  if (!d) return false;
  out.clear();
  if (d->digits == "0") {
    out.assign(1, u'0');
    return true;
  }
  const long long exponent = static_cast<long long>(d->digits.size()) + d->exponent + shift - 1;
  appendGeneralDigits(out, d->negative, d->digits, static_cast<int>(exponent));
  return true;
}

std::optional<u16> plainFixedShifted(u16view text, int shift, int decimals) {
  const auto d = typedDigits(text);
  if (!d) return std::nullopt;
  return fixedShifted(*d, shift, decimals);
}

}  // namespace surva::text
