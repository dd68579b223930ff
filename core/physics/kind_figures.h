#pragma once
// What the engine gives for a coil of another kind than the single layer (a
// layered multilayer, a flat spiral): both inductances, the wire, the loss
// and Q at a working frequency, the self-capacitance and self-resonance
// where a model deserves trust, and the tuning range. Every model is named
// by a value, and every figure left out says why, for the faces to put into
// words. Lengths in mm, inductances in uH, capacitances in pF, frequencies in Hz.

#include "kind_inputs.h"

#include <cstdint>
#include <optional>
#include <variant>

namespace coilab {

// What the coil tunes with and where it works, as the single layer's analysis takes it.
struct KindCircuit {
    std::optional<double> workingFrequencyHz;  // the figures at the frequency the coil is used at
    std::optional<double> capacitanceMax;      // pF, the tuning capacitor's ends: the tuning range
    std::optional<double> capacitanceMin;
    double strayCapacitance = 0;               // pF across the tuned circuit
    std::optional<double> seriesCapacitance;   // pF, a bandspread's fixed capacitors (tuned_circuit.h)
    std::optional<double> parallelCapacitance;
};

// How the resistance at a frequency is reckoned.
enum class LossModel : std::uint8_t {
    SkinAndMedhurst,  // one layer: the isolated wire's skin effect times Medhurst's measured proximity factor
    Dowell,           // several layers: Dowell (1966), skin and proximity of the layers together
    SkinOnly,         // the isolated wire's skin effect alone: no established proximity model (spirals)
};

// Where the self-capacitance and self-resonance come from.
enum class CapacitanceModel : std::uint8_t {
    None,        // left out: NoCapacitanceReason says why
    Knight,      // one layer: Knight (2016), as the single layer, and his corrected helical line's resonance
    Layers,      // several layers: Massarini and Kazimierczuk (1997), layer to layer; the lumped resonance
};

// Why the self-capacitance and self-resonance are left out.
enum class NoCapacitanceReason : std::uint8_t {
    None,              // given
    SpiralNoModel,     // no closed form for a flat spiral deserves a builder's trust
    BareWire,          // touching layers of bare wire: the model needs enamel between them
    LayersApart,       // insulation between the layers: the model covers touching layers only
};

struct KindAtFrequency {
    double frequencyHz = 0;
    double skinDepthMm = 0;
    double resistanceFactor = 0;  // R_ac / R_dc
    double acResistance = 0;      // ohm
    bool nearSelfResonance = false;  // above 0.7 of the self-resonance: Q and the terminals' figures left out
    std::optional<double> coilQ;     // 2 pi f L / R_ac, the coil's own
    std::optional<double> terminalInductance;  // uH, with C_s across (tuned_circuit.h, AtTerminals)
    std::optional<double> terminalQ;
};

struct KindTuningEnd {
    std::optional<double> tunedHz;  // the exact L with C (padded), C_s when known and the stray
    std::optional<KindAtFrequency> atTuned;
};

struct KindFigures {
    std::int32_t turns = 0;
    double wheelerInductance = 0;  // uH, Wheeler (1928)
    double exactInductance = 0;    // uH, coaxial turns (coaxial_loops.h), current spread over the wire
    double wheelerError = 0;       // percent, Wheeler's against the exact
    double outerDiameter = 0;      // mm, over the wire
    double windingLength = 0;      // mm along the axis (a spiral: one wire with its enamel)
    double depth = 0;              // mm, radial
    double meanRadius = 0;         // mm, Wheeler's a
    double wireLengthM = 0;        // m, the turns' circles at the wire's centre, leads left out
    double dcResistance = 0;       // ohm, annealed copper
    LossModel lossModel = LossModel::SkinOnly;
    bool lossModelStretched = false;  // Dowell where the winding is shorter than deep: its end fields are not his
    CapacitanceModel capacitanceModel = CapacitanceModel::None;
    NoCapacitanceReason noCapacitance = NoCapacitanceReason::None;
    std::optional<double> selfCapacitance;  // pF
    std::optional<double> selfResonanceHz;  // Knight's for one layer; else 1 / (2 pi sqrt(L C_s)), lumped
    std::optional<KindAtFrequency> atWorkingFrequency;
    KindTuningEnd lowest;   // with the capacitor's most
    KindTuningEnd highest;  // with its least
};

// A coil's figures, or what is wrong with its inputs.
using KindResult = std::variant<KindFigures, KindError>;

}  // namespace coilab
