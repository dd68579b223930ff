#include "value_display.h"

#include <QAccessible>

namespace coilab::ui {

ValueDisplay::ValueDisplay(QWidget* parent) : QLabel(parent) { setTextFormat(Qt::PlainText); }

void ValueDisplay::SetValue(const QString& value)
{
    const QString old = text();
    if (old == value)
        return;
    setText(value);
    if (QAccessible::isActive()) {
        QAccessibleTextUpdateEvent event(this, 0, old, value);
        QAccessible::updateAccessibility(&event);
    }
}

}  // namespace coilab::ui
