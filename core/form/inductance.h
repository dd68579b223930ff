#pragma once

#include "form.h"
#include "language.h"

#include <string>

namespace coilab {

// Wheeler's formula for a single-layer air-core coil, from Turns, WireDiameter,
// CoilDiameter and TurnSpacing; writes Inductance and the wire and coil figures,
// or clears them when an input is not positive.
void CalculateInductance(Form& form);

// The warning about a geometry outside the formula's range, in the given
// language; empty when the geometry is fine.
std::string GeometryWarning(const Form& form, Language language);

}  // namespace coilab
