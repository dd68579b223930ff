#include "entry_field.h"

#include <QKeyEvent>
#include <QPainter>

namespace coilab::ui {

EntryField::EntryField(QWidget* parent) : QLineEdit(parent) { setFrame(true); }

void EntryField::SetNote(NoteKind kind, const QString& note)
{
    if (!notes_.Set(kind, note))
        return;
    notes_.ApplyTo(this);
    update();
}

void EntryField::SetHint(const QString& hint)
{
    notes_.SetHint(hint);
    notes_.ApplyTo(this);
}

void EntryField::keyPressEvent(QKeyEvent* event)
{
    // The keypad's decimal key gives a comma under some layouts; the fields
    // read only the full stop as the decimal separator.
    const bool keypadDecimal = (event->modifiers() & Qt::KeypadModifier) &&
                               (event->key() == Qt::Key_Comma || event->key() == Qt::Key_Period);
    if (keypadDecimal) {
        QKeyEvent stop(event->type(), Qt::Key_Period, event->modifiers(), QStringLiteral("."), event->isAutoRepeat(),
                       static_cast<ushort>(event->count()));
        QLineEdit::keyPressEvent(&stop);
        event->setAccepted(stop.isAccepted());
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void EntryField::paintEvent(QPaintEvent* event)
{
    QLineEdit::paintEvent(event);
    QPainter painter(this);
    notes_.PaintFrame(painter, rect());
}

}  // namespace coilab::ui
