#include "strict_number.h"

#include "double_chars.h"
#include "number_text.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace coilab {

namespace {

// The fields' grammar of a number (number_text.h) over the whole text, with
// nothing around it.
bool IsDecimalText(std::string_view t)
{
    return !t.empty() && !IsBlank(t.front()) && !IsBlank(t.back()) && ReadNumberText(t).whole;
}

bool IsWholeText(std::string_view t)
{
    std::size_t i = 0;
    if (i < t.size() && (t[i] == '+' || t[i] == '-'))
        ++i;
    const std::size_t first = i;
    while (i < t.size() && IsDigit(t[i]))
        ++i;
    return i > first && i == t.size();
}

// from_chars takes a minus but no plus
std::string_view WithoutPlus(std::string_view t) { return !t.empty() && t[0] == '+' ? t.substr(1) : t; }

std::string WithoutNegativeZero(const std::string& text) { return text == "-0" ? std::string("0") : text; }

// Fixed notation, unless it runs to dozens of digits (1e300, 1e-300): then the
// shortest form with an exponent.
std::string Compact(const std::string& fixed, double value)
{
    constexpr std::size_t kLongest = 24;
    return fixed.size() <= kLongest ? WithoutNegativeZero(fixed) : FormatShortest(value);
}

}  // namespace

NumberReading ReadDecimal(std::string_view text)
{
    if (!IsDecimalText(text))
        return {0, NumberProblem::NotANumber};
    const std::string_view t = WithoutPlus(text);
    double value = 0;
    const auto r = ReadDoubleChars(t.data(), t.data() + t.size(), value);
    if (r.ec == std::errc::result_out_of_range || (r.ec == std::errc() && !std::isfinite(value)))
        return {0, NumberProblem::OutOfRange};
    if (r.ec != std::errc() || r.ptr != t.data() + t.size())
        return {0, NumberProblem::NotANumber};
    return {value, NumberProblem::None};
}

NumberReading ReadWhole(std::string_view text)
{
    if (!IsWholeText(text))
        return {0, IsDecimalText(text) ? NumberProblem::NotWhole : NumberProblem::NotANumber};
    const std::string_view t = WithoutPlus(text);
    long long value = 0;
    const auto r = std::from_chars(t.data(), t.data() + t.size(), value);
    if (r.ec != std::errc() || value > std::numeric_limits<std::int32_t>::max() ||
        value < std::numeric_limits<std::int32_t>::min())
        return {0, NumberProblem::OutOfRange};
    return {static_cast<double>(value), NumberProblem::None};
}

std::string RoundedText(double value, int decimals)
{
    std::string text = FormatFixed(value, decimals);
    if (text.empty())
        return text;
    if (text.find('.') != std::string::npos) {
        while (text.back() == '0')
            text.pop_back();
        if (text.back() == '.')
            text.pop_back();
    }
    return Compact(text, ParseNumber(FormatFixed(value, decimals)));
}

std::string ExactText(double value)
{
    if (!std::isfinite(value))
        return {};
    return Compact(WriteDoubleChars(value, Notation::Fixed), value);
}

}  // namespace coilab
