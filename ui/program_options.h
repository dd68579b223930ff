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

ProgramOptions ReadProgramOptions(const std::vector<std::string>& arguments);  // without the program's name

// What --help prints, and what an error prints after its message.
std::string ProgramUsage();
// What --version prints: the name, version and the licence line.
std::string ProgramVersion(const std::string& version, const std::string& year);

}  // namespace coilab::ui
