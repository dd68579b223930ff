#pragma once
// The command line as typed: the global options wherever they stand, the
// subcommand, its options with their values, and the positional arguments.

#include "language.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace coilab::cli {

enum class Format { Text, Json, Csv };

struct TypedOption {
    std::string spelling;              // as typed, for messages: "--turns"
    std::string name;                  // without the dashes; empty for a one-dash option
    std::optional<std::string> value;  // nothing when none followed it
};

struct CommandLine {
    Format format = Format::Text;
    Language language = Language::English;
    bool help = false;
    bool version = false;
    std::string command;
    std::vector<TypedOption> options;
    std::vector<std::string> positionals;
};

// The language --lang asks for (English when none), read first so that every
// message speaks it; throws UsageError (in English) for a language it does not know.
Language LanguageOf(std::span<const std::string_view> args);

// Throws UsageError for the global options' own faults; the subcommand's
// options are checked against it later.
CommandLine ReadCommandLine(std::span<const std::string_view> args);

}  // namespace coilab::cli
