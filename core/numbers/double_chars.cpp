#include "double_chars.h"

#include <fast_float/fast_float.h>

#include <cmath>
#include <cstdio>
#include <string_view>
#include <system_error>

namespace coilab {

namespace portable {

namespace {

bool IsAsciiDigit(char c) { return c >= '0' && c <= '9'; }

// printf's text of one double, in the C locale's form: the locale's decimal
// separator (the only thing %e, %f and %g write besides digits, signs and the
// exponent's e) becomes a full stop.
std::string Printed(char conversion, int precision, double value)
{
    const char format[] = {'%', '.', '*', conversion, '\0'};
    const int size = std::snprintf(nullptr, 0, format, precision, value);
    if (size <= 0)
        return {};
    std::string raw(static_cast<std::size_t>(size) + 1, '\0');
    std::snprintf(raw.data(), raw.size(), format, precision, value);
    raw.resize(static_cast<std::size_t>(size));
    std::string text;
    text.reserve(raw.size());
    bool inSeparator = false;
    for (char c : raw) {
        const bool own = IsAsciiDigit(c) || c == '-' || c == '+' || c == 'e';
        if (own)
            text += c;
        else if (!inSeparator)
            text += '.';
        inSeparator = !own;
    }
    return text;
}

// A finite value as its significant digits d1 d2 ... (no zeros at the end)
// and the decimal exponent of d1: |value| = d1.d2... x 10^exponent.
struct Digits {
    std::string digits;
    int exponent = 0;
};

void DropEndZeros(Digits& d)
{
    while (d.digits.size() > 1 && d.digits.back() == '0')
        d.digits.pop_back();
}

// The digits and exponent of a %e text ("-1.25e-07"), sign dropped, as many
// digits as the text has.
Digits FromScientific(const std::string& text)
{
    Digits d;
    std::size_t i = text[0] == '-' ? 1 : 0;
    for (; i < text.size() && text[i] != 'e'; ++i)
        if (IsAsciiDigit(text[i]))
            d.digits += text[i];
    d.exponent = i + 1 < text.size() ? std::stoi(text.substr(i + 1)) : 0;
    return d;
}

double ReadBack(const Digits& d)
{
    const std::string text = d.digits + 'e' + std::to_string(d.exponent - static_cast<int>(d.digits.size()) + 1);
    double back = 0;
    fast_float::from_chars(text.data(), text.data() + text.size(), back);
    return back;
}

// The same number of digits one unit higher in the last place.
Digits NextUp(Digits d)
{
    std::size_t i = d.digits.size();
    while (i > 0 && d.digits[i - 1] == '9')
        d.digits[--i] = '0';
    if (i == 0) {
        d.digits.insert(d.digits.begin(), '1');
        ++d.exponent;
    } else {
        ++d.digits[i - 1];
    }
    return d;
}

// The fewest digits that read back as the value, and of those the nearest to
// it. For each count the correctly rounded digits are the nearest; when they
// miss, the value sits just above a power of two, where the interval that
// reads back as it is narrower below than above, and the next digits up may
// still fall inside it.
Digits ShortestDigits(double magnitude)
{
    if (magnitude == 0)
        return {"0", 0};
    for (int precision = 0; precision < 17; ++precision) {
        Digits found = FromScientific(Printed('e', precision, magnitude));
        const double back = ReadBack(found);
        if (back < magnitude)
            found = NextUp(found);
        if (back == magnitude || (back < magnitude && ReadBack(found) == magnitude)) {
            DropEndZeros(found);
            return found;
        }
    }
    Digits all = FromScientific(Printed('e', 16, magnitude));  // 17 digits always read back
    DropEndZeros(all);
    return all;
}

std::string ScientificText(const Digits& d)
{
    std::string text(1, d.digits[0]);
    if (d.digits.size() > 1)
        text += '.' + d.digits.substr(1);
    const int e = d.exponent;
    text += e < 0 ? "e-" : "e+";
    const std::string power = std::to_string(e < 0 ? -e : e);
    return text + (power.size() < 2 ? "0" : "") + power;
}

// Fixed notation of the shortest digits. An integer beyond 2^53 is written
// with all its digits, as <charconv> does (its length is the same either way).
std::string FixedText(const Digits& d, double magnitude)
{
    if (magnitude >= 9007199254740992.0)
        return Printed('f', 0, magnitude);
    const int count = static_cast<int>(d.digits.size());
    if (d.exponent < 0)
        return "0." + std::string(static_cast<std::size_t>(-d.exponent - 1), '0') + d.digits;
    if (d.exponent + 1 >= count)
        return d.digits + std::string(static_cast<std::size_t>(d.exponent + 1 - count), '0');
    const auto point = static_cast<std::size_t>(d.exponent) + 1;
    return d.digits.substr(0, point) + '.' + d.digits.substr(point);
}

}  // namespace

std::from_chars_result ReadDoubleChars(const char* first, const char* last, double& value)
{
    double read = 0;
    const auto r = fast_float::from_chars(first, last, read, fast_float::chars_format::general);
    if (r.ec != std::errc())
        return {r.ptr, r.ec};
    // fast_float gives infinity for a value beyond a double and zero below its
    // smallest; only "inf" itself and a mantissa of zeros may read so.
    const std::string_view text(first, static_cast<std::size_t>(r.ptr - first));
    const std::string_view mantissa = text.substr(0, text.find_first_of("eE"));
    const bool digits = mantissa.find_first_of("0123456789") != std::string_view::npos;
    const bool nonzero = mantissa.find_first_of("123456789") != std::string_view::npos;
    if ((std::isinf(read) && digits) || (read == 0 && nonzero))
        return {r.ptr, std::errc::result_out_of_range};
    value = read;
    return {r.ptr, std::errc()};
}

std::string WriteDoubleChars(double value, Notation notation, int precision)
{
    if (std::isnan(value))
        return std::signbit(value) ? "-nan" : "nan";
    if (std::isinf(value))
        return value < 0 ? "-inf" : "inf";
    if (precision >= 0) {
        const char conversion = notation == Notation::Fixed ? 'f' : notation == Notation::Scientific ? 'e' : 'g';
        return Printed(conversion, precision, value);
    }
    const double magnitude = std::fabs(value);
    const Digits d = ShortestDigits(magnitude);
    const std::string sign = std::signbit(value) ? "-" : "";
    if (notation == Notation::Fixed)
        return sign + FixedText(d, magnitude);
    if (notation == Notation::Scientific)
        return sign + ScientificText(d);
    const std::string fixed = FixedText(d, magnitude);
    const std::string scientific = ScientificText(d);
    return sign + (fixed.size() <= scientific.size() ? fixed : scientific);
}

}  // namespace portable

// libstdc++ names the floating-point <charconv> by this macro; libc++ 13 has
// no floating-point <charconv> and no macro.
#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L

std::from_chars_result ReadDoubleChars(const char* first, const char* last, double& value)
{
    return std::from_chars(first, last, value, std::chars_format::general);
}

std::string WriteDoubleChars(double value, Notation notation, int precision)
{
    const std::chars_format format = notation == Notation::Fixed        ? std::chars_format::fixed
                                     : notation == Notation::Scientific ? std::chars_format::scientific
                                                                        : std::chars_format::general;
    char buffer[400];  // the largest double has 309 integral digits; longer texts come from printf
    const auto r = precision >= 0                   ? std::to_chars(buffer, buffer + sizeof buffer, value, format, precision)
                   : notation == Notation::General ? std::to_chars(buffer, buffer + sizeof buffer, value)
                                                   : std::to_chars(buffer, buffer + sizeof buffer, value, format);
    if (r.ec != std::errc())
        return portable::WriteDoubleChars(value, notation, precision);
    return std::string(buffer, r.ptr);
}

#else

std::from_chars_result ReadDoubleChars(const char* first, const char* last, double& value)
{
    return portable::ReadDoubleChars(first, last, value);
}

std::string WriteDoubleChars(double value, Notation notation, int precision)
{
    return portable::WriteDoubleChars(value, notation, precision);
}

#endif

}  // namespace coilab
