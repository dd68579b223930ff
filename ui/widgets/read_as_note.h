#pragma once
// The note an entry field carries when its text is read only in part, as
// "1,5" is read as 1: the value the calculations use, and why.

#include "language.h"
#include "text/texts.h"
#include "form/fields.h"

#include <QString>

#include <string>

namespace coilab::ui {

// Empty when the whole text is the number (or the text is empty).
QString ReadAsNote(FieldId field, const std::string& text, Language language);

// A number typed beside the main window's fields (the analysis and design
// windows' settings), read by the same rule: its value, whether it can be
// used (finite, and at least `minimum`, or above it when `above`), and the
// note to show: what was read when the text is not all number, or
// `outOfRange` (its %1 the value read) when the value cannot be used. An
// empty text reads as 0. A comma is refused (present/decimal_comma.h): the
// number cannot be used, and the note says to type a full stop.
struct CheckedNumber {
    double value = 0;
    bool usable = false;
    QString note;
};
enum class Bound { AtLeast, Above };

// The note on a stray capacitance that cannot be used (the analysis and design windows').
inline constexpr LocalText kStrayRange{Text::ui_read_as_stray_range};
CheckedNumber ReadCheckedNumber(const QString& text, double minimum, const LocalText& outOfRange, Language language,
                                Bound bound = Bound::AtLeast);

}  // namespace coilab::ui
