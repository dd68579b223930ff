#pragma once
// One coil in the notebook: where it came from, what was typed, what came
// out, when, and what the user wrote about it.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace coilab::notebook {

// The window a coil came from, kept as a short key so that later kinds
// (other coil shapes) need no change of the file. Unknown keys read back as
// they were written.
namespace kind {
inline constexpr std::string_view MainWindow = "main";
inline constexpr std::string_view Analysis = "analysis";     // the analysis window at a working frequency
inline constexpr std::string_view DesignRow = "design";      // a design row put to use
inline constexpr std::string_view Unfinished = "unfinished"; // fields as typed when the program ended, not calculated
}  // namespace kind

// A field's key (the engine's figure key) and its text exactly as typed or
// shown, locale-free: "12.5", "" for an empty field, or words.
struct KeyText {
    std::string key;
    std::string text;

    bool operator==(const KeyText&) const = default;
};

struct CoilEntry {
    std::int64_t id = 0;           // given by the notebook; 0 before recording
    std::string kind;              // one of kind::..., or a later one
    std::int64_t timeMs = 0;       // milliseconds since 1970-01-01 UTC
    std::string name;
    std::string note;
    bool star = false;
    bool deleted = false;          // deleted, and still there for Undo
    std::vector<KeyText> inputs;   // in the window's order
    std::vector<KeyText> figures;  // in the window's order

    bool operator==(const CoilEntry&) const = default;
};

}  // namespace coilab::notebook
