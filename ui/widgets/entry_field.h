#pragma once
// An entry field of the main dialog: a line edit whose numeric keypad always
// types a full stop for its decimal key, and which can carry notes (how its
// text was read, a warning on its input, a result of earlier inputs): a
// coloured frame, the tooltip and the accessible description.

#include "field_notes.h"

#include <QLineEdit>

namespace coilab::ui {

class EntryField : public QLineEdit {
    Q_OBJECT
public:
    explicit EntryField(QWidget* parent = nullptr);

    // Shows `note` of its kind on the field, or takes it away when it is empty.
    void SetNote(NoteKind kind, const QString& note);
    // A text always in the tooltip and description, after the notes.
    void SetHint(const QString& hint);
    // Every note the field carries, one a line.
    QString Note() const { return notes_.Joined(); }
    QString Note(NoteKind kind) const { return notes_.Get(kind); }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    FieldNotes notes_;
};

}  // namespace coilab::ui
