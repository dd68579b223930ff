#pragma once
// What the system hands coilab-calc and where its bytes go, the same on every
// system: the arguments as UTF-8, and stdout and stderr written byte for byte
// (no LF turned into CR LF on Windows).

#include <string>
#include <vector>

namespace coilab::cli {

// The arguments after the program's name: the bytes as given on POSIX
// systems, UTF-8 from the UTF-16 command line on Windows.
std::vector<std::string> ProgramArguments(int argc, char** argv);

// Puts stdout and stderr in binary mode, and a Windows console in UTF-8.
void UseByteStreams();

}  // namespace coilab::cli
