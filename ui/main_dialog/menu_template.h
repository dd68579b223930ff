#pragma once
// The menu bar kept as data in res/menu.json: drop-downs of items with command
// identifiers, their words by catalogue key, in any language.

#include "language.h"

#include <QMenuBar>

#include <functional>

namespace coilab::ui {

// Builds the menu bar into `bar` in the language (replacing what it held). Every
// item carries its command identifier as data and runs `command` with it when
// chosen. The languages' items are every language of languages.txt in its order,
// each in its own name.
void LoadMenu(QMenuBar* bar, Language language, const std::function<void(int)>& command);

// The command that switches to a language: Italiano 32776, English 32777, then
// the further languages from 32780 on, in languages.txt's order.
int LanguageCommand(Language language);
// The language a command switches to; false for any other command.
bool LanguageOfCommand(int command, Language& language);

// The item of a command, or nullptr.
QAction* FindMenuItem(QMenuBar* bar, int command);

}  // namespace coilab::ui
