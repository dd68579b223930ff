#pragma once
// The tuned circuit: the coil's Inductance with a capacitance at either end
// of the tuning range.

#include "form.h"

namespace coilab {

enum class TuningGroup {
    Lowest,   // CapacitanceMax, FrequencyMin, WavelengthMin, QrlfMin, QrlcMin
    Highest,  // CapacitanceMin, FrequencyMax, WavelengthMax, QrlfMax, QrlcMax
};

struct TuningFields {
    FieldId capacitance;
    FieldId frequency;
    FieldId wavelength;
    FieldId qrlf;
    FieldId qrlc;
};

TuningFields FieldsOf(TuningGroup group);

// Formulas over SI values; each reads Inductance / WireResistance itself.
double ResonantFrequency(const Form& form, double capacitanceF);      // Hz, 0 when not computable
double QualityRLF(const Form& form, double frequencyHz);              // 2 pi f L / R, 0 when R <= 0
double QualityRLC(const Form& form, double inductanceH, double capacitanceF);  // sqrt(L / C) / R

// Frequency, wavelength and both Q values of the group from Inductance and its capacitance.
void CalculateTuning(Form& form, TuningGroup group);
// The group's capacitance that tunes its frequency with Inductance.
void CapacitanceForFrequency(Form& form, TuningGroup group);
// The Inductance that tunes FrequencyMin with CapacitanceMax.
void InductanceForFrequency(Form& form);
// Keep wavelength and Q(RLF) in step with a frequency the user types, and back.
void FrequencyChanged(Form& form, TuningGroup group);
void WavelengthChanged(Form& form, TuningGroup group);

}  // namespace coilab
