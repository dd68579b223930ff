#include "desktop_choices.h"

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

namespace coilab::ui {

Language SessionLanguage()
{
    // the user's language of the desktop as "de-DE": its first two letters name a language of languages.txt, or English
    wchar_t name[LOCALE_NAME_MAX_LENGTH] = {};
    Language language = Language::English;
    if (::LCIDToLocaleName(MAKELCID(::GetUserDefaultUILanguage(), SORT_DEFAULT), name, LOCALE_NAME_MAX_LENGTH, 0) > 2 &&
        (name[2] == L'-' || name[2] == L'\0')) {
        const char code[3] = {static_cast<char>(name[0]), static_cast<char>(name[1]), '\0'};
        if (LanguageOfCode(code, language))
            return language;
    }
    return Language::English;
}

void PrepareFonts() {}

std::jthread StartReadingFontList() { return {}; }

std::jthread StartConnectingSessionBus() { return {}; }

QString AddressOpener() { return {}; }

QString DialogFace() { return QStringLiteral("Arial"); }

std::vector<std::string> CalculatorPrograms() { return {"calc.exe"}; }

}  // namespace coilab::ui
