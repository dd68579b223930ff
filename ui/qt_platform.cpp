#include "qt_platform.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMessageBox>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace coilab::ui {

void QtPlatform::ShowMessage(const std::string& text, MessageIcon icon)
{
    const QMessageBox::Icon shown = icon == MessageIcon::Information ? QMessageBox::Information
                                    : icon == MessageIcon::Stop      ? QMessageBox::Critical
                                                                     : QMessageBox::Warning;
    QMessageBox box(shown, QCoreApplication::applicationName(), QString::fromStdString(text), QMessageBox::Ok,
                    mainWindow_);
    box.exec();
}

bool QtPlatform::OpenDocument(const std::string& pathOrAddress)
{
    const QString target = QString::fromStdString(pathOrAddress);
    QUrl url = QUrl::fromUserInput(target, QString(), QUrl::AssumeLocalFile);
    if (url.isLocalFile() && !QFileInfo::exists(url.toLocalFile()))
        return false;
    return QDesktopServices::openUrl(url);
}

bool QtPlatform::CopyText(const std::string& text)
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard)
        return false;
    clipboard->setText(QString::fromStdString(text));
    return true;
}

bool QtPlatform::StartFirstProgram(const std::vector<std::string>& candidates)
{
    for (const std::string& name : candidates) {
        const QString program = QStandardPaths::findExecutable(QString::fromStdString(name));
        if (!program.isEmpty() && QProcess::startDetached(program, {}))
            return true;
    }
    return false;
}

}  // namespace coilab::ui
