#pragma once
// The words of a design's table of coils, for the design window and the
// command line alike: the columns' heads and the notes a row can carry.

#include "bilingual.h"

namespace coilab::design_text {

// The heads of the table's 17 columns, in order.
inline constexpr Bilingual kColumns[] = {
    {"#", "#"},
    {"Supporto [mm]", "Former [mm]"},
    {"Filo", "Wire"},
    {"Spire", "Turns"},
    {"Spaziatura [mm]", "Spacing [mm]"},
    {"Lunghezza [mm]", "Length [mm]"},
    {"l/D", "l/D"},
    {"L [\xC2\xB5H]", "L [\xC2\xB5H]"},
    {"Banda [kHz]", "Band [kHz]"},
    {"Q a f min", "Q at low"},
    {"Q al centro", "Q at centre"},
    {"Q a f max", "Q at high"},
    {"Q max (Medhurst)", "Best Q (Medhurst)"},
    {"Autoris. [kHz]", "SRF [kHz]"},
    {"Margine", "Margin"},
    {"Filo [m]", "Wire [m]"},
    {"Note", "Notes"},
};
// The Q column's head for an inductance at a frequency.
inline constexpr Bilingual kQAtFrequency{"Q a f", "Q at f"};

inline constexpr Bilingual kCloseWound{"accostate", "close wound"};
inline constexpr Bilingual kNeedsForBand{"servono %1 spire per coprire la banda", "needs %1 turns to cover the band"};
inline constexpr Bilingual kNeedsForInductance{"servono %1 spire per %2 \xC2\xB5H", "needs %1 turns for %2 \xC2\xB5H"};
inline constexpr Bilingual kOffInductance{"%1 % dall'induttanza voluta", "%1 % off the wanted inductance"};
inline constexpr Bilingual kTopLost{"arriva solo a %1 kHz", "reaches only %1 kHz"};
inline constexpr Bilingual kThinWire{"filo sotto tre profondit\xC3\xA0 di penetrazione: il Q vero \xC3\xA8 pi\xC3\xB9 alto",
                                     "wire under three skin depths: the true Q is higher"};

}  // namespace coilab::design_text
