#include "desktop_choices.h"

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

namespace coilab::ui {

Language SessionLanguage()
{
    return PRIMARYLANGID(::GetUserDefaultUILanguage()) == LANG_ITALIAN ? Language::Italian : Language::English;
}

void PrepareFonts() {}

std::jthread StartReadingFontList() { return {}; }

std::jthread StartConnectingSessionBus() { return {}; }

QString AddressOpener() { return {}; }

QString DialogFace() { return QStringLiteral("Arial"); }

std::vector<std::string> CalculatorPrograms() { return {"calc.exe"}; }

}  // namespace coilab::ui
