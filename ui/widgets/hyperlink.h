#pragma once
// A static text that acts as a link: blue, underlined, under a hand cursor.
// A press opens its own text with the desktop's default program, and copies
// the text to the clipboard when nothing could open it.

#include "platform.h"

#include <QLabel>

namespace coilab::ui {

class CHyperLink : public QLabel {
    Q_OBJECT
public:
    CHyperLink(Platform& platform, QWidget* parent = nullptr);

    // Takes the place of a template's static text, keeping its text, position and font.
    static CHyperLink* SubclassDlgItem(Platform& platform, QLabel* control);

    // Opens the address it shows, or copies it to the clipboard when nothing opens it.
    void Follow();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    // Reached with Tab, followed with Enter or Space.
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    Platform& platform_;
};

}  // namespace coilab::ui
