#pragma once
// The exact inductance of any air coil whose turns are coaxial circles (a
// single layer, a layered multilayer, a flat spiral): each turn's own
// inductance plus the mutual inductance of every pair of turns. Lengths in
// mm, inductances in uH.

#include <span>

namespace coilab {

// The mutual inductance of two coaxial circular filaments of radii r1, r2,
// their planes z apart (Maxwell). Nothing is returned for coincident circles:
// 0 where a radius is not positive or a figure is not finite.
double CoaxialMutualInductance(double r1, double r2, double z);

// How the current lies in a turn's wire: spread over its section (low
// frequency) or on its surface (skin effect developed).
enum class TurnCurrent { Spread, Surface };

// A circle of round wire, radius R to the wire's centre, wire radius rho
// (Rosa & Grover 1912). 0 where it cannot be computed (rho >= R).
double TurnSelfInductance(double radius, double wireRadius, TurnCurrent current = TurnCurrent::Spread);

// One turn: its radius to the wire's centre and its place along the axis.
struct CoaxialTurn {
    double radius = 0;
    double z = 0;
};

// L = sum of the turns' own inductances + sum over every ordered pair of the
// mutual inductance, for round wire of the given radius at the turns' centres.
// N (N - 1) / 2 pairs: for a regular coil use the sums that exploit its
// repeats (multilayer.h, flat_spiral.h).
double CoaxialTurnsInductance(std::span<const CoaxialTurn> turns, double wireRadius,
                              TurnCurrent current = TurnCurrent::Spread);

}  // namespace coilab
