#pragma once
// What is wrong with a coil of another kind than the single layer, as a value:
// which input and why, with the range it must lie in. The faces put it into
// words in their own language; the engine never does.

#include "input_ranges.h"

#include <cstdint>
#include <optional>

namespace coilab {

// The inputs of the layered multilayer coil, the flat spiral and the circuit
// they tune, each named once for every face.
enum class KindField : std::uint8_t {
    FormerDiameter,     // multilayer: the former's outside, where the first layer lies
    InnerDiameter,      // spiral: inside the first turn
    WireDiameter,       // bare copper
    OverallDiameter,    // the wire with its enamel
    TurnsPerLayer,
    Layers,
    Turns,              // spiral
    TurnGap,            // multilayer: the gap between neighbouring turns of a layer
    LayerInsulation,    // multilayer: what lies between one layer and the next
    RadialPitch,        // spiral: from one turn's centre to the next, outward
    EnamelPermittivity,
    WorkingFrequency,
    CapacitanceMax,
    CapacitanceMin,
    StrayCapacitance,
    SeriesCapacitance,
    ParallelCapacitance,
};

enum class KindProblem : std::uint8_t {
    OutOfRange,          // not a number, or outside [least, most]
    BelowWire,           // the overall diameter is less than the bare wire's
    PitchBelowWire,      // the spiral's pitch is less than the wire with its enamel: turns would overlap
    TooManyTurns,        // more turns than the exact sum is offered for (kMostKindTurns)
    MinAboveMax,         // the capacitor's least capacitance is above its most
};

struct KindError {
    KindProblem code = KindProblem::OutOfRange;
    KindField field = KindField::WireDiameter;
    double least = 0;  // the range the value must lie in (OutOfRange, TooManyTurns)
    double most = 0;
};

// The error of a value outside its field's range (inclusive), or nothing.
inline std::optional<KindError> OutsideRange(const InputRange& range, KindField field, double value)
{
    if (Within(range, value))
        return std::nullopt;
    return KindError{KindProblem::OutOfRange, field, range.least, range.most};
}

// The most turns a coil of these kinds may have: a layered coil's exact sum
// takes layers (layers + 1) / 2 x turns per layer pairs, a spiral's N (N - 1) / 2;
// both stay well under a second here.
inline constexpr std::int32_t kMostKindTurns = 20000;
inline constexpr std::int32_t kMostLayers = 500;
inline constexpr std::int32_t kMostSpiralTurns = 5000;

}  // namespace coilab
