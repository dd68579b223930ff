// Help that always opens: F1 and the help menu item give the help page to the
// desktop's opener at the section of the program's language; when no opener
// takes it, or the page beside the program is missing, the program's own
// window shows it, readable under a dark theme.
#include "ui/side_windows/help_window.h"
#include "ui/desktop/qt_platform.h"
#include "support/dialog_fixture.h"

#include <QAccessible>
#include <QFile>
#include <QFileInfo>
#include <QScrollBar>
#include <QTextBrowser>
#include <QtTest/QtTest>

using namespace coilab;
using test::DialogFixture;

class HelpTest : public QObject {
    Q_OBJECT
private slots:
    // The opener takes the page: no window of our own, the language's section asked for.
    void theDesktopOpensIt_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<int>("command");
        QTest::addColumn<QString>("section");
        QTest::newRow("F1, Italian") << 0 << int(res::ID_HELP) << "#it";
        QTest::newRow("the menu item, English") << 1 << int(res::ID_HELP_CONTENTS) << "#en";
    }
    void theDesktopOpensIt()
    {
        QFETCH(int, language);
        QFETCH(int, command);
        QFETCH(QString, section);
        DialogFixture f;
        if (language == 1)
            f.dialog->OnCommand(res::ID_LANGUAGE_ENGLISH);
        f.dialog->OnCommand(command);
        QCOMPARE(f.platform.opened.size(), std::size_t{1});
        const QString asked = QString::fromStdString(f.platform.opened[0]);
        QVERIFY2(asked.startsWith(QStringLiteral("file:///")) && asked.endsWith(QStringLiteral("/coilab.html") + section),
                 qPrintable(asked));
        QVERIFY(!f.dialog->GetHelpWindow());
    }

    // No opener takes it: the page opens in the program's own window, at the language's section.
    void ownWindowWhenTheOpenerFails()
    {
        DialogFixture f;
        f.platform.openSucceeds = false;
        QTest::keyClick(f.Edit(FieldId::Turns), Qt::Key_F1);
        ui::CHelpWindow* w = f.dialog->GetHelpWindow();
        QVERIFY(w && w->isVisible());
        QCOMPARE(w->windowTitle(), QStringLiteral("Coilab - Aiuto"));
        QVERIFY(w->Origin().endsWith(QStringLiteral("/coilab.html")));  // the page beside the program
        QVERIFY(w->Browser()->toPlainText().contains(QString::fromUtf8("Coilab — Calcolo bobine in aria")));
        // the Italian section comes first
        QVERIFY(w->Browser()->verticalScrollBar()->value() < w->Browser()->verticalScrollBar()->maximum() / 3);
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
        QCOMPARE(a->role(), QAccessible::Window);
        QCOMPARE(a->text(QAccessible::Name), QStringLiteral("Coilab - Aiuto"));

        f.dialog->OnCommand(res::ID_LANGUAGE_ENGLISH);
        QCOMPARE(w->windowTitle(), QStringLiteral("Coilab - Help"));
        f.dialog->OnCommand(res::ID_HELP);
        QVERIFY(w->Browser()->verticalScrollBar()->value() > w->Browser()->verticalScrollBar()->maximum() / 3);
        QTest::keyClick(w, Qt::Key_Escape);
        QVERIFY(!w->isVisible());
    }

    // The real desktop services with an opener that fails, and one that works.
    void throughTheDesktopsOpener_data()
    {
        QTest::addColumn<QString>("opener");
        QTest::addColumn<bool>("ownWindow");
        QTest::newRow("an opener that fails") << "false" << true;
        QTest::newRow("no opener installed") << "/no/such/opener" << true;
        QTest::newRow("an opener that works") << "true" << false;
    }
    void throughTheDesktopsOpener()
    {
        QFETCH(QString, opener);
        QFETCH(bool, ownWindow);
        ui::QtPlatform platform;
        platform.SetOpener(opener);
        ui::CCoilabDlg dialog(platform);
        dialog.show();
        dialog.OnCommand(res::ID_HELP);
        if (ownWindow) {
            QTRY_VERIFY(dialog.GetHelpWindow() && dialog.GetHelpWindow()->isVisible());
        } else {
            QTest::qWait(300);  // the opener has long answered
            QVERIFY(!dialog.GetHelpWindow());
        }
    }

    // Without the page beside the program, the copy built into it.
    void builtInCopy()
    {
        ui::CHelpWindow w;
        w.ShowPage(QStringLiteral("/no/such/folder/coilab.html"), Language::English);
        QCOMPARE(w.Origin(), QStringLiteral("qrc:/res/coilab.html"));
        QVERIFY(w.Browser()->toPlainText().contains(QStringLiteral("Air-core coil calculator")));
    }

    // Each language has its page, in the program and beside it, opened at its own section.
    void eachLanguagesPage_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("heading");
        QTest::newRow("Italian") << 0 << "coilab.html" << QString::fromUtf8("Coilab \xE2\x80\x94 Calcolo bobine in aria");
        QTest::newRow("English") << 1 << "coilab.html" << QString::fromUtf8("Coilab \xE2\x80\x94 Air-core coil calculator");
        QTest::newRow("German") << 2 << "coilab.de.html" << QString::fromUtf8("Coilab \xE2\x80\x94 Luftspulen-Rechner");
        QTest::newRow("French") << 3 << "coilab.fr.html" << QString::fromUtf8("Coilab \xE2\x80\x94 Calcul de bobines \xC3\xA0 air");
        QTest::newRow("Spanish") << 4 << "coilab.es.html"
                                 << QString::fromUtf8("Coilab \xE2\x80\x94 C\xC3\xA1lculo de bobinas con n\xC3\xBA" "cleo de aire");
    }
    void eachLanguagesPage()
    {
        QFETCH(int, language);
        QFETCH(QString, page);
        QFETCH(QString, heading);
        const auto lang = static_cast<Language>(language);
        QCOMPARE(ui::HelpPageName(lang), page);
        // built in: the page holds the language's section, named by its code
        ui::CHelpWindow w;
        w.ShowPage(QStringLiteral("/no/such/folder/") + page, lang);
        QCOMPARE(w.Origin(), QStringLiteral("qrc:/res/") + page);
        QVERIFY(w.Browser()->toPlainText().contains(heading));
        QFile built(QStringLiteral(":/res/") + page);
        QVERIFY(built.open(QIODevice::ReadOnly));
        QVERIFY(QString::fromUtf8(built.readAll()).contains(QStringLiteral("<section id=\"%1\"").arg(ui::HelpSection(lang))));
        // beside the test program, as beside the program
        QVERIFY(QFileInfo::exists(QCoreApplication::applicationDirPath() + '/' + page));
    }

    // Under a dark theme the headings and links take light colours.
    void darkTheme()
    {
        const QPalette saved = QApplication::palette();
        QPalette dark = saved;
        dark.setColor(QPalette::Base, QColor(25, 25, 25));
        dark.setColor(QPalette::Text, QColor(230, 230, 230));
        QApplication::setPalette(dark);
        const auto restore = qScopeGuard([&] { QApplication::setPalette(saved); });
        ui::CHelpWindow w;
        w.ShowPage(QStringLiteral("/no/such/folder/coilab.html"), Language::Italian);
        QVERIFY(w.Browser()->toHtml().contains(QStringLiteral("#9cc4ff")));
        QApplication::setPalette(saved);
        ui::CHelpWindow light;
        light.ShowPage(QStringLiteral("/no/such/folder/coilab.html"), Language::Italian);
        QVERIFY(!light.Browser()->toHtml().contains(QStringLiteral("#9cc4ff")));
    }

    // The desktop turns dark while the page is open: the navy headings turn light with it, and back.
    void themeChangesWhileOpen()
    {
        const QPalette saved = QApplication::palette();
        const auto restore = qScopeGuard([&] { QApplication::setPalette(saved); });
        ui::CHelpWindow w;
        w.ShowPage(QStringLiteral("/no/such/folder/coilab.html"), Language::English);
        QVERIFY(w.Browser()->toHtml().contains(QStringLiteral("#000080")));
        QPalette dark = saved;
        dark.setColor(QPalette::Window, QColor(40, 40, 40));
        dark.setColor(QPalette::WindowText, QColor(230, 230, 230));
        dark.setColor(QPalette::Base, QColor(25, 25, 25));
        dark.setColor(QPalette::Text, QColor(230, 230, 230));
        QApplication::setPalette(dark);
        QTRY_VERIFY(w.Browser()->toHtml().contains(QStringLiteral("#9cc4ff")));
        QVERIFY(!w.Browser()->toHtml().contains(QStringLiteral("#000080")));
        QApplication::setPalette(saved);
        QTRY_VERIFY(w.Browser()->toHtml().contains(QStringLiteral("#000080")));
    }
};

QTEST_MAIN(HelpTest)
#include "tst_help.moc"
