#pragma once
// How much the neighbouring turns raise a coil's resistance at radio
// frequency: Medhurst's measured proximity factor.

#include <optional>

namespace coilab {

// phi = the coil's HF resistance over that of the same wire straight and
// isolated at the same frequency (skin effect fully developed), against the
// winding's length over its mean diameter and the wire's diameter over the
// pitch. Nothing where d/p is above 1 (round wire cannot be closer than
// touching), not above 0, or either figure is not a number.
std::optional<double> ProximityFactor(double lengthOverDiameter, double wireOverPitch);

}  // namespace coilab
