#pragma once
// Inductance of a single-layer solenoid beyond Wheeler's formula: the exact
// current sheet (Nagaoka's coefficient from elliptic integrals), Rosa's
// corrections for round wire, and how far Wheeler's value lies from the sheet.
// Pure functions of the coil's figures in the fields' units (mm); a figure
// that cannot be computed is nothing, never inf or nan.

#include "winding.h"

#include <cstdint>
#include <optional>

namespace coilab {

// Nagaoka's coefficient of a current sheet whose diameter is `diameterOverLength`
// times its length (Nagaoka 1909; exact form with complete elliptic integrals).
std::optional<double> NagaokaCoefficient(double diameterOverLength);

// L = mu0 pi r^2 N^2 K(2r/l) / l, in uH: the winding as a current sheet of its length.
std::optional<double> CurrentSheetInductance(const Winding& w);

// Rosa's correction for the self-inductance of round wire, A = 5/4 - ln(2p/d) (needs d <= p).
std::optional<double> RosaSelfCorrection(double wireDiameter, double pitch);
// Rosa's correction for the mutual inductance of round turns, B(N).
std::optional<double> RosaMutualCorrection(std::int32_t turns);

// The current sheet N pitches long less Rosa's corrections, in uH (needs d <= p).
std::optional<double> RoundWireInductance(const Winding& w);

// Wheeler's 1928 formula r^2 N^2 / (9r + 10l) in uH, rewritten for lengths in mm
// (mean radius and winding length); the main dialog's inductance.
double WheelerFormula(double turns, double meanRadius, double length);

// The same for a winding, nothing when it cannot be computed.
std::optional<double> WheelerInductance(const Winding& w);

// Wheeler's value against the current sheet, in percent.
std::optional<double> WheelerError(const Winding& w);

}  // namespace coilab
