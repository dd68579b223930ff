#pragma once

#include "qt_platform.h"

namespace coilab::ui {

// The application: runs the main dialog modally; the program ends when it closes.
class CCoilabApp {
public:
    // Returns false: there is no message loop after the dialog.
    bool InitInstance();

private:
    QtPlatform platform_;
};

}  // namespace coilab::ui
