// The graph window on the offscreen platform: opening and closing from the
// menu, remembered placement, views, refresh and the tooltip.
#include "graph_window.h"
#include "menu_template.h"
#include "support/dialog_fixture.h"
#include "support/form_text.h"

#include <QMenuBar>
#include <QToolTip>
#include <QtTest/QtTest>

using namespace coilab;
using test::DialogFixture;

namespace {

QString Checks(ui::CCoilabDlg& dialog)
{
    QString marks;
    for (int command : {32774}) {
        QAction* item = ui::FindMenuItem(dialog.MenuBar(), command);
        marks += item->isChecked() ? '+' : '-';
    }
    return marks;
}

void Settle() { QCoreApplication::processEvents(); }

}  // namespace

class GraphWindowTest : public QObject {
    Q_OBJECT
private slots:
    void opensClosesAndRemembers()
    {
        DialogFixture f;
        graph::CVista& w = f.dialog->GraphWindow();
        QVERIFY(!w.Exists());
        QCOMPARE(Checks(*f.dialog), QStringLiteral("-"));

        f.dialog->OnCommand(32774);
        Settle();
        QVERIFY(w.Exists());
        QCOMPARE(Checks(*f.dialog), QStringLiteral("+"));
        QCOMPARE(w.windowTitle(), QStringLiteral("Coilab - Grafico"));
        QCOMPARE(w.pos(), QPoint(0, 0));
        QCOMPARE(w.size(), w.InitialSize());
        QCOMPARE(w.minimumSize(), w.InitialSize());
        QCOMPARE(w.cursor().shape(), Qt::CrossCursor);

        // the user moves and enlarges it, then closes it with Escape: the place is kept
        w.setGeometry(QRect(200, 150, 500, 420));
        Settle();
        QTest::keyClick(&w, Qt::Key_Escape);
        QVERIFY(!w.Exists());
        QCOMPARE(Checks(*f.dialog), QStringLiteral("-"));
        f.dialog->OnCommand(32774);
        Settle();
        QCOMPARE(w.geometry(), QRect(200, 150, 500, 420));

        // moved again, closed by the menu: not kept
        w.setGeometry(QRect(300, 250, 480, 400));
        f.dialog->OnCommand(32774);
        QVERIFY(!w.Exists());
        f.dialog->OnCommand(32774);
        Settle();
        QCOMPARE(w.geometry(), QRect(200, 150, 500, 420));
    }

    void neverSmallerThanAtFirst()
    {
        DialogFixture f;
        graph::CVista& w = f.dialog->GraphWindow();
        f.dialog->OnCommand(32774);
        w.resize(50, 50);
        Settle();
        QCOMPARE(w.size(), w.InitialSize());
    }

    void maximisedAndMinimised()
    {
        DialogFixture f;
        graph::CVista& w = f.dialog->GraphWindow();
        f.dialog->OnCommand(32774);
        w.setGeometry(QRect(100, 100, 520, 440));
        Settle();
        w.showMaximized();
        Settle();
        w.close();  // the close box
        QVERIFY(!w.Exists());
        QVERIFY(w.SavedMaximized());
        QCOMPARE(w.SavedRect(), QRect(100, 100, 520, 440));  // the placement under the maximised one
        f.dialog->OnCommand(32774);
        Settle();
        QVERIFY(w.isMaximized());

        w.showNormal();
        Settle();
        w.setGeometry(QRect(120, 80, 500, 420));
        Settle();
        w.showMinimized();
        Settle();
        QVERIFY(w.IsMinimised());
        QCOMPARE(Checks(*f.dialog), QStringLiteral("+"));  // minimised still counts as open
        f.dialog->OnCommand(32774);  // restores rather than closes
        Settle();
        QVERIFY(w.Exists() && !w.IsMinimised());

        w.showMinimized();
        Settle();
        w.close();  // closed from its taskbar entry while minimised
        QVERIFY(!w.SavedMaximized());
        QCOMPARE(w.SavedRect(), QRect(120, 80, 500, 420));
    }

    void keys()
    {
        DialogFixture f;
        graph::CVista& w = f.dialog->GraphWindow();
        f.dialog->OnCommand(32774);
        QTest::keyClick(&w, Qt::Key_Return);
        QVERIFY(w.Exists());  // Enter does nothing
        QCOMPARE(f.dialog->Graph.GraphMode, qint16(2));
        QCOMPARE(f.dialog->CommandChecked(32772), std::optional<bool>(true));
        QTest::keyClick(&w, Qt::Key_1);
        QCOMPARE(f.dialog->Graph.GraphMode, qint16(1));
        QCOMPARE(f.dialog->CommandChecked(32771), std::optional<bool>(true));
        QCOMPARE(f.dialog->CommandChecked(32772), std::optional<bool>(false));
        QTest::keyClick(&w, Qt::Key_3);
        QCOMPARE(f.dialog->Graph.GraphMode, qint16(3));
        QTest::keyClick(&w, Qt::Key_2);
        QCOMPARE(f.dialog->Graph.GraphMode, qint16(2));
    }

    void viewNamesFollowLanguage()
    {
        QCOMPARE(graph::CVista::ViewName(2, 0), QString::fromUtf8("Frequenza in funzione della capacità"));
        QCOMPARE(graph::CVista::ViewName(2, 1), QStringLiteral("Frequency against capacitance"));
        QCOMPARE(graph::CVista::ViewName(1, 1), QStringLiteral("Q against frequency"));
        QCOMPARE(graph::CVista::ViewName(3, 0), QString::fromUtf8("Q in funzione della capacità"));
    }

    void resizeRefitsAndTuningRefreshes()
    {
        DialogFixture f;
        graph::CVista& w = f.dialog->GraphWindow();
        f.dialog->FillDefaults();
        f.dialog->OnCommand(1001);
        f.dialog->OnCommand(32774);
        w.resize(600, 480);
        Settle();
        QCOMPARE(f.dialog->Graph.margins.x, w.width() / 12);
        QCOMPARE(f.dialog->Graph.margins.y, w.height() / 12);
        QVERIFY(f.dialog->Graph.fonts.text > 0);

        f.dialog->Graph.fonts = {};
        f.dialog->OnCommand(1005);  // a tuning calculation refits the open window's fonts
        QVERIFY(f.dialog->Graph.fonts.text > 0 && f.dialog->Graph.fonts.slant > 0);

        f.dialog->OnCommand(32774);
        f.dialog->Graph.fonts = {};
        f.dialog->OnCommand(1019);  // not while the window is closed
        QCOMPARE(f.dialog->Graph.fonts.text, 0);
    }

    void paintsTheCurve()
    {
        DialogFixture f;
        graph::CVista& w = f.dialog->GraphWindow();
        test::Fill(f.dialog->form(), "Inductance=100; CapacitanceMax=300; CapacitanceMin=10; FrequencyMin=918.881; FrequencyMax=5032.921");
        f.dialog->OnCommand(32774);
        w.resize(600, 480);
        Settle();
        const QImage image = w.grab().toImage();
        const graph::Rect plot = w.PlotRect();
        QCOMPARE(image.pixelColor(plot.left, plot.top), QColor(0, 255, 0));  // the curve starts top-left
        QCOMPARE(image.pixelColor(2, image.height() / 2), QColor(Qt::black));
    }

    void tooltip()
    {
        DialogFixture f;
        graph::CVista& w = f.dialog->GraphWindow();
        test::Fill(f.dialog->form(), "CapacitanceMin=10; CapacitanceMax=300; FrequencyMin=1000; FrequencyMax=5000; QrlfMin=100; QrlfMax=500");
        f.dialog->OnCommand(32774);
        w.resize(600, 480);
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        const graph::Rect plot = w.PlotRect();
        const QPoint middle(plot.left + plot.Width() / 2, plot.top + plot.Height() / 2);
        QTest::mouseMove(w.windowHandle(), middle);
        QVERIFY(w.TipText().startsWith(QStringLiteral("C  = 155.")));
        const QString before = w.TipText();
        QTest::mouseMove(w.windowHandle(), QPoint(plot.left - 5, middle.y()));  // the left margin does not feed the tip
        QCOMPARE(w.TipText(), before);
        QTest::mouseMove(w.windowHandle(), QPoint(middle.x(), plot.bottom + 5));  // nor does the bottom margin
        QCOMPARE(w.TipText(), before);
        QTest::mouseMove(w.windowHandle(), QPoint(middle.x(), plot.top - 5));  // the top margin does
        QVERIFY(w.TipText() != before);
        QTRY_VERIFY_WITH_TIMEOUT(QToolTip::isVisible(), 2000);
        QCOMPARE(QToolTip::text(), w.TipText());
    }
};

QTEST_MAIN(GraphWindowTest)
#include "tst_graph_window.moc"
