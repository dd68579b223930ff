#pragma once
// The name every face gives a figure: its key (coilab-calc's JSON key and
// CSV column, with the unit in it), its label in each language, its unit and
// how many decimals it is shown with. The analysis window, coilab-calc's text,
// JSON and CSV, and the browser page all print from this one table.

#include "language.h"

#include <string_view>

namespace coilab {

// The headings a figure is grouped under.
enum class FigureSection { None, Coil, Inductance, SelfResonance, Circuit, Lowest, Highest, Working };

const char* HeadingOf(FigureSection section, Language language);

struct FigureLabel {
    std::string_view key;
    LocalText label;
    const char* unit;  // empty for plain numbers
    int decimals;      // as shown; -1 for a number given as it was typed
};

// The label of a key; "lowest_x" and "highest_x" share the label of "x" (the
// heading tells the end). A key missing from the table labels itself.
FigureLabel LabelOf(std::string_view key);

// The label with its unit as the windows write it: "Label  [unit]".
std::string LabelWithUnit(const FigureLabel& figure, Language language);

}  // namespace coilab
