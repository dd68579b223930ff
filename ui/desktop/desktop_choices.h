#pragma once
// What differs between the desktops the program runs on, each with its
// Windows choice beside the Linux one (desktop_choices_linux.cpp,
// desktop_choices_windows.cpp): nothing outside this seam names a Linux-only
// library, program or variable.

#include "language.h"

#include <QString>

#include <string>
#include <thread>
#include <vector>

namespace coilab::ui {

// The language of the user's session. Linux: LC_ALL, then LC_MESSAGES, then
// LANG, as the C library takes them. Windows: the user's display language.
Language SessionLanguage();

// Work the start can do beside the toolkit's own. Linux: fontconfig reads its
// configuration. Windows: nothing (the system's fonts need no reading).
void PrepareFonts();

// Reads the toolkit's list of the installed faces on a thread of its own,
// while the first window is being made, which then finds it read (the
// toolkit's font database is safe from any thread). Linux: fontconfig's list.
// Windows: nothing to wait for (the system gives it at once).
std::jthread StartReadingFontList();

// Connects the session's message bus, which the toolkit's accessibility bridge
// asks for, on a thread of its own; nothing to wait for where there is none
// (a Linux session without D-Bus, Windows).
std::jthread StartConnectingSessionBus();

// The program that opens an address and says by its exit status whether one
// took it. Linux: xdg-open. Windows: none (empty): the shell opens addresses.
QString AddressOpener();

// The face the dialogs' "MS Sans Serif" is shown in: one with Arial's widths,
// which the layout is made for. Linux: Liberation Sans. Windows: Arial itself.
QString DialogFace();

// The desktop's calculators, the commonest first.
std::vector<std::string> CalculatorPrograms();

}  // namespace coilab::ui
