#include "design_texts.h"

#include "numbers/number_text.h"
#include "present/fill.h"

#include <cmath>
#include <initializer_list>

namespace coilab::design_text {

namespace {

constexpr LocalText kHeads[kColumns] = {
    Text::design_head_rank,
    Text::design_head_former,
    Text::design_head_wire,
    Text::design_head_turns,
    Text::design_head_spacing,
    Text::design_head_length,
    Text::design_head_ratio,
    Text::design_head_inductance,
    Text::design_head_band,
    Text::design_head_q_lowest,
    Text::design_head_q_centre,
    Text::design_head_q_highest,
    Text::design_head_ceiling,
    Text::design_head_self_resonance,
    Text::design_head_margin,
    Text::design_head_wire_length,
    Text::design_head_notes,
    Text::design_head_winding,
    Text::design_head_spread,
};
constexpr LocalText kQAtFrequency{Text::design_head_q_at_frequency};
constexpr LocalText kCloseWound{Text::design_close_wound};
constexpr LocalText kNeedsForBand{Text::design_needs_for_band};
constexpr LocalText kNeedsForInductance{Text::design_needs_for_inductance};
constexpr LocalText kOffInductance{Text::design_off_inductance};
constexpr LocalText kTopLost{Text::design_top_lost};
constexpr LocalText kHighestQ{Text::design_highest_q};
constexpr LocalText kEasiest{Text::design_easiest};
constexpr LocalText kFewTurns{Text::design_few_turns};
constexpr LocalText kSpacer{Text::design_spacer};
constexpr LocalText kSpreadCell{Text::design_spread_cell};
constexpr LocalText kSpreadTrimmer{Text::design_spread_trimmer};
constexpr LocalText kSpreadNoRoom{Text::design_spread_no_room};
constexpr LocalText kSpreadNegative{Text::design_spread_negative};
constexpr LocalText kRankBand{Text::design_rank_band};
constexpr LocalText kRankInductance{Text::design_rank_inductance};
// Above Medhurst's rule, which he gave for coils about as long as they are
// wide: there the Q comes from his proximity table alone (design_summary.cpp).
constexpr LocalText kAboveReference{Text::design_above_reference};
constexpr LocalText kTankNote{Text::design_tank_note};
constexpr LocalText kRankTank{Text::design_rank_tank};
constexpr LocalText kThinWire{Text::design_thin_wire};

std::string Notes(const CoilCandidate& c, const DesignJob& job, Language language)
{
    std::string notes;
    const auto add = [&notes](const std::string& note) { notes += (notes.empty() ? "" : "; ") + note; };
    const bool band = job.kind == DesignJob::Kind::Band;
    if (band && c.tankAtTop)  // the minimum holds: all across the coil at the band's top
        add(Fill(kTankNote, language, {FormatFixed(*c.tankAtTop, 1), FormatShortest(job.highestKhz)}));
    if (c.turnsNeeded) {
        if (band)
            add(Fill(kNeedsForBand, language, {FormatFixed(*c.turnsNeeded, 1)}));
        else
            add(Fill(kNeedsForInductance, language, {FormatFixed(*c.turnsNeeded, 1), FormatFixed(job.inductance, 3)}));
    } else if (!band && !c.meetsJob) {
        add(Fill(kOffInductance, language, {FormatFixed((c.inductance / job.inductance - 1) * 100, 1)}));
    }
    if (band && !c.meetsJob && !c.turnsNeeded && c.tunedHighestKhz)
        add(Fill(kTopLost, language, {FormatFixed(*c.tunedHighestKhz, 1)}));
    if (c.highestQ)
        add(kHighestQ.pick(language));
    if (c.easiestToWind)
        add(kEasiest.pick(language));
    const double above = c.ceilingQ > 0 ? std::round((c.qCentre / c.ceilingQ - 1) * 100) : 0;
    if (above >= 1)
        add(Fill(kAboveReference, language, {FormatFixed(above, 0)}));
    if (c.skinUndeveloped)
        add(kThinWire.pick(language));
    if (c.fewTurns)
        add(kFewTurns.pick(language));
    return notes;
}

}  // namespace

const char* ColumnHead(int column, DesignJob::Kind kind, Language language)
{
    if (column < 0 || column >= kColumns)
        return "";
    if (column == kQCentre && kind == DesignJob::Kind::Inductance)
        return kQAtFrequency.pick(language);
    return kHeads[column].pick(language);
}

bool ColumnApplies(int column, DesignJob::Kind kind)
{
    return kind == DesignJob::Kind::Band ||
           (column != kBand && column != kQLowest && column != kQHighest && column != kSpread);
}

bool ColumnShown(int column, const DesignJob& job)
{
    // with a minimum across the coil the bandspread's capacitors are what tune the band
    return ColumnApplies(column, job.kind) && (column != kSpread || job.spread || job.minimumTank);
}

std::string RankingNote(const DesignJob& job, const DesignOutcome& outcome, Language language)
{
    if (job.kind == DesignJob::Kind::Band && job.minimumTank)
        return Fill(kRankBand, language, {FormatFixed(outcome.centreKhz, 1), FormatShortest(job.margin * 100)}) +
               Fill(kRankTank, language, {FormatShortest(*job.minimumTank), FormatShortest(job.highestKhz)});
    if (job.kind == DesignJob::Kind::Band)
        return Fill(kRankBand, language, {FormatFixed(outcome.centreKhz, 1), FormatShortest(job.margin * 100)});
    return Fill(kRankInductance, language, {FormatFixed(outcome.centreKhz, 1)});
}

std::string Cell(const CoilCandidate& c, int rank, int column, const DesignJob& job, Language language)
{
    switch (column) {
    case kRank:
        return FormatInteger(rank);
    case kFormer:
        return FormatShortest(c.former);
    case kWire:
        return c.wire.Label();
    case kTurns:
        return FormatInteger(c.turns);
    case kSpacing:
        return c.closeWound ? FormatFixed(c.spacing, 3) + " (" + kCloseWound.pick(language) + ")" : FormatFixed(c.spacing, 3);
    case kLength:
        return FormatFixed(c.length, 1);
    case kRatio:
        return FormatFixed(c.lengthOverDiameter, 2);
    case kInductance:
        return FormatFixed(c.inductance, 3);
    case kBand:
        return c.tunedLowestKhz && c.tunedHighestKhz
                   ? FormatFixed(*c.tunedLowestKhz, 1) + " \xE2\x80\x93 " + FormatFixed(*c.tunedHighestKhz, 1)
                   : std::string();
    case kQLowest:
        return c.qLowest ? FormatFixed(*c.qLowest, 0) : std::string();
    case kQCentre:
        return FormatFixed(c.qCentre, 0);
    case kQHighest:
        return c.qHighest ? FormatFixed(*c.qHighest, 0) : std::string();
    case kCeiling:
        return FormatFixed(c.ceilingQ, 0);
    case kSelfResonance:
        return FormatFixed(c.selfResonanceKhz, 0);
    case kMargin:
        return FormatFixed(c.resonanceMargin, 1) + "\xC3\x97";
    case kWireLength:
        return FormatFixed(c.wireLength, 2);
    case kNotes:
        return Notes(c, job, language);
    case kWinding:
        if (c.closeWound)
            return kCloseWound.pick(language);
        return Fill(kSpacer, language, {FormatFixed(c.spacerThread, 2), FormatFixed(c.pitch, 3)});
    case kSpread:
        if (!c.spread)
            return {};
        if (c.spread->parallelNegative)
            return Fill(kSpreadNegative, language, {FormatFixed(c.spread->parallel, 1)});
        if (c.spread->fit == SpreadFit::NoRoom)
            return Fill(kSpreadNoRoom, language,
                        {PreferredSeriesName(job.preferred), FormatFixed(c.spread->series, 2),
                         FormatFixed(c.spread->parallel, 2)});
        if (c.spread->fit == SpreadFit::Trimmer)
            return Fill(kSpreadTrimmer, language,
                        {FormatShortest(c.spread->roundedSeries), FormatFixed(c.spread->trimmerLowest.value_or(0), 2),
                         FormatFixed(c.spread->trimmerHighest.value_or(0), 2), FormatFixed(c.spread->tunedLowestKhz, 1),
                         FormatFixed(c.spread->tunedHighestKhz, 1), FormatFixed(c.spread->series, 2),
                         FormatFixed(c.spread->parallel, 2), PreferredSeriesName(job.preferred)});
        return Fill(kSpreadCell, language,
                    {FormatShortest(c.spread->roundedSeries), FormatShortest(c.spread->roundedParallel.value_or(0)),
                     FormatFixed(c.spread->tunedLowestKhz, 1), FormatFixed(c.spread->tunedHighestKhz, 1),
                     FormatFixed(c.spread->series, 2), FormatFixed(c.spread->parallel, 2)});
    default:
        return {};
    }
}

}  // namespace coilab::design_text
