#include "number_text.h"

#include "double_chars.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace coilab {

namespace {

// Decimal exponent of the first significant digit of an unsigned mantissa text
// scaled by 10^exponent; used only to tell an overflow from an underflow.
long LeadingExponent(std::string_view mantissa, long exponent)
{
    const std::size_t dot = mantissa.find('.');
    const long integralDigits = static_cast<long>(dot == std::string_view::npos ? mantissa.size() : dot);
    long index = 0;  // position of the digit among all digits
    for (char c : mantissa) {
        if (c == '.')
            continue;
        if (c != '0')
            return exponent + integralDigits - 1 - index;
        ++index;
    }
    return 0;  // all zeros: never out of range
}

// The number rule's scan: the value, and where the number ends in the text.
std::optional<double> ScanNumber(std::string_view text, std::size_t& end);

bool OnlyBlanks(std::string_view text)
{
    for (char c : text)
        if (!IsBlank(c))
            return false;
    return true;
}

}  // namespace

double ParseNumber(std::string_view text) { return ParseNumberPrefix(text).value_or(0.0); }

std::optional<double> ParseNumberPrefix(std::string_view text)
{
    std::size_t end = 0;
    return ScanNumber(text, end);
}

Reading ReadNumberText(std::string_view text)
{
    std::size_t end = 0;
    const std::optional<double> value = ScanNumber(text, end);
    if (!value)
        return {0.0, text.empty()};
    return {*value, OnlyBlanks(text.substr(end))};
}

Reading ReadIntegerText(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size() && IsBlank(text[i]))
        ++i;
    if (i < text.size() && text[i] == '-')
        ++i;
    const std::size_t digits = i;
    while (i < text.size() && IsDigit(text[i]))
        ++i;
    const std::int32_t value = ParseInteger(text);
    if (i == digits)
        return {0.0, text.empty()};
    // a run of digits that reads as 0 without being 0 did not fit
    const bool fits = value != 0 || text.substr(digits, i - digits).find_first_not_of('0') == std::string_view::npos;
    return {static_cast<double>(value), fits && OnlyBlanks(text.substr(i))};
}

std::string FormatShortest(double value) { return WriteDoubleChars(value); }

namespace {

std::optional<double> ScanNumber(std::string_view text, std::size_t& end)
{
    std::size_t i = 0;
    while (i < text.size() && IsBlank(text[i]))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    const std::size_t start = i;
    std::size_t digits = 0;
    while (i < text.size() && IsDigit(text[i])) {
        ++i;
        ++digits;
    }
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && IsDigit(text[i])) {
            ++i;
            ++digits;
        }
    }
    if (digits == 0)
        return std::nullopt;
    const std::size_t mantissaEnd = i;
    long exponent = 0;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        std::size_t j = i + 1;
        bool negativeExponent = false;
        if (j < text.size() && (text[j] == '+' || text[j] == '-')) {
            negativeExponent = text[j] == '-';
            ++j;
        }
        if (j < text.size() && IsDigit(text[j])) {
            while (j < text.size() && IsDigit(text[j])) {
                if (exponent < 100000)
                    exponent = exponent * 10 + (text[j] - '0');
                ++j;
            }
            if (negativeExponent)
                exponent = -exponent;
            i = j;
        }
    }
    end = i;
    const std::string_view number = text.substr(start, i - start);
    double value = 0.0;
    const auto result = ReadDoubleChars(number.data(), number.data() + number.size(), value);
    if (result.ec == std::errc::result_out_of_range) {
        const long lead = LeadingExponent(text.substr(start, mantissaEnd - start), exponent);
        value = lead > 0 ? std::numeric_limits<double>::infinity() : 0.0;
    } else if (result.ec != std::errc()) {
        value = 0.0;
    }
    return negative ? -value : value;
}

}  // namespace

std::int32_t ParseInteger(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size() && IsBlank(text[i]))
        ++i;
    bool negative = false;
    if (i < text.size() && text[i] == '-') {
        negative = true;
        ++i;
    }
    std::int64_t value = 0;
    std::size_t digits = 0;
    for (; i < text.size() && IsDigit(text[i]); ++i, ++digits) {
        value = value * 10 + (text[i] - '0');
        if (value > std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1)
            return 0;
    }
    if (digits == 0)
        return 0;
    if (negative)
        value = -value;
    if (value > std::numeric_limits<std::int32_t>::max() || value < std::numeric_limits<std::int32_t>::min())
        return 0;
    return static_cast<std::int32_t>(value);
}

std::string FormatFixed(double value, int decimals)
{
    if (!std::isfinite(value))
        return {};
    return WriteDoubleChars(value, Notation::Fixed, decimals);
}

std::string FormatInteger(std::int32_t value)
{
    char buffer[16];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

}  // namespace coilab
