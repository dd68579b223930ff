#pragma once
// The wire and winding figures of a single-layer coil, which the inductance
// and the turns calculations both write.

#include "form.h"

#include <cstdint>

namespace coilab {

// Radius to the centre of the wire, in mm.
double MeanRadius(double coilDiameter, double wireDiameter);
// N wire diameters and N - 1 gaps, in mm; 0 for no turns.
double WindingLength(std::int32_t turns, double wireDiameter, double spacing);

struct CoilFigures {
    double section;     // WireSection, mm2
    double resistance;  // WireResistance, ohm
    double wireLength;  // WireLength, m: N circumferences at the mean radius
    double length;      // CoilLength, mm
    double ratio;       // LengthRatio: winding length over the former's diameter
};

CoilFigures ComputeCoilFigures(std::int32_t turns, double wireDiameter, double coilDiameter, double spacing);

// Writes WireSection, WireResistance, WireLength, CoilLength and LengthRatio, in this order.
void WriteCoilFigures(Form& form, const CoilFigures& figures);

// Clears `first`, then WireLength, CoilLength, WireResistance, WireSection and LengthRatio.
void ClearCoilFigures(Form& form, FieldId first);

}  // namespace coilab
