#pragma once
// How a run of coilab-calc ends when it cannot print its figures.

#include <string>
#include <utility>
#include <vector>

namespace coilab::cli {

// The exit statuses.
inline constexpr int kExitDone = 0;
inline constexpr int kExitNoAnswer = 1;  // the calculation has no answer, or a report could not be read
inline constexpr int kExitUsage = 2;     // the command line is wrong

// A command line that cannot be run: one line for stderr, in the chosen
// language, and the command whose help it points to (empty: the program's).
struct UsageError {
    std::string message;
    std::string command;
};

// Messages the engine gave instead of an answer, printed as they stand.
struct NoAnswer {
    std::vector<std::string> messages;
};

}  // namespace coilab::cli
