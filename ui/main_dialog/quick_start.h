#pragma once
// The start does side by side what it would otherwise wait for in turn, so
// that the main window appears sooner. The helper threads touch only what is
// safe from any thread (the fonts' configuration, the dialog templates' cache)
// and are joined before the program ends.

#include <thread>

namespace coilab::ui {

// Before the application object: the fonts' configuration and the dialog
// templates are read, while the toolkit connects to the display. (After it,
// the list of the installed faces is read and the session bus connected
// meanwhile: StartReadingFontList and StartConnectingSessionBus in
// ui/desktop/desktop_choices.h.)
std::thread StartReadingConfiguration();

}  // namespace coilab::ui
