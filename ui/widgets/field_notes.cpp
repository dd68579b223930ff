#include "field_notes.h"

#include "ui/main_dialog/colours.h"

#include <QPainter>
#include <QStringList>
#include <QWidget>

namespace coilab::ui {

bool FieldNotes::Set(NoteKind kind, const QString& text)
{
    QString& note = notes_[static_cast<std::size_t>(kind)];
    if (note == text)
        return false;
    note = text;
    return true;
}

QString FieldNotes::Joined() const
{
    QStringList lines;
    for (const QString& note : notes_)
        if (!note.isEmpty())
            lines << note;
    return lines.join('\n');
}

QString FieldNotes::Explanation() const
{
    QString notes = Joined();
    if (hint_.isEmpty())
        return notes;
    return notes.isEmpty() ? hint_ : notes + '\n' + hint_;
}

void FieldNotes::ApplyTo(QWidget* w) const
{
    const QString text = Explanation();
    w->setToolTip(text);
    w->setAccessibleDescription(text);
}

void FieldNotes::PaintFrame(QPainter& painter, const QRect& r) const
{
    const bool firm = !Get(NoteKind::ReadAs).isEmpty() || !Get(NoteKind::Input).isEmpty();
    if (!firm && Get(NoteKind::Stale).isEmpty())
        return;
    QPen pen(kNoteFrame);
    pen.setWidth(2);
    if (!firm)
        pen.setStyle(Qt::DashLine);  // only "computed for the previous inputs"
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(r.adjusted(1, 1, -1, -1));
}

}  // namespace coilab::ui
