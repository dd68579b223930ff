#pragma once
// Everything the analysis window shows, for a coil and its tuning capacitor: the
// classic figures beside the exact inductance, Wheeler's error, the
// self-capacitance and self-resonance, and at both ends of the tuning range
// the frequency the circuit really tunes to, a realistic Q and what the
// terminals see. The tuning ends come from the capacitances and the coil
// given, never from frequencies computed for an earlier coil. The main window
// asks with its Form as it stands, every other face with a Coil.

#include "form/form.h"
#include "physics/working_frequency.h"

#include <cstdint>
#include <optional>

namespace coilab {

// A single-layer coil and its tuning capacitor, as the main window's entry
// fields hold them.
struct Coil {
    std::int32_t turns = 0;
    double coilDiameter = 0;  // mm, the former's
    double wireDiameter = 0;  // mm
    double spacing = 0;       // mm between turns
    std::optional<double> capacitanceMax;  // pF, the lowest frequency; none, or one not above 0, tunes nothing
    std::optional<double> capacitanceMin;  // pF, the highest frequency
};

// The coil the main window's fields hold, read by its own rules.
Coil CoilOf(const Form& form);

// What the window asks beyond the coil.
struct AnalysisSettings {
    double formerPermittivity = 1.0;  // relative, inside the winding; 1 for air
    double strayCapacitance = 0.0;    // pF across the tuned circuit: wiring, trimmer, the next stage
    std::optional<double> workingFrequencyKhz;  // the coil at the frequency it is used at, when given
    // a bandspread's fixed capacitors, pF: in series with the tuning capacitor
    // and across the pair (nothing: wired direct, none across). "Tunes to" and
    // the figures at the tuned frequency use them; the main window's frequency
    // does not. One that is no capacitance leaves the tuned figures out.
    std::optional<double> seriesCapacitance;
    std::optional<double> parallelCapacitance;
};

struct TuningEndAnalysis {
    std::optional<double> classicKhz;         // 1/(2 pi sqrt(L C)), the main window's formula and figures
    std::optional<double> classicQ;           // the main window's Q(RLF) at that frequency (DC resistance)
    std::optional<double> tunedKhz;           // round-wire L with C (padded) + self-capacitance + stray
    std::optional<double> differencePercent;  // tuned against classic
    std::optional<double> skinDepthMm;        // at the tuned frequency, as all below
    bool skinUndeveloped = false;             // wire under three skin depths: the proximity table overstates
    std::optional<double> acResistance;       // ohm, skin effect and proximity
    std::optional<double> realisticQ;         // the coil's own; nothing too near the self-resonance
    std::optional<double> effectiveInductance;  // uH, at the terminals, self-capacitance across the coil
    std::optional<double> effectiveQ;
    bool nearSelfResonance = false;  // above 0.7 of the lower of the self-resonance and 1/(2 pi sqrt(L C_s)):
                                     // Q and the terminals' figures mean nothing there
};

struct CoilAnalysis {
    std::optional<double> wheeler;           // uH, the main dialog's formula for this coil
    std::optional<double> currentSheet;      // uH
    std::optional<double> roundWire;         // uH
    std::optional<double> wheelerError;      // percent
    std::optional<double> proximityFactor;   // Medhurst's phi
    std::optional<double> selfCapacitance;   // pF, Knight, on the former
    std::optional<double> selfResonanceKhz;  // Knight's corrected helical line, on the former: the coil's own
    // 1/(2 pi sqrt(L C_s)), round-wire L with the self-capacitance alone: where the
    // lumped model puts a resonance; the figures near resonance are left out above
    // kMeaningfulShare of the lower of the two, the tuning adds C_s to C and the stray
    std::optional<double> lumpedResonanceKhz;
    bool outsideCapacitanceRange = false;    // l/D outside Medhurst's measurements
    TuningEndAnalysis lowest;                // with CapacitanceMax
    TuningEndAnalysis highest;               // with CapacitanceMin
    bool resonanceNearTuning = false;        // self-resonance below three times the highest tuned frequency
    std::optional<WorkingFigures> atWorkingFrequency;  // at the settings' working frequency, on the former
};

CoilAnalysis AnalyseCoil(const Coil& coil, const AnalysisSettings& settings = {});
// The coil the Form holds (CoilOf).
CoilAnalysis AnalyseCoil(const Form& form, const AnalysisSettings& settings = {});

}  // namespace coilab
