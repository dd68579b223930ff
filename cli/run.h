#pragma once
// One run of coilab-calc: the command line read, the rows computed and
// written, the exit status.

#include "command_line.h"
#include "output.h"

#include <cstdio>
#include <functional>
#include <memory>
#include <span>
#include <string_view>

namespace coilab::cli {

// What another face brings to a run: its own writer of the rows (none: the
// format's), and an ear for a long search's progress, 0 to 1, which stops the
// search by answering false.
struct RunHooks {
    std::function<std::unique_ptr<Writer>(const CommandLine& line, bool sweep, std::FILE* out)> writer;
    std::function<bool(double)> progress;
};

// `args` without the program's name.
int Run(std::span<const std::string_view> args, std::FILE* out, std::FILE* err, const RunHooks& hooks = {});

}  // namespace coilab::cli
