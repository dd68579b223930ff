#include "read_as_note.h"

#include "language.h"
#include "numbers/number_text.h"
#include "present/decimal_comma.h"

#include <cmath>

namespace coilab::ui {

namespace {

constexpr LocalText kDecimalStop{Text::ui_read_as_decimal_stop};
constexpr LocalText kWholeTurns{Text::ui_read_as_whole_turns};

QString ValueText(double value)
{
    if (std::isinf(value))
        return value > 0 ? QStringLiteral("\u221E") : QStringLiteral("-\u221E");
    return QString::fromStdString(FormatShortest(value));
}

}  // namespace

QString ReadAsNote(FieldId field, const std::string& text, Language language)
{
    const bool turns = field == FieldId::Turns;  // the one field read as a whole number
    const Reading reading = turns ? ReadIntegerText(text) : ReadNumberText(text);
    if (reading.whole)
        return {};
    return QString::fromUtf8((turns ? kWholeTurns : kDecimalStop).pick(language)).arg(ValueText(reading.value));
}

CheckedNumber ReadCheckedNumber(const QString& text, double minimum, const LocalText& outOfRange, Language language,
                                Bound bound)
{
    const std::string typed = text.toStdString();
    CheckedNumber n;
    if (HasComma(typed)) {  // never read in part: "0,8" is no 0
        n.note = QString::fromStdString(DecimalCommaMessage(typed, language));
        return n;
    }
    const Reading reading = ReadNumberText(typed);
    n.value = reading.value;
    const bool inRange = bound == Bound::Above ? reading.value > minimum : reading.value >= minimum;
    n.usable = inRange && std::isfinite(reading.value);
    if (!n.usable)
        n.note = QString::fromUtf8(outOfRange.pick(language)).arg(ValueText(reading.value));
    else if (!reading.whole)
        n.note = QString::fromUtf8(kDecimalStop.pick(language)).arg(ValueText(reading.value));
    return n;
}

}  // namespace coilab::ui
