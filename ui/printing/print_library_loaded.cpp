#include "print_dialogs.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

#include <mutex>

namespace coilab::ui {

const PrintDialogs* LoadPrintDialogs(const QStringList& folders, QString* error)
{
    static std::mutex mutex;
    static const PrintDialogs* loaded = nullptr;  // the library stays for the run
    const std::lock_guard<std::mutex> lock(mutex);
    if (loaded)
        return loaded;
    QStringList answers;
    for (const QString& folder : folders) {
        QLibrary library(QDir(folder).filePath(QStringLiteral("coilab-printing")));
        using Entry = const PrintDialogs* (*)();
        if (const auto entry = reinterpret_cast<Entry>(library.resolve("coilab_print_dialogs"))) {
            loaded = entry();
            return loaded;
        }
        answers << library.errorString();
    }
    if (error)
        *error = answers.join(QStringLiteral("; "));
    return nullptr;
}

QStringList PrintLibraryFolders()
{
    const QString program = QCoreApplication::applicationDirPath();
    return {program, QDir::cleanPath(program + QLatin1String("/" COILAB_PRINTING_FROM_PROGRAM))};
}

}  // namespace coilab::ui
