#pragma once
// What every face shows of a coil at its working frequency: the rows with
// their keys, labels, units and decimals, and the notes, in both languages.
// The analysis window and coilab-calc print these, never their own copies.

#include "language.h"
#include "physics/working_frequency.h"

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

inline constexpr LocalText kWorkingHeading{"Alla frequenza di lavoro", "At the working frequency"};
inline constexpr LocalText kWorkingFrequencyLabel{"Frequenza di lavoro", "Working frequency"};
inline constexpr LocalText kWorkingFrequencyHint{
    "Vuoto: nessuna. La frequenza a cui si usa la bobina (un filtro, una rete di adattamento, una bobina di carico): "
    "induttanza, resistenza, reattanza e Q ai morsetti.",
    "Empty: none. The frequency the coil is used at (a filter, a matching network, a loading coil): inductance, "
    "resistance, reactance and Q at the terminals."};
inline constexpr LocalText kTooCloseShort{"troppo vicino alla risonanza", "too close to resonance"};

// The notes on the figures at the working frequency, one a line (none when all is well).
std::string TooCloseNote(const WorkingFigures& w, Language language);
std::string FewTurnsNote(const WorkingFigures& w, Language language);

}  // namespace coilab
