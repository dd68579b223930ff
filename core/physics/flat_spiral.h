#pragma once
// The flat spiral (pancake; a spiderweb, woven over and under its spokes, is
// reckoned as one): N turns in one plane, each a radial pitch outside the
// last. Its inputs, its shape, Wheeler's and the exact inductance, and every
// figure of kind_figures.h. Lengths in mm.

#include "coaxial_loops.h"
#include "kind_figures.h"

#include <cstdint>
#include <optional>

namespace coilab {

struct FlatSpiral {
    double innerDiameter = 0;    // inside the first turn
    double wireDiameter = 0;     // bare copper
    double overallDiameter = 0;  // the wire with its enamel; 0 for bare wire
    std::int32_t turns = 0;
    double radialPitch = 0;      // from one turn's centre to the next, at least the wire with its enamel
};

// Where the turns lie and Wheeler's dimensions (Wheeler 1928: a the mean
// radius, c the depth).
struct FlatSpiralShape {
    double wire = 0;             // the wire with its enamel
    double firstTurnRadius = 0;  // to the wire's centre: Di/2 + wire/2
    double depth = 0;            // c = N p
    double meanRadius = 0;       // a = Di/2 + c/2
    double outerDiameter = 0;    // over the last turn's wire
};

std::optional<KindError> CheckFlatSpiral(const FlatSpiral& spiral);

FlatSpiralShape ShapeOf(const FlatSpiral& spiral);

// Wheeler's (1928) flat spiral formula in uH, from a and c in mm.
double WheelerSpiralInductance(double meanRadius, double depth, double turns);

// The exact inductance of the spiral's coaxial circles in uH (coaxial_loops.h):
// N (N - 1) / 2 mutual inductances, all in one plane.
double FlatSpiralExactInductance(const FlatSpiral& spiral, TurnCurrent current = TurnCurrent::Spread);

// Every figure, or the first input out of its range. The loss is the isolated
// wire's skin effect alone (LossModel::SkinOnly): Q is an upper bound. No
// self-capacitance (NoCapacitanceReason::SpiralNoModel): the tuning range
// takes the stray alone.
KindResult AnalyseFlatSpiral(const FlatSpiral& spiral, const KindCircuit& circuit = {});

}  // namespace coilab
