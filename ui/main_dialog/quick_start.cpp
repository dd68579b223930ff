#include "quick_start.h"

#include "dialog_template.h"
#include "resource.h"

#include <QDBusConnection>

#include <fontconfig/fontconfig.h>

namespace coilab::ui {

std::thread StartReadingConfiguration()
{
    return std::thread([] {
        FcInit();  // thread-safe; the toolkit finds the configuration read
        LoadDialogTemplate(res::IDD_COILAB_DIALOG);
        LoadDialogTemplate(res::IDD_GRAPH);
    });
}

std::jthread StartConnectingSessionBus()
{
    // Only to a bus that is there: without one, the toolkit alone decides what to do.
    if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        return {};
    return std::jthread([] { QDBusConnection::sessionBus(); });  // thread-safe
}

}  // namespace coilab::ui
