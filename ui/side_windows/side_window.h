#pragma once
// A window of the program's own beside the main dialog (the analysis and
// design windows): closing only hides it, so what was typed in it stays for
// the session; Escape closes it; it tells when it opens or closes, whoever
// did it, so the View menu's check marks follow.

#include <QWidget>

namespace coilab::ui {

class SideWindow : public QWidget {
    Q_OBJECT
public:
    SideWindow() : QWidget(nullptr, Qt::Window) {}

    bool Exists() const { return isVisible(); }
    void Close() { hide(); }
    // Shows it beside `mainWindow` (not over it), or brings it to the front
    // when it is open already; true when it was not open.
    bool OpenBeside(QWidget* mainWindow);

signals:
    void windowStateChanged();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
};

}  // namespace coilab::ui
