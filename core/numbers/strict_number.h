#pragma once
// Numbers read strictly as the C locale writes them (whatever the process's
// locale), the whole text a number and nothing around it, as coilab-calc's
// options and the engine's requests take them; and numbers as coilab-calc
// prints them.

#include <cstdint>
#include <string>
#include <string_view>

namespace coilab {

enum class NumberProblem { None, NotANumber, NotWhole, OutOfRange };

struct NumberReading {
    double value = 0;
    NumberProblem problem = NumberProblem::None;
};

// The whole text must be [+|-] digits [. digits] [(e|E) [+|-] digits], with
// digits on at least one side of the full stop; nothing around it. "nan",
// "inf", "0x10" and "1,5" are no numbers; a value beyond a double is out of range.
NumberReading ReadDecimal(std::string_view text);

// [+|-] digits that fit 32 signed bits; "12.5" and "1e2" are numbers but not whole.
NumberReading ReadWhole(std::string_view text);

// The value rounded to `decimals` as the windows show it, without the zeros
// that end its decimals (143.680 gives "143.68", 50.000 gives "50", -0.00 gives
// "0"); a value that would take more than 24 characters so, in the shortest
// form with an exponent (1e+300). Empty for a value that is not finite.
std::string RoundedText(double value, int decimals);

// The shortest fixed-notation text that reads back as the same double; past
// 24 characters the shortest form with an exponent.
std::string ExactText(double value);

}  // namespace coilab
