#pragma once
// The program's own command line, read before the toolkit starts, so that
// --help and --version need no display and cost nothing at start:
//   coilab [--help | --version] [FILE]
// The toolkit's own options (-style, -platform, ...) pass through to it.

#include "language.h"

#include <string>
#include <vector>

namespace coilab::ui {

struct ProgramOptions {
    enum class Action { Run, Help, Version, Error };
    Action action = Action::Run;
    std::string file;   // a report to open at start; empty for none
    std::string error;  // for Action::Error, what was wrong
};

// `language` is that of the error text.
ProgramOptions ReadProgramOptions(const std::vector<std::string>& arguments, Language language = Language::English);  // without the program's name

// The language of the terminal's messages, from the locale variables as the C
// library takes them (LC_ALL, then LC_MESSAGES, then LANG): the language whose
// code begins the first one set ("de_AT.UTF-8" is German), English for any
// other. A null pointer is an unset variable.
Language TerminalLanguage(const char* lcAll, const char* lcMessages, const char* lang);

// What --help prints, and what an error prints after its message.
std::string ProgramUsage(Language language);
// What --version prints: the name, version and the licence line.
std::string ProgramVersion(const std::string& version, const std::string& year, Language language);

}  // namespace coilab::ui
