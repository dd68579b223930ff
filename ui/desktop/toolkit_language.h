#pragma once
#include "language.h"
// The toolkit's own texts (the buttons of message boxes, the file and print
// dialogs, the fields' context menus) in the program's language.

namespace coilab::ui {

// The toolkit's translation languages.txt names for the language (qtbase_it,
// qtbase_de, ...), the toolkit's own English for a language without one. False
// when that translation is not installed (its dialogs then stay English).
bool UseToolkitLanguage(Language language);

}  // namespace coilab::ui
