#pragma once
// The texts a language switch writes: labels, group boxes and buttons of the
// main dialog, in Italian and in English, in the order they are written.

#include "bilingual.h"

#include <QString>

#include <array>

namespace coilab::ui {

struct LabelRow {
    int control;
    Bilingual text;
};

extern const std::array<LabelRow, 27> kLabelTable;

// The text of `control` in the language (0 Italian); empty when the table has none.
QString LabelText(int control, int language);

}  // namespace coilab::ui
