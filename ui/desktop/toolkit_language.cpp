#include "toolkit_language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <array>

namespace coilab::ui {

bool UseToolkitLanguage(Language language)
{
    // each language's translation, read the first time it is asked for and kept
    // with the application object; none is read for a language without one
    static std::array<QTranslator*, kLanguageCount> read{};
    for (QTranslator* other : read)
        if (other)
            QCoreApplication::removeTranslator(other);
    const std::string_view file = InfoOf(language).toolkitFile;
    if (file.empty())
        return true;  // the toolkit's own English
    QTranslator*& translator = read[static_cast<std::size_t>(language)];
    if (!translator) {
        // the window starts in Italian: its translation is read then, so the toolkit's dialogs speak it from their first showing
        translator = new QTranslator(QCoreApplication::instance());
        if (!translator->load(QString::fromUtf8(file.data(), qsizetype(file.size())),
                              QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
            delete translator;
            translator = nullptr;
            return false;
        }
    }
    QCoreApplication::installTranslator(translator);
    return true;
}

}  // namespace coilab::ui
