#pragma once
// What every face shows of a coil at its working frequency: the rows with
// their keys, labels, units and decimals, and the notes, in every language.
// The analysis window and coilab-calc print these, never their own copies.

#include "language.h"
#include "physics/working_frequency.h"
#include "text/texts.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace coilab {

struct WorkingRow {
    std::string_view key;  // coilab-calc's, with its unit
    LocalText label;
    const char* unit;      // UTF-8, empty for plain numbers
    int decimals;
    std::optional<double> (*value)(const WorkingFigures&);
    bool atTerminals;      // left out too close to resonance
};

// In the order they are shown.
std::span<const WorkingRow> WorkingFrequencyRows();

// The row of a key, or nothing.
const WorkingRow* WorkingRowOf(std::string_view key);

inline constexpr LocalText kWorkingHeading{Text::working_heading};
inline constexpr LocalText kWorkingFrequencyLabel{Text::working_frequency_label};
inline constexpr LocalText kWorkingFrequencyHint{Text::working_frequency_hint};
inline constexpr LocalText kTooCloseShort{Text::working_too_close_short};

// The notes on the figures at the working frequency, one a line (none when all is well).
std::string TooCloseNote(const WorkingFigures& w, Language language);
std::string FewTurnsNote(const WorkingFigures& w, Language language);

}  // namespace coilab
