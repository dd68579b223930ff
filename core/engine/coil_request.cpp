// The coil: the main window's run over its fields, then the analysis.
#include "coil_request.h"

#include "inputs.h"

#include "form/coil_and_tuning.h"
#include "form/field_io.h"
#include "form/tuning.h"
#include "physics/winding.h"

namespace coilab::engine {

namespace {

// An optional input: given and fine, or left out with its error kept.
std::optional<double> Kept(Errors& errors, Input input, const std::optional<double>& value)
{
    return CheckGiven(errors, input, value) ? value : std::nullopt;
}

TuningEnd EndOf(const Form& form, TuningGroup group, double capacitance)
{
    const TuningFields f = FieldsOf(group);
    return TuningEnd{capacitance, FieldNumber(form, f.frequency), FieldNumber(form, f.wavelength),
                     FieldNumber(form, f.qrlf), FieldNumber(form, f.qrlc)};
}

}  // namespace

CoilResult CoilResultOf(const Coil& coil, const AnalysisSettings& circuit)
{
    CoilResult r;
    r.computed = true;
    r.coil = coil;
    r.circuit = circuit;
    // the main window with the coil typed in, as a design's row or a report fills it
    MemoryForm& form = r.form;
    form.WriteInteger(FieldId::Turns, coil.turns);
    Enter(form, FieldId::CoilDiameter, coil.coilDiameter);
    Enter(form, FieldId::WireDiameter, coil.wireDiameter);
    Enter(form, FieldId::TurnSpacing, coil.spacing);
    form.WriteNumber(FieldId::CentreDistance, CentreDistance(coil.spacing, coil.wireDiameter));
    if (coil.capacitanceMax)
        Enter(form, FieldId::CapacitanceMax, *coil.capacitanceMax);
    if (coil.capacitanceMin)
        Enter(form, FieldId::CapacitanceMin, *coil.capacitanceMin);
    CalculateCoilAndTuning(form);

    r.figures = CoilFigures{FieldNumber(form, FieldId::Inductance),     FieldNumber(form, FieldId::WireSection),
                            FieldNumber(form, FieldId::WireResistance), FieldNumber(form, FieldId::WireLength),
                            FieldNumber(form, FieldId::CoilLength),     FieldNumber(form, FieldId::LengthRatio),
                            FieldNumber(form, FieldId::CentreDistance)};
    if (coil.capacitanceMax)
        r.lowest = EndOf(form, TuningGroup::Lowest, *coil.capacitanceMax);
    if (coil.capacitanceMin)
        r.highest = EndOf(form, TuningGroup::Highest, *coil.capacitanceMin);
    r.analysis = AnalyseCoil(coil, circuit);
    return r;
}

CoilResult RunCoil(const CoilRequest& q)
{
    Errors errors;
    bool coilFine = true;
    for (const auto& [input, value] : {std::pair{Input::Turns, q.turns}, std::pair{Input::Former, q.former},
                                       std::pair{Input::Wire, q.wire}}) {
        if (!value) {
            errors.push_back(Error{ErrorCode::Missing, input, {}, {}});
            coilFine = false;
        } else {
            coilFine = CheckGiven(errors, input, value) && coilFine;
        }
    }
    const std::optional<double> spacing = Kept(errors, Input::Spacing, q.spacing);
    coilFine = coilFine && (spacing || !q.spacing);
    Coil coil;
    coil.capacitanceMax = Kept(errors, Input::CapacitanceMax, q.capacitanceMax);
    coil.capacitanceMin = Kept(errors, Input::CapacitanceMin, q.capacitanceMin);
    AnalysisSettings circuit;
    const std::optional<double> stray = Kept(errors, Input::Stray, q.stray);
    const std::optional<double> permittivity = Kept(errors, Input::Permittivity, q.permittivity);
    circuit.strayCapacitance = stray.value_or(0);
    circuit.formerPermittivity = permittivity.value_or(1);
    circuit.workingFrequencyKhz = Kept(errors, Input::WorkingFrequency, q.workingFrequency);
    circuit.seriesCapacitance = Kept(errors, Input::Series, q.series);
    circuit.parallelCapacitance = Kept(errors, Input::Parallel, q.parallel);
    if (!coilFine) {
        CoilResult r;
        r.errors = std::move(errors);
        return r;
    }
    coil.turns = static_cast<std::int32_t>(*q.turns);
    coil.coilDiameter = *q.former;
    coil.wireDiameter = *q.wire;
    coil.spacing = spacing.value_or(0);
    CoilResult r = CoilResultOf(coil, circuit);
    r.errors = std::move(errors);
    r.strayGiven = stray.has_value();
    r.permittivityGiven = permittivity.has_value();
    return r;
}

}  // namespace coilab::engine
