#pragma once
// The notes a field of the main dialog can carry, each from its own source:
// how its text was read, a warning on its input, that its result belongs to
// earlier inputs; and a hint that is always there. A field with a note is
// drawn with a frame (dashed when its only note is about earlier inputs); its
// tooltip and accessible description give the notes, then the hint.

#include <QString>

#include <array>

class QPainter;
class QRect;
class QWidget;

namespace coilab::ui {

enum class NoteKind { ReadAs, Input, Stale };

class FieldNotes {
public:
    // False when the note was already so.
    bool Set(NoteKind kind, const QString& text);
    void SetHint(const QString& hint) { hint_ = hint; }

    QString Get(NoteKind kind) const { return notes_[static_cast<std::size_t>(kind)]; }
    // The notes, one a line; empty when there is none.
    QString Joined() const;
    // The notes, then the hint.
    QString Explanation() const;

    // Gives `w` the explanation as its tooltip and accessible description.
    void ApplyTo(QWidget* w) const;
    // The frame around `r`, when there is a note.
    void PaintFrame(QPainter& painter, const QRect& r) const;

private:
    std::array<QString, 3> notes_;
    QString hint_;
};

}  // namespace coilab::ui
