#pragma once
// Where a coil stops being an inductor: its self-capacitance, and the
// frequency at which it resonates by itself. Pure functions of the winding
// (fields' units, mm); nothing where a figure cannot be computed.

#include "solenoid.h"

#include <optional>

namespace coilab {

// Knight's (2016) self-capacitance of a single-layer coil, in pF: in air, or
// wound on a solid former of the given relative permittivity (1 or more).
std::optional<double> SelfCapacitanceKnight(const Winding& w, double formerPermittivity = 1.0);

// What the helical-line model needs of a coil, in metres.
struct HelixShape {
    double meanDiameter = 0;     // D, to the wire's centre
    double length = 0;           // l, the winding's length
    double conductorLength = 0;  // l_w, the wire along the helix
};

// The winding's shape: D = former + wire, l as the main window computes it,
// l_w = N sqrt((pi D)^2 + p^2).
HelixShape ShapeOf(const Winding& w);

// The first self-resonance of a free coil (Knight 2016): the corrected
// helical-line model, and the plain sheath helix it corrects, for comparison.
struct SelfResonance {
    double frequencyHz = 0;        // corrected for the ends and for long coils
    double velocityFactor = 0;     // VF, the wave's speed along the wire over c
    double sheathFrequencyHz = 0;  // the plain sheath helix, without the corrections
    double sheathVelocityFactor = 0;
};

// `inner` is the relative permittivity inside the coil (the former; 1 for
// air), `outer` that around it.
std::optional<SelfResonance> KnightSelfResonance(const HelixShape& shape, double inner = 1.0, double outer = 1.0);

// The corrected self-resonant frequency of a winding in air around it, in Hz.
std::optional<double> SelfResonantFrequency(const Winding& w, double formerPermittivity = 1.0);

// Above this share of the self-resonant frequency a coil is no plain inductor
// and its Q means nothing.
inline constexpr double kMeaningfulShare = 0.7;

// The winding's length over its mean diameter lies where Medhurst measured the
// self-capacitance that Knight's formula was fitted to (0.1 to 50).
bool InMedhurstRange(const Winding& w);

}  // namespace coilab
