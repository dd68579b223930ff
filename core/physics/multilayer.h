#pragma once
// The layered multilayer solenoid: n turns to a layer, m layers wound one
// over the other, each turn straight over the one beneath (not nested in its
// groove). Its inputs as the user names them, its shape, Wheeler's and the
// exact inductance, and every figure of kind_figures.h. Lengths in mm.

#include "coaxial_loops.h"
#include "kind_figures.h"

#include <cstdint>
#include <optional>

namespace coilab {

struct MultilayerCoil {
    double formerDiameter = 0;   // the former's outside, where the first layer lies
    double wireDiameter = 0;     // bare copper
    double overallDiameter = 0;  // the wire with its enamel; 0 for bare wire
    std::int32_t turnsPerLayer = 0;
    std::int32_t layers = 0;
    double turnGap = 0;          // between neighbouring turns of a layer; 0 close wound
    double layerInsulation = 0;  // between one layer and the next (paper, tape); 0 for none
    // The enamel's relative permittivity, for the self-capacitance: polyurethane
    // and polyesterimide enamels lie between 3 and 4.
    double enamelPermittivity = 3.5;
};

// Where the turns lie and Wheeler's dimensions (Wheeler 1928: a the mean
// radius, b the winding's length, c its depth).
struct MultilayerShape {
    std::int32_t turns = 0;     // N = n m
    double wire = 0;            // the wire with its enamel
    double axialPitch = 0;      // p = wire + gap
    double layerPitch = 0;      // q = wire + insulation
    double firstLayerRadius = 0;  // to the wire's centre: D0/2 + wire/2
    double length = 0;          // b = n p
    double depth = 0;           // c = m q
    double meanRadius = 0;      // a = D0/2 + c/2
    double outerDiameter = 0;   // over the last layer's wire
};

// The first input out of its range, or nothing.
std::optional<KindError> CheckMultilayer(const MultilayerCoil& coil);

MultilayerShape ShapeOf(const MultilayerCoil& coil);

// Wheeler's (1928) multilayer formula in uH, from a, b and c in mm.
double WheelerMultilayerInductance(double meanRadius, double length, double depth, double turns);

// The exact inductance of the coil's coaxial turns in uH (coaxial_loops.h),
// summing each distinct pair once: m (m + 1) / 2 x n mutual inductances.
double MultilayerExactInductance(const MultilayerCoil& coil, TurnCurrent current = TurnCurrent::Spread);

// R_ac / R_dc at f: one layer as the single layer (skin effect and Medhurst's
// proximity), several by Dowell (1966).
std::optional<double> MultilayerResistanceFactor(const MultilayerCoil& coil, double frequencyHz);

// The self-capacitance in pF of several layers, or why there is none
// (kind_figures.h); one layer is the single layer's (Knight).
struct MultilayerCapacitance {
    std::optional<double> picofarads;
    NoCapacitanceReason reason = NoCapacitanceReason::None;
};
MultilayerCapacitance MultilayerSelfCapacitance(const MultilayerCoil& coil);

// Every figure, or the first input out of its range.
KindResult AnalyseMultilayer(const MultilayerCoil& coil, const KindCircuit& circuit = {});

}  // namespace coilab
