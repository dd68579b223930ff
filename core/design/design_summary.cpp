#include "design_summary.h"

#include "constants.h"
#include "numbers/number_text.h"
#include "physics/tuned_circuit.h"
#include "present/fill.h"
#include "text/texts.h"

#include <algorithm>
#include <map>

namespace coilab::design_text {

namespace {

constexpr LocalText kCoverable{Text::design_coverable};
constexpr LocalText kNotCoverable{Text::design_not_coverable};
constexpr LocalText kLargestStray{Text::design_would_take};
constexpr LocalText kNoStrayAtAll{Text::design_no_stray_at_all};
constexpr LocalText kOwnCapacitanceSpoils{Text::design_self_capacitance_too_much};
constexpr LocalText kClosest{Text::design_closest};
constexpr LocalText kWindow{Text::design_inductance_window};
constexpr LocalText kWindowAlone{Text::design_inductance_window_alone};
// A minimum across the coil (TankInductances in coil_design.h): the total
// across the coil at f is 1 / ((2 pi f)^2 L) by Thomson's formula (1853).
constexpr LocalText kTankWindow{Text::design_tank_sentence};
constexpr LocalText kTankOutOfReach{Text::design_tank_impossible};
constexpr LocalText kInductanceJobText{Text::design_inductance_job};
// Medhurst's rule is what he measured for a well-made coil about as long as
// it is wide; the search's longer coils can go above it (design_texts.cpp).
constexpr LocalText kReferenceSentence{Text::design_reference_sentence};
constexpr LocalText kMoreFormers{Text::design_more_formers};
constexpr LocalText kCount{Text::design_count};
constexpr LocalText kNoCoilFits{Text::design_no_coil_fits};
constexpr LocalText kInductanceMissed{Text::design_inductance_missed};

bool Met(const CoilCandidate& c) { return c.meetsJob || c.turnsNeeded.has_value(); }

std::string BandSentence(const DesignOutcome& o, const DesignJob& job, Language language)
{
    return Fill(o.coverable ? kCoverable : kNotCoverable, language,
                {FormatShortest(job.lowestKhz), FormatShortest(job.highestKhz), FormatFixed(o.neededRatio, 3),
                 FormatShortest(job.stray), FormatFixed(o.capacitorRatio, 3),
                 o.coverable ? FormatFixed(o.largestParallel, 1) : FormatFixed(o.topReachedKhz, 1)});
}

// What it would take: the parallel capacitance that would do, or that none would.
std::string WouldTake(const DesignOutcome& o, const DesignJob& job, Language language)
{
    if (o.largestParallel >= 0)
        return Fill(kLargestStray, language, {FormatFixed(o.largestParallel, 1)});
    return Fill(kNoStrayAtAll, language,
                {FormatFixed(CoverageRatio(job.capacitanceMax, job.capacitanceMin, 0).value_or(0), 3)});
}

std::string Spoiled(const DesignOutcome& o, Language language)
{
    return Fill(kOwnCapacitanceSpoils, language,
                {FormatFixed(o.typicalSelfCapacitance, 1), FormatFixed(o.largestParallel, 1)});
}

// The minimum across the coil: the inductances it allows, or that none do.
std::string Tank(const DesignOutcome& o, const DesignJob& job, Language language)
{
    const InductanceWindow& w = *o.tankWindow;
    if (w.Covers())
        return Fill(kTankWindow, language,
                    {FormatShortest(*job.minimumTank), FormatShortest(job.highestKhz), FormatFixed(w.lowest, 3),
                     FormatFixed(w.highest, 3)});
    return Fill(kTankOutOfReach, language,
                {FormatShortest(*job.minimumTank), FormatShortest(job.highestKhz), FormatFixed(w.highest, 3),
                 FormatFixed(w.lowest, 3),
                 FormatFixed(CapacitanceForResonance(job.highestKhz * constants::kKilo, w.lowest).value_or(0), 1)});
}

bool TankOutOfReach(const DesignOutcome& o) { return o.tankWindow && !o.tankWindow->Covers(); }

std::string Missed(const DesignJob& job, Language language)
{
    return Fill(kInductanceMissed, language, {FormatShortest(kInductanceTolerance * 100), FormatShortest(job.inductance)});
}

// "40 mm: 120; 50 mm: 150", the first few formers named and the rest counted.
std::string ReferenceQs(const DesignOutcome& o, Language language)
{
    std::map<double, double> byFormer;
    for (const CoilCandidate& c : o.candidates)
        byFormer.emplace(c.former, c.ceilingQ);
    std::string named;
    std::size_t count = 0;
    for (const auto& [former, reference] : byFormer) {
        if (count++ == kFormersNamed)
            break;
        named += (named.empty() ? "" : "; ") + FormatShortest(former) + " mm: " + FormatFixed(reference, 0);
    }
    if (byFormer.size() > kFormersNamed)
        named = Fill(kMoreFormers, language, {named, std::to_string(byFormer.size() - kFormersNamed)});
    return named;
}

}  // namespace

bool MeetsJob(const DesignOutcome& outcome, const DesignJob& job)
{
    if (job.kind == DesignJob::Kind::Band && (!outcome.coverable || outcome.coilsFallShort))
        return false;
    return std::any_of(outcome.candidates.begin(), outcome.candidates.end(), Met);
}

std::vector<std::string> Summary(const DesignOutcome& o, const DesignJob& job, Language language)
{
    std::vector<std::string> text;
    const bool band = job.kind == DesignJob::Kind::Band;
    if (band) {
        text.push_back(BandSentence(o, job, language));
        if (!o.coverable)
            text.push_back(WouldTake(o, job, language));
        if (o.coverable && o.tankWindow)  // the windows without one are not this job's
            text.push_back(Tank(o, job, language));
        else if (o.coverable && o.window && o.coilWindow && o.coilWindow->Covers())
            text.push_back(Fill(kWindow, language,
                                {FormatFixed(o.window->lowest, 1), FormatFixed(o.window->highest, 1),
                                 FormatFixed(o.coilWindow->lowest, 1), FormatFixed(o.coilWindow->highest, 1),
                                 FormatFixed(o.typicalSelfCapacitance, 1)}));
        else if (o.coverable && o.window)
            text.push_back(
                Fill(kWindowAlone, language, {FormatFixed(o.window->lowest, 1), FormatFixed(o.window->highest, 1)}));
        if (o.coilsFallShort)
            text.push_back(Spoiled(o, language));
        if ((!o.coverable || o.coilsFallShort) && !o.candidates.empty())
            text.push_back(kClosest.pick(language));
    } else {
        text.push_back(
            Fill(kInductanceJobText, language, {FormatShortest(job.inductance), FormatShortest(job.frequencyKhz)}));
        if (!o.candidates.empty() && !MeetsJob(o, job))
            text.push_back(Missed(job, language));
    }
    if (o.candidates.empty()) {
        // with a minimum across the coil, the sentences above say why when the capacitor is the cause
        if (!(band && job.minimumTank && (!o.coverable || TankOutOfReach(o))))
            text.push_back(kNoCoilFits.pick(language));
        return text;
    }
    if ((o.coverable && !o.coilsFallShort) || !band)
        text.push_back(Fill(kCount, language, {std::to_string(o.candidates.size())}));
    text.push_back(Fill(kReferenceSentence, language, {FormatFixed(o.centreKhz, 1), ReferenceQs(o, language)}));
    return text;
}

std::string Shortfall(const DesignOutcome& o, const DesignJob& job, Language language)
{
    if (MeetsJob(o, job))
        return {};
    if (job.kind == DesignJob::Kind::Band && !o.coverable)
        return BandSentence(o, job, language) + ' ' + WouldTake(o, job, language);
    if (job.kind == DesignJob::Kind::Band && o.coilsFallShort)
        return Spoiled(o, language);
    if (job.kind == DesignJob::Kind::Band && TankOutOfReach(o))
        return Tank(o, job, language);
    if (o.candidates.empty())
        return kNoCoilFits.pick(language);
    return Missed(job, language);
}

}  // namespace coilab::design_text
