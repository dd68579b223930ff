#pragma once
// What every kind of coil shares once its inductance, resistance and
// self-capacitance are known: the circuit's inputs checked, the figures at
// the working frequency and at both ends of the tuning range. The single
// layer's own rules are reused (tuned_circuit.h, wire_loss.h), never copied.

#include "kind_figures.h"

#include <functional>
#include <optional>

namespace coilab {

// The first input of the circuit that is out of its range, or nothing.
std::optional<KindError> CheckCircuit(const KindCircuit& circuit);

// R_ac / R_dc of the coil at a frequency in Hz, nothing where it cannot be computed.
using ResistanceFactorAt = std::function<std::optional<double>(double frequencyHz)>;

// The figures at f of a coil whose exact inductance, DC resistance and (when
// known) self-capacitance and self-resonance `figures` already holds.
std::optional<KindAtFrequency> KindFiguresAt(const KindFigures& figures, const ResistanceFactorAt& factor,
                                             double frequencyHz);

// Fills the working frequency's figures and the tuning range's from the circuit.
void FillCircuitFigures(KindFigures& figures, const KindCircuit& circuit, const ResistanceFactorAt& factor);

}  // namespace coilab
