#include "analysis_rows.h"

#include "numbers/number_text.h"
#include "present/fill.h"
#include "present/working_frequency_rows.h"
#include "physics/self_resonance.h"
#include "text/texts.h"

namespace coilab {

namespace {

constexpr LocalText kNotMeaningful{Text::analysis_not_meaningful};
constexpr LocalText kNearTuning{Text::analysis_near_tuning};
constexpr LocalText kOutsideMedhurst{Text::analysis_outside_medhurst};
constexpr LocalText kThinWire{Text::analysis_thin_wire};
constexpr LocalText kNotMeaningfulAt{Text::analysis_not_meaningful_at};

constexpr LocalText kTwoResonances{Text::analysis_two_resonances};

// An end's row: its keys at either end, its figure, and how it reads near the self-resonance.
struct EndRow {
    std::string_view lowest;
    std::string_view highest;
    std::optional<double> TuningEndAnalysis::*figure;
    bool meansNothingNearResonance;
    bool mainWindowFigure;
};

constexpr EndRow kEndRows[] = {
    {"lowest_classic_kHz", "highest_classic_kHz", &TuningEndAnalysis::classicKhz, false, true},
    {"lowest_tuned_kHz", "highest_tuned_kHz", &TuningEndAnalysis::tunedKhz, false, false},
    {"lowest_tuned_difference_percent", "highest_tuned_difference_percent", &TuningEndAnalysis::differencePercent,
     false, false},
    {"lowest_skin_depth_mm", "highest_skin_depth_mm", &TuningEndAnalysis::skinDepthMm, false, false},
    {"lowest_ac_resistance_ohm", "highest_ac_resistance_ohm", &TuningEndAnalysis::acResistance, false, false},
    {"lowest_realistic_q", "highest_realistic_q", &TuningEndAnalysis::realisticQ, true, false},
    {"lowest_terminal_inductance_uH", "highest_terminal_inductance_uH", &TuningEndAnalysis::effectiveInductance, true,
     false},
    {"lowest_terminal_q", "highest_terminal_q", &TuningEndAnalysis::effectiveQ, true, false},
    {"lowest_classic_q_rlf", "highest_classic_q_rlf", &TuningEndAnalysis::classicQ, false, true},
};

void AddEnd(std::vector<AnalysisRow>& rows, FigureSection section, const TuningEndAnalysis& end)
{
    const bool lowest = section == FigureSection::Lowest;
    for (const EndRow& e : kEndRows)
        rows.push_back({lowest ? e.lowest : e.highest, section, end.*e.figure, e.meansNothingNearResonance,
                        end.nearSelfResonance, e.mainWindowFigure});
}

}  // namespace

std::vector<AnalysisRow> AnalysisRows(const CoilAnalysis& a)
{
    std::vector<AnalysisRow> rows{
        {"wheeler_as_main_uH", FigureSection::Inductance, a.wheeler, false, false, true},
        {"inductance_current_sheet_uH", FigureSection::Inductance, a.currentSheet},
        {"inductance_round_wire_uH", FigureSection::Inductance, a.roundWire},
        {"wheeler_error_percent", FigureSection::Inductance, a.wheelerError},
        {"proximity_factor", FigureSection::Inductance, a.proximityFactor},
        {"self_capacitance_pF", FigureSection::SelfResonance, a.selfCapacitance},
        {"self_resonance_kHz", FigureSection::SelfResonance, a.selfResonanceKhz},
    };
    AddEnd(rows, FigureSection::Lowest, a.lowest);
    AddEnd(rows, FigureSection::Highest, a.highest);
    return rows;
}

std::string AnalysisValueText(const AnalysisRow& row, Language language)
{
    if (row.value)
        return FormatFixed(*row.value, LabelOf(row.key).decimals);
    if (row.nearResonanceMeansNothing && row.nearSelfResonance)
        return kNotMeaningful.pick(language);
    return kNoFigure;
}

std::string SelfResonanceNote(const CoilAnalysis& a, Language language)
{
    if (!a.selfResonanceKhz || !a.lumpedResonanceKhz)
        return {};
    return Fill(kTwoResonances, language, {FormatFixed(*a.lumpedResonanceKhz, 3), FormatShortest(kMeaningfulShare)});
}

std::vector<std::string> AnalysisWarnings(const CoilAnalysis& a, Language language, bool sayNotMeaningful)
{
    std::vector<std::string> warnings;
    if (a.resonanceNearTuning)
        warnings.emplace_back(kNearTuning.pick(language));
    if (a.selfCapacitance && a.outsideCapacitanceRange)
        warnings.emplace_back(kOutsideMedhurst.pick(language));
    for (FigureSection s : {FigureSection::Lowest, FigureSection::Highest}) {
        const TuningEndAnalysis& end = s == FigureSection::Lowest ? a.lowest : a.highest;
        if (end.acResistance && end.skinUndeveloped)
            warnings.push_back(Fill(kThinWire, language, {HeadingOf(s, language)}));
        if (sayNotMeaningful && end.nearSelfResonance)
            warnings.push_back(Fill(kNotMeaningfulAt, language, {HeadingOf(s, language)}));
    }
    if (const std::optional<WorkingFigures>& w = a.atWorkingFrequency) {
        if (w->skinUndeveloped)
            warnings.push_back(Fill(kThinWire, language, {HeadingOf(FigureSection::Working, language)}));
        for (std::string note : {TooCloseNote(*w, language), FewTurnsNote(*w, language)})
            if (!note.empty())
                warnings.push_back(std::move(note));
    }
    return warnings;
}

}  // namespace coilab
