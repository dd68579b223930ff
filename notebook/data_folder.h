#pragma once
// Where the notebook lives: the user's data folder.
//   Linux:   $XDG_DATA_HOME/coilab, else $HOME/.local/share/coilab
//            (an XDG_DATA_HOME that is empty or relative is ignored, as the
//            freedesktop.org base directory rules say)
//   Windows: %APPDATA%\Coilab
// Empty when the variables it needs are not set.

#include <functional>
#include <string>

namespace coilab::notebook {

enum class System { Linux, Windows };

// A variable of the environment, or null when unset (std::getenv by default).
using Environment = std::function<const char*(const char*)>;

std::string DataFolder(System system, const Environment& environment);
// this program's system and environment
std::string DataFolder();

// the notebook's file in a folder
std::string NotebookFile(const std::string& folder);

}  // namespace coilab::notebook
