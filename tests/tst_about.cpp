// The About box and its link.
#include "ui/main_dialog/about_dlg.h"
#include "ui/desktop/artwork.h"
#include "coilab_version.h"
#include "ui/widgets/hyperlink.h"
#include "ui/desktop/qt_platform.h"
#include "support/dialog_fixture.h"

#include <QAccessible>
#include <QClipboard>
#include <QLabel>
#include <QPushButton>
#include <QtTest/QtTest>

using namespace coilab;

class AboutTest : public QObject {
    Q_OBJECT
private slots:
    void content()
    {
        test::ScriptedPlatform platform;
        ui::CAboutDlg about(platform, nullptr);
        ui::CHyperLink* link = about.Link();
        QCOMPARE(link->text(), QStringLiteral("https://coilab.example.org/"));
        QCOMPARE(link->objectName(), QStringLiteral("1028"));
        QVERIFY(link->font().underline());
        QCOMPARE(link->palette().color(QPalette::WindowText), QColor(0, 0, 255));
        QCOMPARE(link->cursor().hotSpot(), QPoint(6, 0));  // the fingertip
        QCOMPARE(about.palette().color(QPalette::Window), QColor(166, 202, 240));
        QStringList texts;
        for (QLabel* label : about.findChildren<QLabel*>())
            texts << label->text();
        // the product with the version and year the build was made with, and the maker
        QVERIFY(texts.contains(QStringLiteral("Coilab %1 - %2").arg(QStringLiteral(COILAB_VERSION), QStringLiteral(COILAB_YEAR))));
        QVERIFY(QStringLiteral(COILAB_VERSION).contains(QRegularExpression(R"(^\d+\.\d+\.\d+$)")));
        QVERIFY(texts.contains(QStringLiteral("Pellaro")));
        QCOMPARE(about.findChildren<QPushButton*>().size(), 1);
        // every part of the box has a name a screen reader can say
        for (QWidget* w : about.findChildren<QWidget*>())
            if (qobject_cast<QLabel*>(w) || qobject_cast<QPushButton*>(w))
                QVERIFY2(!QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name).isEmpty(), qPrintable(w->objectName()));
        ui::CAboutDlg english(platform, nullptr, Language::English);
        QCOMPARE(english.findChild<QLabel*>("icon_128")->accessibleName(), QStringLiteral("Coilab icon"));
        QCOMPARE(about.findChild<QLabel*>("icon_132")->accessibleName(), QStringLiteral("Emblema di Pellaro"));
    }

    // The pictures are drawn at build time at a few sizes; any size asked for
    // comes from one of them, and none is missing or blank.
    void artworkAtAnySize_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<int>("size");
        for (int id : {128, 132, 134})
            for (int size : {8, 16, 31, 32, 40, 64, 100, 128, 200})
                QTest::addRow("artwork %d at %d px", id, size) << id << size;
    }
    void artworkAtAnySize()
    {
        QFETCH(int, id);
        QFETCH(int, size);
        const QImage picture = ui::ArtworkPixmap(id, size).toImage();
        QCOMPARE(picture.size(), QSize(size, size));
        int opaque = 0;
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x)
                opaque += qAlpha(picture.pixel(x, y)) > 128;
        QVERIFY2(opaque > size * size / 20, qPrintable(QStringLiteral("%1 opaque pixels").arg(opaque)));
    }

    void link_data()
    {
        QTest::addColumn<bool>("opens");
        QTest::addColumn<bool>("clipboardWorks");
        QTest::addColumn<QString>("clipboard");
        QTest::newRow("the desktop opens the page") << true << true << "earlier";
        QTest::newRow("nothing opens it: copied") << false << true << "https://coilab.example.org/";
        QTest::newRow("no clipboard either") << false << false << "earlier";
    }
    void link()
    {
        QFETCH(bool, opens);
        QFETCH(bool, clipboardWorks);
        QFETCH(QString, clipboard);
        test::ScriptedPlatform platform;
        platform.openSucceeds = opens;
        platform.clipboardWorks = clipboardWorks;
        platform.clipboard = "earlier";
        ui::CAboutDlg about(platform, nullptr);
        about.show();
        QTest::mousePress(about.Link(), Qt::LeftButton);  // acts on the press
        QCOMPARE(platform.opened, std::vector<std::string>{"https://coilab.example.org/"});
        QCOMPARE(QString::fromStdString(platform.clipboard), clipboard);
        QVERIFY(platform.messages.empty());
        QVERIFY(about.isVisible());  // the box stays open
        QTest::mouseRelease(about.Link(), Qt::LeftButton);
    }

    void keysClose_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("Enter") << int(Qt::Key_Return);
        QTest::newRow("Escape") << int(Qt::Key_Escape);
    }
    void keysClose()
    {
        QFETCH(int, key);
        test::ScriptedPlatform platform;
        ui::CAboutDlg about(platform, nullptr);
        about.show();
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &about, Qt::Key(key));
        QVERIFY(!about.isVisible());
    }

    // The link is reached with Tab and followed with Enter or Space; Enter there does not close the box.
    void linkByKeyboard_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("Enter") << int(Qt::Key_Return);
        QTest::newRow("Space") << int(Qt::Key_Space);
    }
    void linkByKeyboard()
    {
        QFETCH(int, key);
        test::ScriptedPlatform platform;
        ui::CAboutDlg about(platform, nullptr);
        about.show();
        QVERIFY(QTest::qWaitForWindowActive(&about));
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("1"));  // OK first
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), about.Link());
        QTest::keyClick(about.Link(), Qt::Key(key));
        QCOMPARE(platform.opened, std::vector<std::string>{"https://coilab.example.org/"});
        QVERIFY(about.isVisible());
        QAccessibleInterface* link = QAccessible::queryAccessibleInterface(about.Link());
        QCOMPARE(link->role(), QAccessible::Link);
        QCOMPARE(link->text(QAccessible::Name), QStringLiteral("https://coilab.example.org/"));
    }

    // The desktop's opener decides, by its exit status, whether the page opened;
    // when it fails (no browser), the address goes to the clipboard.
    void openerVerdict_data()
    {
        QTest::addColumn<QString>("opener");
        QTest::addColumn<bool>("copied");
        QTest::newRow("opener succeeds") << "true" << false;
        QTest::newRow("opener fails") << "false" << true;
        QTest::newRow("no opener at all") << "no-such-opener-coilab" << true;
    }
    void openerVerdict()
    {
        QFETCH(QString, opener);
        QFETCH(bool, copied);
        ui::QtPlatform platform;
        platform.SetOpener(opener);
        QGuiApplication::clipboard()->setText(QStringLiteral("earlier"));
        ui::CAboutDlg about(platform, nullptr);
        about.show();
        QTest::mousePress(about.Link(), Qt::LeftButton);
        const QString expected = copied ? QStringLiteral("https://coilab.example.org/") : QStringLiteral("earlier");
        QTRY_COMPARE_WITH_TIMEOUT(QGuiApplication::clipboard()->text(), expected, 5000);
        QTest::qWait(200);  // and nothing changes it afterwards
        QCOMPARE(QGuiApplication::clipboard()->text(), expected);
    }

    // The real desktop services on the offscreen platform.
    void qtPlatform()
    {
        ui::QtPlatform platform;
        QVERIFY(platform.CopyText("https://coilab.example.org/"));
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("https://coilab.example.org/"));
        QVERIFY(!platform.OpenDocument("/no/such/folder/coilab.html"));
        QVERIFY(!platform.StartFirstProgram({"no-such-program-coilab-test"}));
        QVERIFY(!platform.StartFirstProgram({}));
    }
};

QTEST_MAIN(AboutTest)
#include "tst_about.moc"
