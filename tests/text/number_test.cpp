/*
 * Tests the number text routines. Fixed formatting rounds halves away from zero on the stored
 * double. General formatting gives the shortest text at fifteen significant digits, switching to
 * an E form at large and small magnitudes. Parsing accepts only ASCII dot-decimal text. Integer
 * parsing is bounded to signed 32 bits, with a hex form. A randomized test checks the quick
 * shifted-decimal routes against parsing then formatting.
 */
#include "text/number.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

#include "text/decimal_shift.h"

using namespace surva::text;

// Expectations follow the double actually stored, not the literal: 1.005 and 9.995 sit just below
// their ties and round down, while 2.5 and 0.125 are exact halves and go up.
TEST(FormatFixed, HalvesGoAwayFromZeroOnTheExactBinaryValue) {
  struct Case {
    double value;
    int decimals;
    const char16_t* expected;
  } cases[] = {
      {2.5, 0, u"3"},
      {-2.5, 0, u"-3"},
      {200.5, 0, u"201"},
      {0.125, 2, u"0.13"},
      {1.005, 2, u"1.00"},  // stored below 1.005
      {12345.123456789, 8, u"12345.12345679"},
      {-0.5, 8, u"-0.50000000"},
      {0.5, 0, u"1"},
      {1.5, 0, u"2"},
      {9.995, 2, u"9.99"},   // stored below the tie
      {9.9999, 2, u"10.00"},  // carry through every digit
      {999.5, 0, u"1000"},
      {0, 3, u"0.000"},
      {123.0, 3, u"123.000"},
      {1e20, 2, u"100000000000000000000.00"},
  };
  // The streamed value and decimals name the failing case.
  for (const auto& c : cases) EXPECT_EQ(formatFixed(c.value, c.decimals), c.expected) << c.value << " @" << c.decimals;
}

// A result that rounds to zero drops its sign, but -0.005 reaches -0.01 and keeps it.
TEST(FormatFixed, ZeroResultCarriesNoMinusSign) {
  EXPECT_EQ(formatFixed(-0.001, 2), u"0.00");
  EXPECT_EQ(formatFixed(-0.0, 0), u"0");
  EXPECT_EQ(formatFixed(-0.005, 2), u"-0.01");
}

// Non-finite values give uppercase names with their sign, whatever the decimals.
TEST(FormatFixed, NonFiniteValuesAreNamed) {
  EXPECT_EQ(formatFixed(std::numeric_limits<double>::quiet_NaN(), 2), u"NAN");
  EXPECT_EQ(formatFixed(-std::numeric_limits<double>::infinity(), 2), u"-INF");
}

// Fifteen digits hide binary noise such as 0.1 + 0.2. The E form appears at 1e15 and at 1.5e-7,
// but not at 0.00001.
TEST(FormatGeneral, ShortestTextWithFifteenSignificantDigits) {
  struct Case {
    double value;
    const char16_t* expected;
  } cases[] = {
      {2.5, u"2.5"},
      {3.0, u"3"},
      {1.8 * 0.3, u"0.54"},
      {100.5 * 1000, u"100500"},
      {0.25 * 1000, u"250"},
      {-12345.678, u"-12345.678"},
      {0.1 + 0.2, u"0.3"},
      {123456789012345.0, u"123456789012345"},
      {0.00001, u"0.00001"},
      {1e15, u"1E15"},
      {1.5e-7, u"1.5E-7"},
      {0.0, u"0"},
      {-0.0, u"0"},
      {1.0 / 3.0, u"0.333333333333333"},
      // Cut, not rounded past the largest double, so it reads back (found by fuzzing).
      {-1.7976931348623157e308, u"-1.79769313486231E308"},
  };
  for (const auto& c : cases) EXPECT_EQ(formatGeneral(c.value), c.expected) << c.value;
  // Cutting to ...231E308 keeps the text within the double range; rounding up to ...232E308 would
  // overflow and fail to parse, as 1e999 does.
  EXPECT_TRUE(tryParseNumber(formatGeneral(1.7976931348623157e308)));
}

// Surrounding spaces are trimmed. A comma decimal, hex, inf, nan, a bare dot, an incomplete
// exponent or full-width digits all give 0.
TEST(ParseNumber, DotIsTheDecimalPointAndOtherTextIsZero) {
  EXPECT_DOUBLE_EQ(parseNumber(u"12.5"), 12.5);
  EXPECT_DOUBLE_EQ(parseNumber(u" -3.25 "), -3.25);
  EXPECT_DOUBLE_EQ(parseNumber(u"+.5"), 0.5);
  EXPECT_DOUBLE_EQ(parseNumber(u"5."), 5.0);
  EXPECT_DOUBLE_EQ(parseNumber(u"1.5e3"), 1500.0);
  EXPECT_EQ(parseNumber(u""), 0.0);
  EXPECT_EQ(parseNumber(u"12,5"), 0.0);
  EXPECT_EQ(parseNumber(u"abc"), 0.0);
  EXPECT_EQ(parseNumber(u"1e"), 0.0);
  EXPECT_EQ(parseNumber(u"."), 0.0);
  EXPECT_EQ(parseNumber(u"inf"), 0.0);
  EXPECT_EQ(parseNumber(u"nan"), 0.0);
  EXPECT_EQ(parseNumber(u"0x10"), 0.0);
  EXPECT_EQ(parseNumber(u"１２"), 0.0);  // full-width digits are not a number
  // The try form tells overflow and empty text apart from a real zero.
  EXPECT_FALSE(tryParseNumber(u"1e999").has_value());
  EXPECT_TRUE(tryParseNumber(u"0").has_value());
  EXPECT_FALSE(tryParseNumber(u"").has_value());
}

TEST(ParseInt, ThirtyTwoBitsWithSign) {
  EXPECT_EQ(tryParseInt(u"500"), 500);
  EXPECT_EQ(tryParseInt(u"-12"), -12);
  EXPECT_EQ(tryParseInt(u"+7"), 7);
  EXPECT_EQ(tryParseInt(u"2147483647"), 2147483647);
  EXPECT_EQ(tryParseInt(u"-2147483648"), std::numeric_limits<std::int32_t>::min());
  // One past the 32-bit maximum fails rather than wrapping.
  EXPECT_FALSE(tryParseInt(u"2147483648"));
  EXPECT_FALSE(tryParseInt(u"99999999999999999999"));
  EXPECT_FALSE(tryParseInt(u"1.5"));
  EXPECT_FALSE(tryParseInt(u""));
  EXPECT_FALSE(tryParseInt(u"-"));
  EXPECT_FALSE(tryParseInt(u"12a"));
}

TEST(ParseInt, HexadecimalForSettings) {
  EXPECT_EQ(tryParseIntOrHex(u"0x1F"), 31);
  EXPECT_EQ(tryParseIntOrHex(u"0XfF"), 255);
  EXPECT_EQ(tryParseIntOrHex(u"$10"), 16);
  // Hex is read as 32 bits and taken as signed, so 0xFFFFFFFF is -1, while nine digits fail.
  EXPECT_EQ(tryParseIntOrHex(u"0xFFFFFFFF"), -1);
  EXPECT_EQ(tryParseIntOrHex(u"42"), 42);
  EXPECT_FALSE(tryParseIntOrHex(u"0x"));
  EXPECT_FALSE(tryParseIntOrHex(u"0x1G"));
  EXPECT_FALSE(tryParseIntOrHex(u"0x100000000"));
}

// Random strings of digits, dot and minus, weighted toward zero, each shifted by 3, -3 and 0
// places.
TEST(PlainDecimalShifted, GivesWhatTheNumberRouteGivesOrNothing) {
  std::mt19937 rng(31);
  const char16_t pool[] = u"0000123456789.-";
  int taken = 0;
  for (int i = 0; i < 200000; ++i) {
    u16 t(std::uniform_int_distribution<int>(1, 19)(rng), u'0');
    for (auto& c : t) c = pool[std::uniform_int_distribution<int>(0, 14)(rng)];
    for (int shift : {3, -3, 0}) {
      // The fixed quick route may decline, but when it answers it must match the slow route at 3
      // decimals.
      if (const auto fixed = plainFixedShifted(t, shift, 3)) {
        ASSERT_EQ(toUtf8(*fixed), toUtf8(formatFixedShifted(parseNumber(t), shift, 3))) << toUtf8(t) << " " << shift;
      }
      u16 quick;
      if (!plainDecimalShifted(t, shift, quick)) continue;
      ++taken;
      ASSERT_EQ(toUtf8(quick), toUtf8(formatGeneralShifted(parseNumber(t), shift))) << toUtf8(t) << " " << shift;
    }
  }
  // Over 100000 of the 600000 tries must take the general quick route, so declining everything
  // fails.
  EXPECT_GT(taken, 100000);
  u16 out;
  // A leading space, an exponent and a trailing dot are left to the slow route.
  EXPECT_FALSE(plainDecimalShifted(u" 1", 3, out));
  EXPECT_FALSE(plainDecimalShifted(u"1e3", 3, out));
  EXPECT_FALSE(plainDecimalShifted(u"1.", 3, out));
}
