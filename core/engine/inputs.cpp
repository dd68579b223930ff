// Each input's reading and bounds, in one table.
#include "inputs.h"

#include "numbers/strict_number.h"
#include "present/decimal_comma.h"

#include <string>

namespace coilab::engine {

namespace {

constexpr InputRule kRules[] = {
    {Input::Turns, true, Bound::AboveZero, nullptr},
    {Input::Former, false, Bound::AboveZero, &kFormerRange},
    {Input::Wire, false, Bound::AboveZero, &kWireRange},
    {Input::Spacing, false, Bound::Spacing, &kSpacingRange},
    {Input::CapacitanceMax, false, Bound::AboveZero, &kCapacitanceRange},
    {Input::CapacitanceMin, false, Bound::AboveZero, &kCapacitanceRange},
    {Input::Stray, false, Bound::AtLeastZero, &kStrayRange},
    {Input::Permittivity, false, Bound::AtLeastOne, &kPermittivityRange},
    {Input::WorkingFrequency, false, Bound::AboveZero, &kFrequencyRange},
    {Input::Series, false, Bound::AboveZero, &kCapacitanceRange},
    {Input::Parallel, false, Bound::AtLeastZero, &kStrayRange},
    {Input::Inductance, false, Bound::AboveZero, &kInductanceRange},
    {Input::Frequency, false, Bound::AboveZero, &kFrequencyRange},
    {Input::Low, false, Bound::AboveZero, &kFrequencyRange},
    {Input::High, false, Bound::AboveZero, &kFrequencyRange},
    {Input::Margin, false, Bound::AtLeastZero, nullptr},
    {Input::MinimumTank, false, Bound::AboveZero, &kCapacitanceRange},
    {Input::Longest, false, Bound::AboveZero, &kWindingLengthRange},
    {Input::LongestWire, false, Bound::AboveZero, &kWireLengthRange},
};

Error ErrorOn(Input input, ErrorCode code, std::vector<std::string> values)
{
    return Error{code, input, {}, std::move(values)};
}

}  // namespace

const InputRule* RuleOf(Input input)
{
    for (const InputRule& r : kRules)
        if (r.input == input)
            return &r;
    return nullptr;
}

Typed ReadTyped(Input input, std::string_view text)
{
    if (text.empty())
        return {};
    const InputRule* rule = RuleOf(input);
    const NumberReading r = rule && rule->whole ? ReadWhole(text) : ReadDecimal(text);
    const std::string typed(text);
    switch (r.problem) {
    case NumberProblem::None:
        return {r.value, std::nullopt};
    case NumberProblem::NotANumber:
        return {std::nullopt, ErrorOn(input, HasComma(text) ? ErrorCode::DecimalComma : ErrorCode::NotANumber, {typed})};
    case NumberProblem::NotWhole:
        return {std::nullopt, ErrorOn(input, ErrorCode::NotWhole, {typed})};
    case NumberProblem::OutOfRange:
        break;
    }
    return {std::nullopt, ErrorOn(input, ErrorCode::TooLarge, {typed})};
}

std::optional<Error> CheckValue(Input input, double value, std::string_view shown)
{
    const InputRule* rule = RuleOf(input);
    if (!rule)
        return std::nullopt;
    const std::string quoted = shown.empty() ? ExactText(value) : std::string(shown);
    switch (rule->bound) {
    case Bound::Any:
        break;
    case Bound::AboveZero:
        if (!(value > 0))
            return ErrorOn(input, ErrorCode::NotAboveZero, {quoted});
        break;
    case Bound::AtLeastZero:
        if (!(value >= 0))
            return ErrorOn(input, ErrorCode::BelowZero, {quoted});
        break;
    case Bound::AtLeastOne:
        if (!(value >= 1))
            return ErrorOn(input, ErrorCode::BelowOne, {quoted});
        break;
    case Bound::Spacing:
        if (!(value >= 0))
            return ErrorOn(input, ErrorCode::TurnsOverlap, {quoted});
        break;
    }
    if (rule->range && !Within(*rule->range, value))
        return ErrorOn(input, ErrorCode::OutsideRange,
                       {quoted, ExactText(rule->range->least), ExactText(rule->range->most), rule->range->unit});
    return std::nullopt;
}

bool CheckGiven(Errors& errors, Input input, const std::optional<double>& value)
{
    if (!value)
        return true;
    if (std::optional<Error> e = CheckValue(input, *value)) {
        errors.push_back(std::move(*e));
        return false;
    }
    return true;
}

}  // namespace coilab::engine
