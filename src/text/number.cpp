/*
 * Parses and formats numbers with "." as the decimal point whatever the locale. numberShape checks
 * the shape of a number and copies it as ASCII for from_chars, while the integer parsers check the
 * digits themselves within 32 bits. For output, formatFixed turns a magnitude into decimal digits
 * and leaves rounding and layout to fixedFromDigits. formatGeneral finds up to 15 significant
 * digits and an exponent and leaves layout to appendGeneralDigits, and decimal_shift feeds both of
 * these from typed digits.
 */
#include "text/number.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace surva::text {

namespace {

// Space and every control code, tab, CR and LF among them.
bool isBlank(char16_t c) { return c < 33; }
bool isDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

// The ASCII text of a number after checking its shape; empty when it is not
// one. from_chars then does the locale-independent conversion.
std::string numberShape(u16view s) {
  std::size_t b = 0, e = s.size();
  while (b < e && isBlank(s[b])) ++b;
  while (e > b && isBlank(s[e - 1])) --e;
  std::string out;
  out.reserve(e - b);
  std::size_t i = b;
  // A plus is dropped, because from_chars takes a minus but no plus.
  if (i < e && (s[i] == u'+' || s[i] == u'-')) {
    if (s[i] == u'-') out += '-';
    ++i;
  }
  std::size_t digits = 0;
  while (i < e && isDigit(s[i])) out += char(s[i++]), ++digits;
  if (i < e && s[i] == u'.') {
    out += '.';
    ++i;
    while (i < e && isDigit(s[i])) out += char(s[i++]), ++digits;
  }
  // The count spans both parts, so "5." and ".5" are numbers but "." and "-" are not.
  if (digits == 0) return {};
  if (i < e && (s[i] == u'e' || s[i] == u'E')) {
    out += 'e';
    ++i;
    if (i < e && (s[i] == u'+' || s[i] == u'-')) out += char(s[i++]);
    std::size_t expDigits = 0;
    while (i < e && isDigit(s[i])) out += char(s[i++]), ++expDigits;
    if (expDigits == 0) return {};
  }
  // Anything left over, such as "1,5" or "12m", makes the whole text no number.
  if (i != e) return {};
  return out;
}

}  // namespace

std::optional<double> tryParseNumber(u16view s) {
  std::string shape = numberShape(s);
  if (shape.empty()) return std::nullopt;
  double value = 0;
  auto [ptr, ec] = std::from_chars(shape.data(), shape.data() + shape.size(), value);
  // A value beyond a double, such as "1e400", fails here too, so parseNumber gives 0 for it.
  if (ec != std::errc() || ptr != shape.data() + shape.size()) return std::nullopt;
  return value;
}

double parseNumber(u16view s) { return tryParseNumber(s).value_or(0.0); }

std::optional<std::int32_t> tryParseInt(u16view s) {
  std::size_t b = 0, e = s.size();
  while (b < e && isBlank(s[b])) ++b;
  while (e > b && isBlank(s[e - 1])) --e;
  bool negative = false;
  if (b < e && (s[b] == u'+' || s[b] == u'-')) negative = s[b++] == u'-';
  if (b == e) return std::nullopt;
  long long value = 0;
  for (std::size_t i = b; i < e; ++i) {
    if (!isDigit(s[i])) return std::nullopt;
    value = value * 10 + (s[i] - u'0');
    // Checked after each digit, so a long run of digits cannot overflow. 2147483648 is let through
    // for "-2147483648", and the bounds check below rejects it when there is no minus.
    if (value > 2147483648LL) return std::nullopt;
  }
  if (negative) value = -value;
  if (value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::int32_t>::max())
    return std::nullopt;
  return static_cast<std::int32_t>(value);
}

std::optional<std::int32_t> tryParseIntOrHex(u16view s) {
  u16 t = trim(s);
  bool negative = false;
  std::size_t i = 0;
  if (i < t.size() && (t[i] == u'+' || t[i] == u'-')) negative = t[i++] == u'-';
  std::size_t digitsAt = 0;
  // Hex needs "0x", "0X" or "$" after the sign; "0x" with no digits after it is caught by the
  // empty check below.
  if (t.size() > i + 1 && t[i] == u'0' && (t[i + 1] == u'x' || t[i + 1] == u'X'))
    digitsAt = i + 2;
  else if (t.size() > i && t[i] == u'$')
    digitsAt = i + 1;
  else
    return tryParseInt(t);
  if (digitsAt >= t.size()) return std::nullopt;
  unsigned long long value = 0;
  for (std::size_t k = digitsAt; k < t.size(); ++k) {
    char16_t c = t[k];
    int d = isDigit(c) ? c - u'0' : (c >= u'a' && c <= u'f') ? c - u'a' + 10 : (c >= u'A' && c <= u'F') ? c - u'A' + 10 : -1;
    if (d < 0) return std::nullopt;
    value = value * 16 + d;
    if (value > 0xFFFFFFFFULL) return std::nullopt;
  }
  // Hexadecimal gives the 32-bit pattern, as the profile API reads it.
  auto bits = static_cast<std::uint32_t>(value);
  std::int32_t result = static_cast<std::int32_t>(bits);
  // The minus negates the 32-bit pattern modulo 2^32, so "-0x1" gives -1, and "0xFFFFFFFF" also
  // gives -1.
  return negative ? static_cast<std::int32_t>(0u - bits) : result;
}

u16 formatFixed(double value, int decimals) {
  if (std::isnan(value)) return u"NAN";
  if (std::isinf(value)) return value < 0 ? u"-INF" : u"INF";
  if (decimals < 0) decimals = 0;
  // signbit also catches -0.0; fixedFromDigits drops the minus whenever every digit is 0.
  const bool negative = std::signbit(value);
  const double magnitude = std::fabs(value);
  // Enough digits beyond the rounding digit that the exact binary value
  // decides the rounding, never an earlier rounding of the digits. A double
  // has no digit beyond the 1074th decimal: the rest are zeros.
  const int precision = std::min(decimals, 1075) + 25;
  // The integer part of the largest double has 309 digits; the point and `precision` digits follow
  // it.
  std::string buf(1 + 309 + 1 + precision + 8, '\0');
  auto res = std::to_chars(buf.data(), buf.data() + buf.size(), magnitude, std::chars_format::fixed, precision);
  std::string digits(buf.data(), res.ptr);
  std::size_t point = digits.find('.');
  std::string intPart = digits.substr(0, point);
  std::string frac = point == std::string::npos ? std::string() : digits.substr(point + 1);
  // Padded so that frac[decimals] exists as the rounding digit. For 2.5 at 0 decimals, "2" is
  // kept, the cut digit is 5, and the result is "3".
  frac.resize(decimals + 1, '0');
  return fixedFromDigits(negative, intPart + frac.substr(0, decimals), frac[decimals] >= '5', decimals);
}

u16 fixedFromDigits(bool negative, std::string kept, bool roundUp, int decimals) {
  if (roundUp) {
    int i = static_cast<int>(kept.size()) - 1;
    while (i >= 0 && kept[i] == '9') kept[i--] = '0';
    if (i >= 0)
      ++kept[i];
    else
      kept.insert(kept.begin(), '1');
  }
  const std::size_t width = static_cast<std::size_t>(decimals) + 1;
  // This leaves at least one integer digit: kept "5" with 2 decimals becomes "005", that is
  // "0.05".
  if (kept.size() < width) kept.insert(0, width - kept.size(), '0');
  const std::size_t intLen = kept.size() - decimals;
  std::string out;
  if (negative && kept.find_first_not_of('0') != std::string::npos) out += '-';
  out += kept.substr(0, intLen);
  if (decimals > 0) out += '.' + kept.substr(intLen);
  return ascii(out);
}

u16 formatGeneral(double value) {
  if (std::isnan(value)) return u"NAN";
  if (std::isinf(value)) return value < 0 ? u"-INF" : u"INF";
  if (value == 0) return u"0";
  char buf[64];
  // 14 digits after the point make 15 significant digits in all.
  auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific, 14);
  std::string sci(buf, res.ptr);  // "-d.dddddddddddddde+XX"
  bool negative = sci[0] == '-';
  if (negative) sci.erase(0, 1);
  std::size_t ePos = sci.find('e');
  int exponent = std::stoi(sci.substr(ePos + 1));
  std::string mantissa = sci.substr(0, 1) + sci.substr(2, ePos - 2);  // 15 digits
  // Rounding the largest doubles up would pass the largest double, and the
  // text would no longer read as a number: those are cut instead.
  if (exponent == 308 && mantissa > "179769313486231") mantissa = "179769313486231";
  while (mantissa.size() > 1 && mantissa.back() == '0') mantissa.pop_back();
  u16 out;
  appendGeneralDigits(out, negative, mantissa, exponent);
  return out;
}

void appendGeneralDigits(u16& out, bool negative, std::string_view digits, int exponent) {
  auto put = [&](std::string_view d) {
    for (char c : d) out += static_cast<char16_t>(c);
  };
  if (negative) out += u'-';
  // Exponent form is used from 1e15 up and below 1e-5: digits "15" at exponent -7 give "1.5E-7".
  if (exponent >= 15 || exponent < -5) {
    put(digits.substr(0, 1));
    if (digits.size() > 1) {
      out += u'.';
      put(digits.substr(1));
    }
    out += u'E';
    put(std::to_string(exponent));
  } else if (exponent < 0) {
    out += u"0.";
    // -exponent - 1 zeros follow "0.", so digits "54" at exponent -2 give "0.054".
    out.append(static_cast<std::size_t>(-exponent - 1), u'0');
    put(digits);
  } else {
    const auto intLen = static_cast<std::size_t>(exponent) + 1;
    // Fewer digits than integer places are padded with zeros, so "12" at exponent 3 gives "1200".
    // With more digits, the point goes after exponent + 1 of them.
    if (digits.size() <= intLen) {
      put(digits);
      out.append(intLen - digits.size(), u'0');
    } else {
      put(digits.substr(0, intLen));
      out += u'.';
      put(digits.substr(intLen));
    }
  }
}

}  // namespace surva::text
