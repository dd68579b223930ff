#pragma once

#include "language.h"
#include "text/texts.h"

namespace coilab {

// The main window's title at start and the first part of every report's first line.
inline constexpr const char* kAppTitle = "Pellaro Coilab - Calcolo Bobine in Aria";

// Before the printer's name when a print fails (the report's and the graph's).
inline constexpr LocalText kPrintingFailed{Text::printing_failed};

}  // namespace coilab
