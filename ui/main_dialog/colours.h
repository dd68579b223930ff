#pragma once

#include <QColor>

namespace coilab::ui {

// Behind the main dialog, the About box and every control but the edit fields.
inline const QColor kBackgroundColour(166, 202, 240);
inline const QColor kWarningRed(255, 0, 0);
inline const QColor kLinkBlue(0, 0, 255);
// The text on the fixed background: dark whatever the desktop's theme.
inline const QColor kTextOnBackground(0, 0, 0);
// The frame of an entry field read only in part: visible on white and on dark fields.
inline const QColor kNoteFrame(230, 120, 0);

}  // namespace coilab::ui
