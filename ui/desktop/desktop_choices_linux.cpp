#include "desktop_choices.h"

#include "ui/main_dialog/program_options.h"

#include <QDBusConnection>
#include <QFontDatabase>

#include <cstdlib>
#include <fontconfig/fontconfig.h>

namespace coilab::ui {

Language SessionLanguage() { return TerminalLanguage(std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"), std::getenv("LANG")); }

void PrepareFonts()
{
    FcInit();  // thread-safe; the toolkit finds the configuration read
}

std::jthread StartReadingFontList()
{
    return std::jthread([] { QFontDatabase::families(); });
}

std::jthread StartConnectingSessionBus()
{
    // Only to a bus that is there: without one, the toolkit alone decides what to do.
    if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        return {};
    return std::jthread([] { QDBusConnection::sessionBus(); });  // thread-safe
}

QString AddressOpener() { return QStringLiteral("xdg-open"); }

QString DialogFace() { return QStringLiteral("Liberation Sans"); }

std::vector<std::string> CalculatorPrograms() { return {"gnome-calculator", "kcalc", "mate-calc", "galculator", "xcalc"}; }

}  // namespace coilab::ui
