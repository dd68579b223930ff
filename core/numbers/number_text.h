#pragma once
// Text <-> number rules of the fields. Independent of the process locale:
// the full stop is always the decimal separator.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace coilab {

// The blanks and digits the number rules know, in ASCII alone: the process's
// locale decides nothing.
constexpr bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }
constexpr bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The longest prefix of the form  [blanks] [+|-] digits [. digits] [(e|E) [+|-] digits]
// (digits on at least one side of the full stop) converted to a double; 0 when
// the text does not start with such a number. Values too large for a double give
// +/-infinity, values too small give 0, as the C library's atof does.
double ParseNumber(std::string_view text);

// The same, or nothing when the text does not start with a number.
std::optional<double> ParseNumberPrefix(std::string_view text);

// [blanks] [-] digits, converted while it fits in 32 signed bits; 0 otherwise.
// Characters after the digits are ignored ("12abc" and "12.5" give 12).
std::int32_t ParseInteger(std::string_view text);

// What a field's reading rule makes of a text: the value it reads, and
// whether that value is the whole text (nothing but blanks around it). An empty
// text counts as whole; a text without a number, or a whole number too large
// for 32 bits, does not.
struct Reading {
    double value;
    bool whole;
};
Reading ReadNumberText(std::string_view text);   // as ParseNumber
Reading ReadIntegerText(std::string_view text);  // as ParseInteger

// The shortest text that reads back as the same double ("1", "2.5", "1e-07").
std::string FormatShortest(double value);

// Fixed notation with the given number of decimals, rounded to nearest like
// printf's "%.Nf". Non-finite values give the empty text.
std::string FormatFixed(double value, int decimals);

// The fields' output format: three decimals.
inline std::string FormatNumber(double value) { return FormatFixed(value, 3); }

// A value as a field holds it once written and read back: rounded to the
// three decimals of FormatNumber. What the main window will compute with.
inline double RoundedAsField(double value) { return ParseNumber(FormatNumber(value)); }

std::string FormatInteger(std::int32_t value);

}  // namespace coilab
