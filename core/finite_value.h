#pragma once

#include <cmath>
#include <optional>

namespace coilab {

// A computed figure, or nothing when it came out infinite or not a number.
inline std::optional<double> FiniteValue(double value)
{
    if (!std::isfinite(value))
        return std::nullopt;
    return value;
}

// Above 0 and finite: a length, a capacitance, a frequency that can be used.
inline bool PositiveFinite(double value) { return value > 0 && std::isfinite(value); }

}  // namespace coilab
