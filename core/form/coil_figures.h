#pragma once
// The wire and winding figures of a single-layer coil (physics/winding.h)
// as the inductance and the turns calculations write them into the Form.

#include "form.h"
#include "physics/winding.h"

namespace coilab {

// Writes WireSection, WireResistance, WireLength, CoilLength and LengthRatio, in this order.
void WriteCoilFigures(Form& form, const CoilFigures& figures);

// Clears `first`, then WireLength, CoilLength, WireResistance, WireSection and LengthRatio.
void ClearCoilFigures(Form& form, FieldId first);

}  // namespace coilab
