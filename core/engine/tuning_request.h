#pragma once
// The main window's backward calculations and its tuning range: the turns
// that give an inductance, the capacitance or the inductance that tunes a
// frequency, and both ends of the range an inductance tunes with a capacitor.

#include "coil_request.h"
#include "errors.h"

#include <cstdint>
#include <optional>

namespace coilab::engine {

// The turns for an inductance, with the coil's former, wire and spacing.
struct TurnsRequest {
    std::optional<double> inductance;  // uH
    std::optional<double> former;      // mm
    std::optional<double> wire;        // mm
    std::optional<double> spacing;     // mm, 0 when not given
};

struct TurnsResult {
    Errors errors;  // also when Wheeler's formula has no root: NoTurnsForSpacing, NoTurnsBeyondReach, BelowOneTurn
    std::optional<std::int32_t> turns;
    CoilFigures figures;  // the coil of those whole turns, Wheeler's inductance of them
    MemoryForm form;      // the main window after the calculation, for its notes
};

TurnsResult RunTurns(const TurnsRequest& request);

// The capacitance that tunes an inductance to a frequency (pF, as the field holds it).
struct CapacitanceRequest {
    std::optional<double> frequency;   // kHz
    std::optional<double> inductance;  // uH
};
struct CapacitanceResult {
    Errors errors;
    std::optional<double> capacitance;  // pF
};
CapacitanceResult RunCapacitance(const CapacitanceRequest& request);

// The inductance that tunes a capacitance to a frequency (uH, as the field holds it).
struct InductanceRequest {
    std::optional<double> frequency;    // kHz
    std::optional<double> capacitance;  // pF (the main window's C max)
};
struct InductanceResult {
    Errors errors;
    std::optional<double> inductance;  // uH
};
InductanceResult RunInductance(const InductanceRequest& request);

// Both ends of the range an inductance tunes with a capacitor's C max and C
// min: the main window's frequency and wavelength at each (its Q values need
// the coil's wire: the coil request gives them).
struct TuningRangeRequest {
    std::optional<double> inductance;      // uH
    std::optional<double> capacitanceMax;  // pF
    std::optional<double> capacitanceMin;  // pF
};
struct TuningRangeResult {
    Errors errors;
    std::optional<TuningEnd> lowest;   // with C max
    std::optional<TuningEnd> highest;  // with C min
};
TuningRangeResult RunTuningRange(const TuningRangeRequest& request);

}  // namespace coilab::engine
