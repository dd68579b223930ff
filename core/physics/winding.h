#pragma once
// The geometry of a single-layer winding and its wire, in the fields' units
// (mm, mm2, m, ohm): where the turns sit, how long the winding and its wire
// are, and the wire's resistance to direct current. Every window, the
// analysis and the design measure a coil with these.

#include <cstdint>

namespace coilab {

// Radius to the centre of the wire, in mm.
double MeanRadius(double coilDiameter, double wireDiameter);
// N wire diameters and N - 1 gaps, in mm; 0 for no turns.
double WindingLength(std::int32_t turns, double wireDiameter, double spacing);
// From the centre of one turn to the next (the pitch), in mm: the gap and one wire.
double CentreDistance(double spacing, double wireDiameter);

// A winding as the fields give it: turns, former diameter D, wire diameter d
// and the gap s between turns, in mm.
struct Winding {
    std::int32_t turns = 0;
    double coilDiameter = 0;
    double wireDiameter = 0;
    double spacing = 0;

    double MeanRadius() const;  // r = (D + d) / 2
    double Length() const;      // l = s (N - 1) + N d
    double Pitch() const;       // p = s + d
    // Positive turns and diameters and a positive winding length.
    bool IsValid() const;
};

// The wire and winding figures the main window shows.
struct CoilFigures {
    double section;     // mm2
    double resistance;  // ohm, direct current, copper at 0.0175 ohm mm2/m
    double wireLength;  // m: N circumferences at the mean radius
    double length;      // mm, the winding
    double ratio;       // the winding's length over the former's diameter
};

CoilFigures ComputeCoilFigures(std::int32_t turns, double wireDiameter, double coilDiameter, double spacing);

}  // namespace coilab
