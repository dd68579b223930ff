// What the window's start brings into the process: only what the first
// window shows. Each library loaded for nothing costs start time and memory.
#include "support/dialog_fixture.h"
#include "ui/desktop/artwork.h"
#include "ui/desktop/toolkit_style.h"
#include "ui/printing/print_dialogs.h"

#include <QApplication>
#include <QFile>
#include <QGroupBox>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QtTest/QtTest>

using namespace coilab;

namespace {

// The files mapped into this process whose path contains `part` (Linux: its maps).
QStringList LoadedLibraries(const QString& part)
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return {};
    QStringList found;
    for (const QByteArray& line : maps.readAll().split('\n')) {
        const QString path = QString::fromLocal8Bit(line.mid(line.indexOf('/')));
        if (line.contains('/') && path.contains(part) && !found.contains(path))
            found << path;
    }
    return found;
}

// The window painted as it is on the screen (its hidden menus are not laid out).
void PaintAsShown(QWidget& window)
{
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.repaint();
}

}  // namespace

class StartFootprintTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        if (!QFile::exists(QStringLiteral("/proc/self/maps")))
            QSKIP("the loaded libraries are read from Linux's /proc");
        ui::UseProgramStyle();  // as the program starts
    }

    // The main window painted in full, and the application's icon drawn at
    // every size the window system takes it in: no image plugin is loaded
    // (the pictures are PNGs, which the toolkit reads itself).
    void windowAndIconLoadNoImagePlugin()
    {
        test::DialogFixture f;
        PaintAsShown(*f.dialog);
        QVERIFY(!f.dialog->findChildren<QGroupBox*>().isEmpty());  // the frames Fusion draws from a PNG
        const QIcon icon = ui::ApplicationIcon();
        QVERIFY(!icon.availableSizes().isEmpty());
        for (const QSize& size : icon.availableSizes())
            QVERIFY(!icon.pixmap(size).isNull());
        QCOMPARE(LoadedLibraries(QStringLiteral("/imageformats/")), QStringList());
    }

    // The toolkit's Italian is read when one of its texts is first asked for,
    // which the first window does not do.
    void toolkitItalianReadWhenAsked()
    {
        // first: any of the toolkit's texts asked for in this process reads it
        test::DialogFixture f;  // Italian
        PaintAsShown(*f.dialog);
        QCOMPARE(LoadedLibraries(QStringLiteral("qtbase_it")), QStringList());
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Annulla"));
        QCOMPARE(LoadedLibraries(QStringLiteral("qtbase_it")).size(), 1);
    }

    // The toolkit's print support comes with the print dialogs' own library,
    // the first time something is printed: not with the window. Where that
    // library is missing, printing says so, in the window's language.
    void printSupportLoadedWhenPrinting()
    {
        {
            test::DialogFixture f;
            PaintAsShown(*f.dialog);
            QCOMPARE(LoadedLibraries(QStringLiteral("libQt6PrintSupport")), QStringList());
        }
        test::ScriptedPlatform platform;
        // this test program's folder holds no print library, nor does the installed place beside it
        QCOMPARE(ui::PrintDialogsOrSay(platform, Language::English), nullptr);
        QCOMPARE(platform.messages.size(), size_t(1));
        QVERIFY2(platform.messages[0].text.starts_with("Printing not available:\n\n"),
                 platform.messages[0].text.c_str());
        QVERIFY2(platform.messages[0].text.find("coilab-printing") != std::string::npos,
                 platform.messages[0].text.c_str());
        QCOMPARE(LoadedLibraries(QStringLiteral("libQt6PrintSupport")), QStringList());

        QString error;
        const ui::PrintDialogs* dialogs = ui::LoadPrintDialogs({QStringLiteral(COILAB_PRINTING_FOLDER)}, &error);
        QVERIFY2(dialogs, qPrintable(error));
        QCOMPARE(LoadedLibraries(QStringLiteral("libcoilab-printing")).size(), 1);
        QCOMPARE(LoadedLibraries(QStringLiteral("libQt6PrintSupport")).size(), 1);
        QCOMPARE(ui::PrintDialogsOrSay(platform, Language::Italian), dialogs);  // once loaded, for the run
        QCOMPARE(platform.messages.size(), size_t(1));
    }

    // The program's style draws a group box's frame exactly as Fusion does.
    void groupBoxFrameAsFusion_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("checkable");
        QTest::newRow("titled") << QStringLiteral("Bobina") << false;
        QTest::newRow("untitled") << QString() << false;
        QTest::newRow("checkable") << QStringLiteral("Frequenza") << true;
    }
    void groupBoxFrameAsFusion()
    {
        QFETCH(QString, title);
        QFETCH(bool, checkable);
        const auto* style = qobject_cast<QProxyStyle*>(QApplication::style());
        QVERIFY(style);
        if (style->baseStyle()->name() != QLatin1String("fusion"))
            QSKIP("the desktop's style is not Fusion");
        std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("fusion")));
        QImage drawn[2];
        for (int i = 0; i < 2; ++i) {
            QGroupBox box(title);
            box.setCheckable(checkable);
            box.resize(180, 90);
            if (i == 1)
                box.setStyle(fusion.get());
            drawn[i] = box.grab().toImage();
        }
        QVERIFY(!drawn[0].isNull());
        QCOMPARE(drawn[0], drawn[1]);
    }
};

QTEST_MAIN(StartFootprintTest)
#include "tst_start_footprint.moc"
