#pragma once
// The note an entry field carries when its text is read only in part, as
// "1,5" is read as 1: the value the calculations use, and why.

#include "bilingual.h"
#include "fields.h"

#include <QString>

#include <string>

namespace coilab::ui {

// Empty when the whole text is the number (or the text is empty).
QString ReadAsNote(FieldId field, const std::string& text, int language);

// A number typed beside the main window's fields (the analysis and design
// windows' settings), read by the same rule: its value, whether it can be
// used (at least `minimum` and finite), and the note to show: what was read
// when the text is not all number, or `outOfRange` (its %1 the value read)
// when the value cannot be used. An empty text reads as 0.
struct CheckedNumber {
    double value = 0;
    bool usable = false;
    QString note;
};
CheckedNumber ReadCheckedNumber(const QString& text, double minimum, const Bilingual& outOfRange, int language);

}  // namespace coilab::ui
