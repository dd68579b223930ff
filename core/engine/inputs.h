#pragma once
// The engine's rules for one input's number: how it is read when typed (the
// strict, locale-free reading of numbers/strict_number.h), and what it may
// be (above 0, 0 and more, within what any coil can be: input_ranges.h).

#include "errors.h"
#include "input_ranges.h"

#include <optional>
#include <string_view>

namespace coilab::engine {

enum class Bound { Any, AboveZero, AtLeastZero, AtLeastOne, Spacing };

struct InputRule {
    Input input;
    bool whole;                  // a whole number (the turns)
    Bound bound;
    const InputRange* range;     // nullptr: none beyond the bound
};

// The rule of an input that takes a number; nullptr for a list or a text.
const InputRule* RuleOf(Input input);

// A number as typed into `input`'s field: nothing when the text is empty (not
// given), else its value or why it is none. The bound and range are not checked.
struct Typed {
    std::optional<double> value;
    std::optional<Error> error;
};
Typed ReadTyped(Input input, std::string_view text);

// A number against `input`'s bound and range; `shown` is how the error quotes
// it (empty: its exact text).
std::optional<Error> CheckValue(Input input, double value, std::string_view shown = {});

// Each given value of a request checked (CheckValue), the errors appended;
// true when all were fine.
bool CheckGiven(Errors& errors, Input input, const std::optional<double>& value);

}  // namespace coilab::engine
