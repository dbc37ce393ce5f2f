#pragma once
#include <concepts>
#include <optional>
#include <string>
#include <string_view>

// Number text that never depends on the locale: "." is the decimal point, no digit grouping.
// Rounding works on the value's shortest decimal digits (the digits Format prints), so a value
// rounds the way it reads: 2.675 to two decimals is "2.68", not the stored 2.67499...
// Zero never carries a minus sign. NaN and infinities print as "NaN", "Infinity" and "-Infinity"
// in every format.
namespace Engine::NumberText {

// The shortest text that reads back as the same value: 0.1f -> "0.1", 2.0 -> "2".
// Decimal exponents -4..14 print as plain digits; others as "1.5E+15" or "1E-06".
std::string Format(float value);
std::string Format(double value);

// Exactly `decimals` digits after the point (none below 0), rounded half-to-even.
std::string FormatFixed(float value, int decimals);
std::string FormatFixed(double value, int decimals);

// The percent form of progress texts: 0.45 -> "45.0 %" (a space before the sign).
std::string FormatPercent(float value, int decimals = 1);
std::string FormatPercent(double value, int decimals = 1);

float RoundHalfToEven(float value, int decimals = 0);
double RoundHalfToEven(double value, int decimals = 0);

template <typename T>
concept Number = std::integral<T> || std::floating_point<T>;

// The whole text must be a number, surrounding white space aside. One optional sign ("+" or
// "-"); floating point takes "." and an exponent, plus the words Format prints for NaN and the
// infinities. Out-of-range values give nothing.
// Instantiated for int, long, long long, their unsigned forms, float and double.
template <Number T>
std::optional<T> Parse(std::string_view text);

}  // namespace Engine::NumberText
