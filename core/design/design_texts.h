#pragma once
// A design's table of coils as text, for the design window and the command
// line alike: the columns, their heads, and each cell as the table shows it,
// with the notes a row can carry.

#include "language.h"
#include "coil_design.h"
#include "text/texts.h"

#include <string>

namespace coilab::design_text {

enum Column {
    kRank,
    kFormer,
    kWire,
    kTurns,
    kSpacing,
    kLength,
    kRatio,
    kInductance,
    kBand,
    kQLowest,
    kQCentre,
    kQHighest,
    kCeiling,
    kSelfResonance,
    kMargin,
    kWireLength,
    kNotes,
    kWinding,  // close wound, or a spacer thread and the pitch to cut
    kSpread,   // the bandspread capacitors, when the face shows them
    kColumns
};

// A column's head for the job's kind; UTF-8.
const char* ColumnHead(int column, DesignJob::Kind kind, Language language);
// The band's columns mean nothing for an inductance at a frequency.
bool ColumnApplies(int column, DesignJob::Kind kind);
// And the bandspread column shows when the job asks for it.
bool ColumnShown(int column, const DesignJob& job);
// A cell as the table shows it; `rank` counts from 1.
std::string Cell(const CoilCandidate& c, int rank, int column, const DesignJob& job, Language language);

// What the ranking maximises, and where, in a sentence.
std::string RankingNote(const DesignJob& job, const DesignOutcome& outcome, Language language);

// The choice beside the band: spread it over the dial.
inline constexpr LocalText kSpreadChoice{Text::design_spread_choice};
inline constexpr LocalText kSpreadHint{Text::design_spread_hint};
inline constexpr LocalText kMarginLabel{Text::design_margin_label};
inline constexpr LocalText kMarginHint{Text::design_margin_hint};

// The minimum across the coil, in every face (TankInductances in coil_design.h).
inline constexpr LocalText kMinimumTankLabel{Text::design_minimum_tank_label};
inline constexpr LocalText kMinimumTankHint{Text::design_minimum_tank_hint};

}  // namespace coilab::design_text
