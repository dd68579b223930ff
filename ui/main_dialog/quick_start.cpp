#include "quick_start.h"

#include "dialog_template.h"
#include "resource.h"

#include "ui/desktop/desktop_choices.h"

namespace coilab::ui {

std::thread StartReadingConfiguration()
{
    return std::thread([] {
        PrepareFonts();
        LoadDialogTemplate(res::IDD_COILAB_DIALOG);
        LoadDialogTemplate(res::IDD_GRAPH);
    });
}

}  // namespace coilab::ui
