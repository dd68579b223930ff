#pragma once
// One run of coilab-calc: the command line read, the rows computed and
// written, the exit status.

#include <cstdio>
#include <span>
#include <string_view>

namespace coilab::cli {

// `args` without the program's name.
int Run(std::span<const std::string_view> args, std::FILE* out, std::FILE* err);

}  // namespace coilab::cli
