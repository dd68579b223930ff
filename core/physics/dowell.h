#pragma once
// The AC resistance of a winding of several layers: Dowell's (1966) one-
// dimensional solution, for round wire through its equivalent square
// conductor and foil.

#include <cstdint>
#include <optional>

namespace coilab {

// R_ac / R_dc of a winding of `layers` layers of round wire of bare diameter
// d (mm) at an axial pitch p (mm) at f (Hz). Nothing where a figure is not
// positive and finite, or d > p.
std::optional<double> DowellFactor(double wireDiameter, double axialPitch, std::int32_t layers, double frequencyHz);

// The same from Dowell's Delta and the number of layers.
std::optional<double> DowellFactorOfDelta(double delta, std::int32_t layers);

}  // namespace coilab
