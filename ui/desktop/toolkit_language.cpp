#include "toolkit_language.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QTranslator>

#include <atomic>
#include <mutex>

namespace coilab::ui {

namespace {

// The toolkit's Italian, read from its file the first time a text of the
// toolkit's is asked for (a context menu, a message box's buttons, a file
// dialog), not when the window starts: the first window shows none of them.
class DeferredTranslator : public QTranslator {
public:
    DeferredTranslator(QString file, QObject* parent) : QTranslator(parent), file_(std::move(file)) {}

    QString translate(const char* context, const char* sourceText, const char* disambiguation, int n) const override
    {
        // Asked whenever a translator comes in: Italian reads left to right,
        // which is what no translation means.
        if (qstrcmp(context, "QGuiApplication") == 0 && qstrcmp(sourceText, "QT_LAYOUT_DIRECTION") == 0)
            return {};
        std::call_once(read_, [this] {
            if (!translations_.load(file_))
                qWarning("the toolkit's Italian (%s) could not be read", qPrintable(file_));
        });
        return translations_.translate(context, sourceText, disambiguation, n);
    }
    bool isEmpty() const override { return false; }

private:
    QString file_;
    mutable std::once_flag read_;
    mutable QTranslator translations_;
};

}  // namespace

namespace {

std::atomic<Language> current{Language::Italian};

}  // namespace

Language ToolkitLanguage() { return current; }

bool UseToolkitLanguage(Language language)
{
    static QTranslator* italian = nullptr;  // lives with the application object
    current = language;
    if (language != Language::Italian) {
        if (italian)
            QCoreApplication::removeTranslator(italian);
        return true;
    }
    if (!italian) {
        const QString file = QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_it.qm");
        if (!QFileInfo(file).isReadable())
            return false;
        italian = new DeferredTranslator(file, QCoreApplication::instance());
    }
    QCoreApplication::removeTranslator(italian);  // installed once, not twice
    QCoreApplication::installTranslator(italian);
    return true;
}

}  // namespace coilab::ui
