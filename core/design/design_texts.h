#pragma once
// A design's table of coils as text, for the design window and the command
// line alike: the columns, their heads, and each cell as the table shows it,
// with the notes a row can carry.

#include "language.h"
#include "coil_design.h"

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
    kColumns
};

// A column's head for the job's kind; UTF-8.
const char* ColumnHead(int column, DesignJob::Kind kind, Language language);
// The band's columns mean nothing for an inductance at a frequency.
bool ColumnApplies(int column, DesignJob::Kind kind);
// A cell as the table shows it; `rank` counts from 1.
std::string Cell(const CoilCandidate& c, int rank, int column, const DesignJob& job, Language language);

}  // namespace coilab::design_text
