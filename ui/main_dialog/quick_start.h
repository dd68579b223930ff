#pragma once
// The start does side by side what it would otherwise wait for in turn, so
// that the main window appears sooner. The helper threads touch only what is
// safe from any thread (fontconfig, the dialog templates' cache, the toolkit's
// bus connections) and are joined before the program ends.

#include <thread>

namespace coilab::ui {

// Before the application object: fontconfig reads its configuration and the
// dialog templates are read, while the toolkit connects to the display.
std::thread StartReadingConfiguration();

// After it: the session bus, which the toolkit's accessibility bridge asks for
// while the dialog is being built, is connected meanwhile.
std::jthread StartConnectingSessionBus();

}  // namespace coilab::ui
