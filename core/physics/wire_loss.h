#pragma once
// The coil's resistance at radio frequency, and the Q it gives: the skin
// effect in the round copper wire and the proximity of the other turns.
// Pure functions; nothing where a figure cannot be computed.

#include "solenoid.h"

#include <optional>

namespace coilab {

// The realistic figures take annealed copper at 20 C, 1/58 ohm mm2/m
// (constants::kAnnealedCopperResistivity); the main window's wire resistance
// keeps its own 0.0175.

// Depth of the current in copper at a frequency in Hz, in mm.
std::optional<double> SkinDepth(double frequencyHz);

// AC over DC resistance of a straight round copper wire of diameter d (mm) at f (Hz).
std::optional<double> SkinEffectRatio(double wireDiameter, double frequencyHz);

// Whether the skin effect is developed enough for Medhurst's proximity table,
// which was measured where it is: the wire at least three skin depths thick.
bool SkinEffectDeveloped(double wireDiameter, double frequencyHz);

// Medhurst's proximity factor of the winding (proximity.h), from its l/D and
// d/p; 1 for a lone turn, which has no neighbours.
std::optional<double> WindingProximityFactor(const Winding& w);

// Medhurst measured coils of about 30 to 50 turns: below this many the table
// is read as if the winding were as long and as tightly pitched, which his
// measurements do not reach (a lone turn excepted: it has no neighbours).
inline constexpr int kMedhurstFewestTurns = 30;
bool ProximityMeasured(const Winding& w);

// The winding's resistance to direct current in annealed copper, in ohm.
std::optional<double> DcResistance(const Winding& w);

// The winding's resistance at f, in ohm: its DC resistance in annealed copper
// raised by the skin effect of the straight wire and by the proximity factor.
std::optional<double> AcResistance(const Winding& w, double frequencyHz);

// 2 pi f L / R for L in uH and R in ohm.
std::optional<double> Quality(double frequencyHz, double inductanceMicrohenries, double resistance);

}  // namespace coilab
