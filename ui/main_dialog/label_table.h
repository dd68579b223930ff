#pragma once
// The texts a language switch writes: labels, group boxes and buttons of the
// main dialog, in every language (res/languages), in the order they are written.

#include "language.h"

#include <QString>

#include <array>

namespace coilab::ui {

struct LabelRow {
    int control;
    LocalText text;
};

extern const std::array<LabelRow, 27> kLabelTable;

// The text of `control` in the language; empty when the table has none.
QString LabelText(int control, Language language);

}  // namespace coilab::ui
