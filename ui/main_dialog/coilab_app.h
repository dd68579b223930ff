#pragma once

#include "ui/desktop/qt_platform.h"

#include <string>

namespace coilab::ui {

// The application: runs the main dialog modally; the program ends when it closes.
class CCoilabApp {
public:
    // Returns false: there is no message loop after the dialog. A report named
    // by `file` is opened once the window shows, as File > Open would.
    bool InitInstance(const std::string& file = {});

private:
    QtPlatform platform_;
};

}  // namespace coilab::ui
