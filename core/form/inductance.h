#pragma once

#include "form.h"

#include <string>

namespace coilab {

// Wheeler's formula for a single-layer air-core coil, from Turns, WireDiameter,
// CoilDiameter and TurnSpacing; writes Inductance and the wire and coil figures,
// or clears them when an input is not positive.
void CalculateInductance(Form& form);

// The warning about a geometry outside the formula's range, in the given
// language (0 Italian, anything else English); empty when the geometry is fine.
std::string GeometryWarning(const Form& form, int language);

}  // namespace coilab
