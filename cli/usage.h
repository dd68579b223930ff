#pragma once
// The help texts: the program's, and each subcommand's with its options.

#include "commands.h"

#include <string>

namespace coilab::cli {

std::string ProgramHelp(int language);
std::string CommandHelp(const CommandSpec& command, int language);

}  // namespace coilab::cli
