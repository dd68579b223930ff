// The backward calculations and the tuning range, through the main window's
// own calculations on a Form held in memory.
#include "tuning_request.h"

#include "inputs.h"

#include "form/field_io.h"
#include "form/inductance.h"
#include "form/tuning.h"
#include "form/turns.h"
#include "headless_platform.h"
#include "numbers/strict_number.h"

#include <initializer_list>
#include <tuple>
#include <utility>

namespace coilab::engine {

namespace {

// Each required input given and fine; the errors appended.
bool Required(Errors& errors, std::initializer_list<std::pair<Input, std::optional<double>>> inputs)
{
    bool fine = true;
    for (const auto& [input, value] : inputs) {
        if (!value) {
            errors.push_back(Error{ErrorCode::Missing, input, {}, {}});
            fine = false;
        } else {
            fine = CheckGiven(errors, input, value) && fine;
        }
    }
    return fine;
}

}  // namespace

TurnsResult RunTurns(const TurnsRequest& q)
{
    TurnsResult r;
    const bool fine = Required(r.errors, {{Input::Inductance, q.inductance}, {Input::Former, q.former}, {Input::Wire, q.wire}});
    if (!CheckGiven(r.errors, Input::Spacing, q.spacing) || !fine)
        return r;
    const double spacing = q.spacing.value_or(0);
    MemoryForm& form = r.form;
    Enter(form, FieldId::Inductance, *q.inductance);
    Enter(form, FieldId::CoilDiameter, *q.former);
    Enter(form, FieldId::WireDiameter, *q.wire);
    Enter(form, FieldId::TurnSpacing, spacing);
    CollectingPlatform platform;
    CalculateTurns(form, platform);
    const std::optional<double> turns = FieldNumber(form, FieldId::Turns);
    if (!platform.messages.empty()) {
        // the main window's own message is its own; the request says which limit it met
        const double widest = WidestSolvableSpacing(*q.former, *q.wire);
        if (spacing > widest)
            r.errors.push_back(Error{ErrorCode::NoTurnsForSpacing, Input::Spacing, {Input::Inductance},
                                     {ExactText(*q.inductance), ExactText(spacing), RoundedText(widest, 3)}});
        else
            r.errors.push_back(Error{ErrorCode::NoTurnsBeyondReach, Input::Inductance, {}, {ExactText(*q.inductance)}});
        return r;
    }
    if (!(turns && *turns >= 1)) {
        r.errors.push_back(Error{ErrorCode::BelowOneTurn, Input::Inductance, {}, {ExactText(*q.inductance)}});
        return r;
    }
    CalculateInductance(form);  // Wheeler's inductance of the whole turns
    r.turns = static_cast<std::int32_t>(*turns);
    r.figures = CoilFigures{FieldNumber(form, FieldId::Inductance),     FieldNumber(form, FieldId::WireSection),
                            FieldNumber(form, FieldId::WireResistance), FieldNumber(form, FieldId::WireLength),
                            FieldNumber(form, FieldId::CoilLength),     FieldNumber(form, FieldId::LengthRatio),
                            FieldNumber(form, FieldId::CentreDistance)};
    return r;
}

CapacitanceResult RunCapacitance(const CapacitanceRequest& q)
{
    CapacitanceResult r;
    if (!Required(r.errors, {{Input::Frequency, q.frequency}, {Input::Inductance, q.inductance}}))
        return r;
    MemoryForm form;
    Enter(form, FieldId::Inductance, *q.inductance);
    Enter(form, FieldId::FrequencyMin, *q.frequency);
    CapacitanceForFrequency(form, TuningGroup::Lowest);
    r.capacitance = FieldNumber(form, FieldId::CapacitanceMax);
    return r;
}

InductanceResult RunInductance(const InductanceRequest& q)
{
    InductanceResult r;
    if (!Required(r.errors, {{Input::Frequency, q.frequency}, {Input::CapacitanceMax, q.capacitance}}))
        return r;
    MemoryForm form;
    Enter(form, FieldId::CapacitanceMax, *q.capacitance);
    Enter(form, FieldId::FrequencyMin, *q.frequency);
    InductanceForFrequency(form);
    r.inductance = FieldNumber(form, FieldId::Inductance);
    return r;
}

TuningRangeResult RunTuningRange(const TuningRangeRequest& q)
{
    TuningRangeResult r;
    const bool fine = Required(r.errors, {{Input::Inductance, q.inductance}});
    const bool lowest = CheckGiven(r.errors, Input::CapacitanceMax, q.capacitanceMax) && q.capacitanceMax;
    const bool highest = CheckGiven(r.errors, Input::CapacitanceMin, q.capacitanceMin) && q.capacitanceMin;
    if (!fine)
        return r;
    MemoryForm form;
    Enter(form, FieldId::Inductance, *q.inductance);
    for (const auto& [group, given, c] : {std::tuple{TuningGroup::Lowest, lowest, q.capacitanceMax},
                                          std::tuple{TuningGroup::Highest, highest, q.capacitanceMin}}) {
        if (!given)
            continue;
        const TuningFields f = FieldsOf(group);
        Enter(form, f.capacitance, *c);
        CalculateTuning(form, group);
        (group == TuningGroup::Lowest ? r.lowest : r.highest) =
            TuningEnd{*c, FieldNumber(form, f.frequency), FieldNumber(form, f.wavelength), std::nullopt, std::nullopt};
    }
    return r;
}

}  // namespace coilab::engine
