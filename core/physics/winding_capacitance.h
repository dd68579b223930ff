#pragma once
// The self-capacitance of a layered winding: the capacitance between two
// touching enamelled turns (Massarini and Kazimierczuk 1997), between two
// layers, and the winding's equivalent capacitance from the energy the layers
// store. Lengths in mm, capacitances in pF.

#include <cstdint>
#include <optional>
#include <span>

namespace coilab {

// Two parallel round wires of bare radius r_c with enamel out to r_o, of
// relative permittivity eps_r, touching along a length l_t (mm): the
// capacitance between them in air. Nothing for bare wire (r_o = r_c: the
// wires would touch metal to metal) or a figure that is not positive.
std::optional<double> TouchingTurnsCapacitance(double wireRadius, double overallRadius, double enamelPermittivity,
                                               double length);

// A winding of layers wound to and fro (each layer returning under the
// next, the usual "U" way), with the capacitance between each pair of
// neighbouring layers: the equivalent capacitance across the winding,
// 4 / (3 m^2) x the sum of the m - 1 layer capacitances. 0 for one layer.
double LayeredWindingCapacitance(std::span<const double> betweenLayers);

}  // namespace coilab
