// The desktop's message boxes fit the screen whatever they quote: an 8 KB junk
// line from a report, with blanks or without, or a thousand lines, is cut in
// the middle so that the box and its OK button stay in sight; a message of
// ordinary length is shown whole.
#include "ui/desktop/qt_platform.h"

#include <QApplication>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>
#include <QtTest/QtTest>

class MessageBoxTest : public QObject {
    Q_OBJECT
private slots:
    void fitsTheScreen_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("whole");
        const QString prefix = QStringLiteral("Line 3 error 2. The report cannot be read: ");
        QTest::newRow("8 KB without blanks") << prefix + QString(8192, 'x') << false;
        QTest::newRow("8 KB of words") << prefix + QStringLiteral("junk ").repeated(1640) << false;
        QTest::newRow("a thousand lines") << QStringLiteral("line\n").repeated(1000) << false;
        QTest::newRow("an ordinary message")
            << QStringLiteral("/home/user/coil.txt was not found.") << true;
    }
    void fitsTheScreen()
    {
        QFETCH(QString, text);
        QFETCH(bool, whole);
        QWidget main;
        main.resize(400, 300);
        main.show();
        coilab::ui::QtPlatform platform;
        platform.SetMainWindow(&main);
        QSize size;
        QString shown;
        QTimer::singleShot(0, this, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            size = box->sizeHint().expandedTo(box->size());
            shown = box->text();
            box->accept();
        });
        platform.ShowMessage(text.toStdString(), coilab::MessageIcon::Warning);
        const QSize screen = main.screen()->availableGeometry().size();
        QVERIFY2(size.isValid(), "no box was shown");
        QVERIFY2(size.height() <= screen.height() && size.width() <= screen.width(),
                 qPrintable(QStringLiteral("%1x%2 on %3x%4").arg(size.width()).arg(size.height())
                                .arg(screen.width()).arg(screen.height())));
        QCOMPARE(shown == text, whole);
        QVERIFY(shown.startsWith(text.left(20)));  // what it says first is kept
    }
};

QTEST_MAIN(MessageBoxTest)
#include "tst_message_box.moc"
