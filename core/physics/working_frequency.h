#pragma once
// A coil at the frequency it is used at: what a bridge or an analyser would
// read across its terminals (the self-capacitance in parallel), the loss of
// the wire there, and how far the frequency is from the coil's own resonance.
// Pure function of the winding (fields' units, mm) and the frequency.

#include "solenoid.h"

#include <optional>

namespace coilab {

struct WorkingFigures {
    double frequencyHz = 0;
    double inductance = 0;        // uH, round wire (Rosa), the coil's own
    double selfCapacitance = 0;   // pF, Knight, on the former
    double selfResonanceHz = 0;   // Knight's corrected helical line
    double lumpedResonanceHz = 0;  // 1 / (2 pi sqrt(L C_s)), where the lumped model puts it
    double limitHz = 0;           // the lower of the two
    double shareOfResonance = 0;  // f over Knight's self-resonance
    double skinDepthMm = 0;
    bool skinUndeveloped = false;  // wire under three skin depths: the proximity table overstates
    double proximityFactor = 0;    // Medhurst's phi (1 for a lone turn)
    bool proximityMeasured = true;  // enough turns for Medhurst's measurements (wire_loss.h)
    double resistance = 0;         // ohm, the coil's own: skin effect and proximity, annealed copper
    double coilQ = 0;              // 2 pi f L / R, the coil's own
    // What the terminals see; nothing where f is too close to resonance for
    // the lumped model (above kMeaningfulShare of limitHz).
    bool tooCloseToResonance = false;
    std::optional<double> effectiveInductance;  // uH
    std::optional<double> effectiveResistance;  // ohm
    std::optional<double> reactance;            // ohm, 2 pi f L_eff
    std::optional<double> terminalQ;
};

// Nothing for a winding that cannot be computed or a frequency that is not
// positive and finite.
std::optional<WorkingFigures> FiguresAtFrequency(const Winding& w, double frequencyHz, double formerPermittivity = 1.0);

}  // namespace coilab
