#pragma once
// The coil: every figure of the main window and of the analysis window for one
// coil and its tuning capacitor, and the coil at a working frequency.

#include "errors.h"

#include "analysis/coil_analysis.h"
#include "form/memory_form.h"

#include <cstdint>
#include <optional>

namespace coilab::engine {

// Each input optional: one not given is Missing when the coil needs it, else
// takes its default (spacing 0, stray 0, permittivity 1; no capacitor, no
// working frequency, no bandspread).
struct CoilRequest {
    std::optional<double> turns;  // a whole number
    std::optional<double> former;  // mm
    std::optional<double> wire;    // mm
    std::optional<double> spacing;  // mm
    std::optional<double> capacitanceMax;  // pF
    std::optional<double> capacitanceMin;  // pF
    std::optional<double> stray;           // pF
    std::optional<double> permittivity;
    std::optional<double> workingFrequency;  // kHz
    std::optional<double> series;    // pF
    std::optional<double> parallel;  // pF
};

// The main window's coil figures, as its fields hold them (three decimals);
// nothing where a field stays empty.
struct CoilFigures {
    std::optional<double> inductance;  // uH, Wheeler's
    std::optional<double> wireSection;     // mm2
    std::optional<double> wireResistance;  // ohm
    std::optional<double> wireLength;      // m
    std::optional<double> coilLength;      // mm
    std::optional<double> lengthRatio;
    std::optional<double> centreDistance;  // mm
};

// One end of the tuning range as the main window's group shows it.
struct TuningEnd {
    double capacitance = 0;  // pF, as given
    std::optional<double> frequencyKhz;
    std::optional<double> wavelengthM;
    std::optional<double> qrlf;
    std::optional<double> qrlc;
};

struct CoilResult {
    // An input in error is left out: a bad capacitor, stray or working
    // frequency leaves the coil's own figures; a bad or missing turns, former
    // or wire leaves none (computed false).
    Errors errors;
    bool computed = false;
    Coil coil;                  // as computed
    AnalysisSettings circuit;   // the stray, the permittivity, the working frequency, the bandspread
    bool strayGiven = false;    // given rather than taken by default
    bool permittivityGiven = false;
    CoilFigures figures;
    std::optional<TuningEnd> lowest;   // with C max
    std::optional<TuningEnd> highest;  // with C min
    CoilAnalysis analysis;
    // the main window as the coil leaves it, for what reads a window (its
    // notes, the tuning graph)
    MemoryForm form;
};

CoilResult RunCoil(const CoilRequest& request);

// The coil of a Coil and a circuit already checked (a saved report's, a design's row).
CoilResult CoilResultOf(const Coil& coil, const AnalysisSettings& circuit);

}  // namespace coilab::engine
