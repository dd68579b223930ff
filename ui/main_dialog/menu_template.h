#pragma once
// Menu bars kept as data in res/: drop-downs of items with command identifiers.

#include <QMenuBar>

#include <functional>

namespace coilab::ui {

// Builds menu `id` into `bar` (replacing what it held). Every item carries its
// command identifier as data and runs `command` with it when chosen.
void LoadMenu(QMenuBar* bar, int id, const std::function<void(int)>& command);

// The item of a command, or nullptr.
QAction* FindMenuItem(QMenuBar* bar, int command);

}  // namespace coilab::ui
