// The colour rule of the length ratio, read from the field texts.
#include "form/display_rules.h"
#include "support/form_text.h"

#include <QtTest/QtTest>

using namespace coilab;

class DisplayRulesTest : public QObject {
    Q_OBJECT
private slots:
    void lengthRatioColour_data()
    {
        QTest::addColumn<QString>("fields");
        QTest::addColumn<bool>("red");
        // The ratio is CoilLength over CoilDiameter: 12/30 = 0.4 sits on the boundary and counts
        // as red, while 15/30 = 0.5 is not red.
        QTest::newRow("exactly 0.4") << "CoilDiameter=30; CoilLength=12" << true;
        QTest::newRow("0.5") << "CoilDiameter=30; CoilLength=15" << false;
        // Empty fields read as 0, so 0/0 gives NaN, which is red, while 5/0 is infinite and stays
        // uncoloured; across all rows red is expected whenever the ratio is not above 0.4.
        QTest::newRow("both empty: not a number") << "CoilDiameter=; CoilLength=" << true;
        QTest::newRow("coil empty: infinite") << "CoilDiameter=; CoilLength=5" << false;
        QTest::newRow("coil zero: infinite") << "CoilDiameter=0; CoilLength=5" << false;
        QTest::newRow("ratio 5: no upper limit") << "CoilDiameter=10; CoilLength=50" << false;
        QTest::newRow("negative length") << "CoilDiameter=10; CoilLength=-5" << true;
        QTest::newRow("letters read as 0") << "CoilDiameter=30; CoilLength=abc" << true;
    }
    void lengthRatioColour()
    {
        QFETCH(QString, fields);
        QFETCH(bool, red);
        MemoryForm form;
        // The appended LengthRatio pair uses the same semicolon-separated name=value form as each
        // row's fields.
        test::Fill(form, fields + "; LengthRatio=1.667");  // the ratio's own text plays no part
        QCOMPARE(IsLengthRatioRed(form), red);
    }
};

QTEST_GUILESS_MAIN(DisplayRulesTest)
#include "tst_display_rules.moc"
