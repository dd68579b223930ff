#pragma once

namespace coilab {

// The main window's title at start and the first part of every report's first line.
inline constexpr const char* kAppTitle = "Pellaro Coilab - Calcolo Bobine in Aria";

}  // namespace coilab
