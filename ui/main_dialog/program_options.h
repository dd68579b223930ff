#pragma once
// The program's own command line, read before the toolkit starts, so that
// --help and --version need no display and cost nothing at start:
//   coilab [--help | --version] [FILE]
// The toolkit's own options (-style, -platform, ...) pass through to it.

#include <string>
#include <vector>

namespace coilab::ui {

struct ProgramOptions {
    enum class Action { Run, Help, Version, Error };
    Action action = Action::Run;
    std::string file;   // a report to open at start; empty for none
    std::string error;  // for Action::Error, what was wrong
};

// `language` (0 Italian) is that of the error text.
ProgramOptions ReadProgramOptions(const std::vector<std::string>& arguments, int language = 1);  // without the program's name

// The language of the terminal's messages, from the locale variables as the C
// library takes them (LC_ALL, then LC_MESSAGES, then LANG): 0 for Italian,
// 1 for anything else. A null pointer is an unset variable.
int TerminalLanguage(const char* lcAll, const char* lcMessages, const char* lang);

// What --help prints, and what an error prints after its message.
std::string ProgramUsage(int language);
// What --version prints: the name, version and the licence line.
std::string ProgramVersion(const std::string& version, const std::string& year, int language);

}  // namespace coilab::ui
