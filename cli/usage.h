#pragma once
// The help texts: the program's, and each subcommand's with its options.

#include "commands.h"
#include "language.h"

#include <string>

namespace coilab::cli {

std::string ProgramHelp(Language language);
std::string CommandHelp(const CommandSpec& command, Language language);

}  // namespace coilab::cli
