#pragma once
// The desktop as a command-line program has it (the engine's headless_platform.h).

#include "headless_platform.h"

namespace coilab::cli {

using coilab::CollectingPlatform;

}  // namespace coilab::cli
