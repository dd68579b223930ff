#pragma once
// File names between the system and the toolkit. The system names a file by
// bytes; the toolkit by text, and a name whose bytes are not UTF-8 (d\xff)
// comes back from text as another name (d\uFFFD, the bytes EF BF BD). These
// keep the system's bytes.

#include <QString>

#include <optional>
#include <string>

namespace coilab::ui {

// `path` as the system gave it (a command-line argument), made absolute from
// the current folder without passing through text.
std::string AbsoluteSystemPath(const std::string& path);

// The system's bytes for a path the file dialog chose. A part of it that the
// text could not hold (it shows U+FFFD) is found again among the names its
// folder holds; nothing when no name, or more than one, answers to it.
std::optional<std::string> SystemPathOf(const QString& chosen);

}  // namespace coilab::ui
