#pragma once
// The rows a command line asks for: its options checked against the
// subcommand and read as numbers, and every combination of the ranges
// START:STOP:STEP among them, the first range varying slowest.

#include "command_line.h"
#include "commands.h"
#include "record.h"

#include <cstddef>
#include <functional>
#include <vector>

namespace coilab::cli {

// The most rows one command line may ask for.
inline constexpr std::size_t kMostRows = 100000;

class RowPlan {
public:
    // Throws UsageError for anything the subcommand cannot run.
    RowPlan(const CommandSpec& command, const CommandLine& line);

    bool IsSweep() const { return !swept_.empty(); }
    // Every row's inputs carry it to the command (Inputs::progress).
    void ReportProgress(std::function<bool(double)> progress) { base_.progress = std::move(progress); }
    // Each row's inputs, with the values of the ranges under their options' keys.
    void ForEach(const std::function<void(const Inputs&, const Record& swept)>& row) const;

private:
    struct Swept {
        const OptionSpec* option;
        std::vector<double> values;
    };
    Inputs base_;
    std::vector<Swept> swept_;
};

}  // namespace coilab::cli
