#pragma once
// Where the program's side windows open: beside the main window, never over it.

class QWidget;

namespace coilab::ui {

// Moves `window` next to `mainWindow`, on the first side the screen has room
// for: right, left, below, above (the right when none has).
void PlaceBeside(QWidget* window, QWidget* mainWindow);

}  // namespace coilab::ui
