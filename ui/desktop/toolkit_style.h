#pragma once
// The toolkit's own style, less one picture the program never shows.

namespace coilab::ui {

// Installs, before the first window is made, the desktop's style without the
// icon of the menu bar's overflow button: the dialog's few menus always fit
// its width, and loading that picture costs a noticeable part of the start.
void UseProgramStyle();

}  // namespace coilab::ui
