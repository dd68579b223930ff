#include "tuning.h"

#include "constants.h"
#include "physics/tuned_circuit.h"

#include <cmath>

namespace coilab {

using namespace constants;

TuningFields FieldsOf(TuningGroup group)
{
    if (group == TuningGroup::Lowest)
        return {FieldId::CapacitanceMax, FieldId::FrequencyMin, FieldId::WavelengthMin, FieldId::QrlfMin,
                FieldId::QrlcMin};
    return {FieldId::CapacitanceMin, FieldId::FrequencyMax, FieldId::WavelengthMax, FieldId::QrlfMax,
            FieldId::QrlcMax};
}

double ResonantFrequency(const Form& form, double capacitanceF)
{
    const double l = form.ReadNumber(FieldId::Inductance) / kMicro;
    if (!(capacitanceF > 0) || l <= 0)
        return 0;
    return Resonance(l, capacitanceF, kTwoPi);
}

double QualityRLF(const Form& form, double frequencyHz)
{
    const double r = form.ReadNumber(FieldId::WireResistance);
    const double l = form.ReadNumber(FieldId::Inductance) / kMicro;
    if (r <= 0)
        return 0;
    return frequencyHz * kTwoPi * l / r;
}

// The series tuned circuit's quality factor sqrt(L / C) / R: the reactance
// of either element at resonance over the loss resistance, the same number as
// 2 pi f L / R there.
double QualityRLC(const Form& form, double inductanceH, double capacitanceF)
{
    const double r = form.ReadNumber(FieldId::WireResistance);
    if (!(capacitanceF > 0) || r <= 0)
        return 0;
    return std::sqrt(inductanceH / capacitanceF) / r;
}

void CalculateTuning(Form& form, TuningGroup group)
{
    const TuningFields f = FieldsOf(group);
    const double c = form.ReadNumber(f.capacitance) / kPico;
    const double l = form.ReadNumber(FieldId::Inductance) / kMicro;
    if (l <= 0 || !(c > 0)) {
        for (FieldId id : {f.frequency, f.wavelength, f.qrlf, f.qrlc})
            form.Clear(id);
        return;
    }
    const double frequency = Resonance(l, c, kTwoPiKilo);
    const double wavelength = kLightSpeedKm / frequency;
    const double qf = QualityRLF(form, frequency * kKilo);
    const double qc = QualityRLC(form, l, c);
    form.WriteNumber(f.frequency, frequency);
    form.WriteNumber(f.wavelength, wavelength);
    form.WriteNumber(f.qrlf, qf);
    form.WriteNumber(f.qrlc, qc);
}

void CapacitanceForFrequency(Form& form, TuningGroup group)
{
    const TuningFields f = FieldsOf(group);
    const double l = form.ReadNumber(FieldId::Inductance) / kMicro;
    const double frequency = form.ReadNumber(f.frequency) * kKilo;
    if (frequency <= 0 || l <= 0) {
        form.Clear(f.capacitance);
        return;
    }
    form.WriteNumber(f.capacitance, kPico / (AngularSquared(frequency) * l));
}

void InductanceForFrequency(Form& form)
{
    const double c = form.ReadNumber(FieldId::CapacitanceMax) / kPico;
    const double frequency = form.ReadNumber(FieldId::FrequencyMin) * kKilo;
    if (frequency <= 0 || !(c > 0)) {
        form.Clear(FieldId::Inductance);
        return;
    }
    form.WriteNumber(FieldId::Inductance, kMicro / (AngularSquared(frequency) * c));
}

void FrequencyChanged(Form& form, TuningGroup group)
{
    const TuningFields f = FieldsOf(group);
    if (!form.HasFocus(f.frequency))
        return;
    const double x = form.ReadNumber(f.frequency);
    if (x > 0)
        form.WriteNumber(f.wavelength, kLightSpeedKm / x);
    else
        form.Clear(f.wavelength);
    form.WriteNumber(f.qrlf, QualityRLF(form, x * kKilo));
}

void WavelengthChanged(Form& form, TuningGroup group)
{
    const TuningFields f = FieldsOf(group);
    if (!form.HasFocus(f.wavelength))
        return;
    const double lambda = form.ReadNumber(f.wavelength);
    double frequency = 0;
    if (lambda > 0) {
        frequency = kLightSpeedKm / lambda;
        form.WriteNumber(f.frequency, frequency);
    } else {
        form.Clear(f.frequency);
    }
    form.WriteNumber(f.qrlf, QualityRLF(form, frequency * kKilo));
}

}  // namespace coilab
