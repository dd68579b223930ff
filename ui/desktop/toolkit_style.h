#pragma once
// The toolkit's own style, less one picture the program never shows and
// without the image plugins it would load for another.

namespace coilab::ui {

// Installs, before the first window is made, the desktop's style without the
// icon of the menu bar's overflow button (the dialog's few menus always fit
// its width, and loading that picture costs a noticeable part of the start),
// and with Fusion's group box frame read by the toolkit's own PNG reader.
void UseProgramStyle();

}  // namespace coilab::ui
