#pragma once

#include <QColor>

namespace coilab::ui {

// Behind the main dialog, the About box and every control but the edit fields.
inline const QColor kBackgroundColour(166, 202, 240);
inline const QColor kWarningRed(255, 0, 0);
inline const QColor kLinkBlue(0, 0, 255);

}  // namespace coilab::ui
