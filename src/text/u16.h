#pragma once
// UTF-16 text helpers. Core text is std::u16string so that "the first L
// characters" and digit tests mean the same on every platform.
#include <string>
#include <string_view>

namespace surva::text {

using u16 = std::u16string;
using u16view = std::u16string_view;

// Removes blanks and control characters (code < 33) at both ends.
u16 trim(u16view s);
u16 trimLeft(u16view s);
u16 trimRight(u16view s);

// Upper-cases ASCII letters only; every other code unit is kept.
u16 upperAscii(u16view s);
u16 lowerAscii(u16view s);
bool equalsIgnoreAsciiCase(u16view a, u16view b);

// Conversions at the edges. Invalid sequences become U+FFFD.
u16 fromUtf8(std::string_view s);
std::string toUtf8(u16view s);
std::wstring toWide(u16view s);
u16 fromWide(std::wstring_view s);

// Code units below U+0100 to and from one byte each, eight at a time: lists
// keep such text in bytes, and every code page writes ASCII as ASCII.
void widenBytes(const unsigned char* in, std::size_t n, char16_t* out);
void narrowUnits(const char16_t* in, std::size_t n, unsigned char* out);

// Literal helper for ASCII-only text built at run time.
u16 ascii(std::string_view s);

// Decimal text of an integer.
u16 intToText(long long value);

// "U+0047", "U+1F600": how a message names a character.
u16 codePointText(char32_t cp);

}  // namespace surva::text
