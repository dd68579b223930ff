#include "stale_results.h"

#include "language.h"
#include "numbers/number_text.h"
#include "physics/winding.h"
#include "text/texts.h"

#include <cmath>
#include <vector>

namespace coilab {

namespace {

struct CalculationFields {
    std::vector<FieldId> inputs;
    std::vector<FieldId> results;
};

const CalculationFields& FieldsOfCalculation(Calculation c)
{
    static const CalculationFields kInductance{
        {FieldId::Turns, FieldId::CoilDiameter, FieldId::WireDiameter, FieldId::TurnSpacing},
        {FieldId::Inductance, FieldId::WireSection, FieldId::WireResistance, FieldId::WireLength, FieldId::CoilLength,
         FieldId::LengthRatio}};
    static const CalculationFields kTurns{
        {FieldId::Turns, FieldId::CoilDiameter, FieldId::WireDiameter, FieldId::TurnSpacing},
        {FieldId::WireSection, FieldId::WireResistance, FieldId::WireLength, FieldId::CoilLength, FieldId::LengthRatio}};
    static const CalculationFields kLowest{
        {FieldId::Inductance, FieldId::WireResistance, FieldId::CapacitanceMax},
        {FieldId::FrequencyMin, FieldId::WavelengthMin, FieldId::QrlfMin, FieldId::QrlcMin}};
    static const CalculationFields kHighest{
        {FieldId::Inductance, FieldId::WireResistance, FieldId::CapacitanceMin},
        {FieldId::FrequencyMax, FieldId::WavelengthMax, FieldId::QrlfMax, FieldId::QrlcMax}};
    switch (c) {
    case Calculation::Inductance:
        return kInductance;
    case Calculation::Turns:
        return kTurns;
    case Calculation::LowestTuning:
        return kLowest;
    default:
        return kHighest;
    }
}

// An input as the calculation reads it: "30" and "30.0" are the same input.
double InputValue(const Form& form, FieldId id)
{
    return id == FieldId::Turns ? form.ReadInteger(id) : form.ReadNumber(id);
}

bool SameValue(double a, double b) { return a == b || (std::isnan(a) && std::isnan(b)); }

// The centre distance on show is not the one the wire and the spacing on show give.
bool CentreDistanceBehind(const Form& form)
{
    const std::string shown = form.GetText(FieldId::CentreDistance);
    if (shown.empty())
        return false;
    const double d = form.ReadNumber(FieldId::WireDiameter);
    const double s = form.ReadNumber(FieldId::TurnSpacing);
    return shown != FormatNumber(CentreDistance(s, d));
}

}  // namespace

void StaleResults::Computed(const Form& form, Calculation c)
{
    const CalculationFields& f = FieldsOfCalculation(c);
    // the inductance and the turns calculations write the same figures: the later one owns them
    if (c == Calculation::Inductance)
        records_[static_cast<std::size_t>(Calculation::Turns)] = {};
    if (c == Calculation::Turns)
        records_[static_cast<std::size_t>(Calculation::Inductance)] = {};
    Record& r = records_[static_cast<std::size_t>(c)];
    r.taken = true;
    r.inputs.clear();
    for (FieldId id : f.inputs)
        r.inputs.push_back(InputValue(form, id));
    r.results.clear();
    for (FieldId id : f.results)
        r.results.push_back(form.GetText(id));
}

void StaleResults::Reset() { records_ = {}; }

std::optional<Calculation> StaleResults::StaleFor(const Form& form, FieldId id) const
{
    for (Calculation c :
         {Calculation::Inductance, Calculation::Turns, Calculation::LowestTuning, Calculation::HighestTuning}) {
        const Record& r = records_[static_cast<std::size_t>(c)];
        if (!r.taken)
            continue;
        const CalculationFields& f = FieldsOfCalculation(c);
        std::size_t at = 0;
        bool written = false;
        for (FieldId result : f.results) {
            if (result == id) {
                const std::string text = form.GetText(id);
                written = !text.empty() && text == r.results[at];
                break;
            }
            ++at;
        }
        if (!written)
            continue;
        std::size_t i = 0;
        for (FieldId input : f.inputs)
            if (!SameValue(InputValue(form, input), r.inputs[i++]))
                return c;
    }
    return std::nullopt;
}

std::string StaleCentreDistanceNote(const Form& form, Language language)
{
    static constexpr LocalText kNote{Text::form_centre_distance_behind};
    return CentreDistanceBehind(form) ? kNote.pick(language) : "";
}

bool AnyFigureStale(const StaleResults& stale, const Form& form, const std::vector<FieldId>& fields)
{
    for (FieldId id : fields)
        if (stale.StaleFor(form, id) || (id == FieldId::CentreDistance && CentreDistanceBehind(form)))
            return true;
    return false;
}

std::optional<Question> QuestionBeforeUse(const StaleResults& stale, const Form& form,
                                          const std::vector<FieldId>& fields, FiguresUse use, Language language)
{
    static constexpr LocalText kText{Text::form_stale_question};
    static constexpr LocalText kRecalculate{Text::form_recalculate};
    static constexpr LocalText kSaveAsItIs{Text::form_save_as_it_is};
    static constexpr LocalText kPrintAsItIs{Text::form_print_as_it_is};
    static constexpr LocalText kCopyAsItIs{Text::form_copy_as_it_is};
    static constexpr LocalText kCancel{Text::form_cancel};
    if (!AnyFigureStale(stale, form, fields))
        return std::nullopt;
    const LocalText& asItIs = use == FiguresUse::Save ? kSaveAsItIs : use == FiguresUse::Print ? kPrintAsItIs : kCopyAsItIs;
    Question q;
    q.text = kText.pick(language);
    q.buttons = {kRecalculate.pick(language), asItIs.pick(language), kCancel.pick(language)};
    q.defaultButton = static_cast<std::size_t>(StaleAnswer::Recalculate);
    q.escapeButton = static_cast<std::size_t>(StaleAnswer::Cancel);
    return q;
}

std::string InputWarning(const Form& form, FieldId id, Language language)
{
    static constexpr LocalText kOverlap{Text::form_turns_overlap};
    static constexpr LocalText kUpsideDown{Text::form_cmin_above_cmax};
    switch (id) {
    case FieldId::TurnSpacing:
        return form.ReadNumber(id) < 0 ? kOverlap.pick(language) : "";
    case FieldId::CapacitanceMax:
    case FieldId::CapacitanceMin: {
        const double high = form.ReadNumber(FieldId::CapacitanceMax);
        const double low = form.ReadNumber(FieldId::CapacitanceMin);
        return high > 0 && low > high ? kUpsideDown.pick(language) : "";
    }
    default:
        return "";
    }
}

}  // namespace coilab
