#pragma once
// The texts a language switch writes: labels, group boxes and buttons of the
// main dialog, in Italian and in English, in the order they are written.

#include <array>

namespace coilab::ui {

struct LabelRow {
    int control;
    const char* italian;  // UTF-8
    const char* english;
};

extern const std::array<LabelRow, 27> kLabelTable;

}  // namespace coilab::ui
