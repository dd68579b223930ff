#pragma once
// Controls the templates use beyond the toolkit's own.

#include "field_notes.h"
#include "value_display.h"

#include <QColor>
#include <QLabel>
#include <QTimer>
#include <QWidget>

#include <functional>

namespace coilab::ui {

// A read-only result: left-aligned text, vertically centred, sunken edge.
// Its text colour is asked of `colour` at every paint when set. Like an entry
// field it can carry notes (a frame, the tooltip and the description) and a
// hint that is always in its tooltip.
class ResultField : public ValueDisplay {
    Q_OBJECT
public:
    explicit ResultField(QWidget* parent = nullptr);
    void SetColourRule(std::function<QColor()> colour) { colour_ = std::move(colour); }

    void SetNote(NoteKind kind, const QString& note);
    void SetHint(const QString& hint);
    QString Note() const { return notes_.Joined(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::function<QColor()> colour_;
    FieldNotes notes_;
};

// A label: left-aligned, vertically centred. A text wider than the label is
// drawn in a font just small enough for it to show in full.
class TemplateLabel : public QLabel {
    Q_OBJECT
public:
    explicit TemplateLabel(const QString& text, QWidget* parent = nullptr);
    // The font the current text is drawn in.
    QFont FittedFont() const;

protected:
    void paintEvent(QPaintEvent* event) override;
};

// Two arrows without a buddy field: each press asks for a step with a signed
// delta, -1 for the up arrow and +1 for the down arrow (the Up/Down keys too).
// An arrow held down repeats its step, as the platform's up-down control does.
class UpDownControl : public QWidget {
    Q_OBJECT
public:
    explicit UpDownControl(QWidget* parent = nullptr);

    // Asks for one step, as a click on the arrow of that delta's sign does.
    void Step(int delta) { emit stepRequested(delta); }

    static constexpr int kRepeatDelay = 300;     // ms before a held arrow repeats
    static constexpr int kRepeatInterval = 100;  // ms between repeated steps

signals:
    void stepRequested(int delta);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    int pressed_ = 0;  // -1 up arrow held, +1 down arrow held
    QTimer repeat_;
};

}  // namespace coilab::ui
