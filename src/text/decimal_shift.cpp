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

}  // namespace

u16 formatFixedShifted(double value, int shift, int decimals) {
  if (!std::isfinite(value)) return formatFixed(value, decimals);
  if (decimals < 0) decimals = 0;
  const DecimalDigits d = shortestDigits(value);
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

std::optional<u16> plainDecimalShifted(u16view text, int shift) {
  std::size_t i = 0;
  const bool negative = !text.empty() && text[0] == u'-';
  if (negative) ++i;
  // The digits without the point; `point` digits stand before it.
  char16_t digits[40];
  std::size_t n = 0;
  long long point = -1;
  for (; i < text.size(); ++i) {
    const char16_t c = text[i];
    if (c == u'.' && point < 0 && n > 0) {
      point = static_cast<long long>(n);
    } else if (c >= u'0' && c <= u'9' && n < std::size(digits)) {
      digits[n++] = c;
    } else {
      return std::nullopt;
    }
  }
  if (n == 0 || point == static_cast<long long>(n)) return std::nullopt;
  if (point < 0) point = static_cast<long long>(n);
  point += shift;
  std::size_t first = 0;
  while (first < n && digits[first] == u'0') ++first, --point;
  while (n > first && digits[n - 1] == u'0') --n;
  if (first == n) return u16(u"0");
  const std::size_t count = n - first;
  const long long exponent = point - 1;  // of the leading digit
  if (count > 15 || exponent >= 15 || exponent < -5) return std::nullopt;
  u16 out;
  out.reserve(count + 8);
  if (negative) out += u'-';
  const u16view sig(digits + first, count);
  if (exponent < 0) {
    out += u"0.";
    out.append(static_cast<std::size_t>(-exponent - 1), u'0');
    out += sig;
  } else if (count <= static_cast<std::size_t>(point)) {
    out += sig;
    out.append(static_cast<std::size_t>(point) - count, u'0');
  } else {
    out += sig.substr(0, static_cast<std::size_t>(point));
    out += u'.';
    out += sig.substr(static_cast<std::size_t>(point));
  }
  return out;
}

}  // namespace surva::text
