// The report's text, byte for byte, in both languages.
#include "report/cp1252.h"
#include "report/report_text.h"
#include "support/report_fixture.h"

#include <QtTest/QtTest>

using namespace coilab;
using namespace coilab::report;

class ReportTextTest : public QObject {
    Q_OBJECT
private slots:
    void fixtures_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("fixture");
        QTest::newRow("Italian") << 0 << "report_it.txt";
        QTest::newRow("English") << 1 << "report_en.txt";
        QTest::newRow("any other value is English") << 7 << "report_en.txt";
    }
    void fixtures()
    {
        QFETCH(int, language);
        const auto lang = static_cast<Language>(language);
        QFETCH(QString, fixture);
        MemoryForm form;
        test::Fill(form, test::kExampleResults);
        const std::string report = MakeReport(form, lang, "bobina.txt");
        const QByteArray bytes = QByteArray::fromStdString(ReportFileBytes(report));
        QCOMPARE(bytes, test::Fixture(fixture));
    }

    void labelColumns()
    {
        MemoryForm form;
        for (Language language : kLanguages) {
            const std::string cp = Utf8ToCp1252(MakeReport(form, language, ""));
            const QList<QByteArray> lines = QByteArray::fromStdString(cp).split('\n');
            QCOMPARE(lines.size(), 21);  // 20 lines and the empty rest after the last newline
            QVERIFY(lines.last().isEmpty());
            for (int n : {3, 4, 5, 6, 7, 8, 9, 10, 12, 13, 14, 15, 17, 18, 19, 20}) {
                const QByteArray& line = lines[n - 1];
                QCOMPARE(line.size(), language == Language::Italian ? 26 : 27);  // empty fields: the label alone
                QCOMPARE(line.at(language == Language::Italian ? 24 : 25), ':');
                QVERIFY(line.endsWith(": "));
            }
            QVERIFY(lines[1].isEmpty() && lines[10].isEmpty() && lines[15].isEmpty());
        }
    }

    void firstLine()
    {
        MemoryForm form;
        QVERIFY(MakeReport(form, Language::Italian, "").starts_with("Pellaro Coilab - Calcolo Bobine in Aria - \n\n"));
        QVERIFY(MakeReport(form, Language::English, "b.txt").starts_with("Pellaro Coilab - Calcolo Bobine in Aria - b.txt\n\n"));
    }

    void fieldsAsTheyStand()
    {
        MemoryForm form;
        test::Fill(form, "Turns=20; WireDiameter=abc; Inductance=");
        form.SetText(FieldId::CoilDiameter, "  7,5 ");
        const std::string report = MakeReport(form, Language::Italian, "");
        QVERIFY(report.find("Spire                   : 20\n") != std::string::npos);
        QVERIFY(report.find("Diametro filo      [mm] : abc\n") != std::string::npos);
        QVERIFY(report.find("Diametro nucleo    [mm] :   7,5 \n") != std::string::npos);  // not trimmed
        QVERIFY(report.find("Induttanza L       [\xC2\xB5H] : \n") != std::string::npos);
        QCOMPARE(std::count(report.begin(), report.end(), '\n'), 20L);
    }

    void charactersOutsideTheCodePage()
    {
        MemoryForm form;
        form.SetText(FieldId::Turns, "10 \xE2\x82\xAC \xC3\xA8 \xE2\x88\x9A \xF0\x9F\x99\x82");  // euro, e grave, root, emoji
        const std::string bytes = ReportFileBytes(MakeReport(form, Language::Italian, "n\xC3\xB2.txt"));
        QVERIFY(bytes.find("Spire                   : 10 \x80 \xE8 ? ?\r\n") != std::string::npos);
        QVERIFY(bytes.find("- n\xF2.txt\r\n") != std::string::npos);
        QCOMPARE(std::count(bytes.begin(), bytes.end(), '\n'), 20L);
        QCOMPARE(std::count(bytes.begin(), bytes.end(), '\r'), 20L);
    }

    void codePage_data()
    {
        QTest::addColumn<QByteArray>("utf8");
        QTest::addColumn<QByteArray>("cp1252");
        QTest::newRow("ascii") << QByteArray("abc 1.5") << QByteArray("abc 1.5");
        QTest::newRow("labels") << QByteArray("\xC2\xB2\xC2\xB5\xC3\xA0") << QByteArray("\xB2\xB5\xE0");
        QTest::newRow("high row") << QByteArray("\xE2\x80\x9C\xC5\xA0\xE2\x84\xA2") << QByteArray("\x93\x8A\x99");
        QTest::newRow("broken utf-8") << QByteArray("a\xC3") << QByteArray("a?");
        QTest::newRow("stray continuation") << QByteArray("\x80z") << QByteArray("?z");
    }
    void codePage()
    {
        QFETCH(QByteArray, utf8);
        QFETCH(QByteArray, cp1252);
        QCOMPARE(QByteArray::fromStdString(Utf8ToCp1252(utf8.toStdString())), cp1252);
    }

    void decodeEveryByte()
    {
        std::string all;
        for (int b = 0; b < 256; ++b)
            all += static_cast<char>(b);
        const std::string utf8 = Cp1252ToUtf8(all);
        QCOMPARE(QString::fromUtf8(utf8.data(), qsizetype(utf8.size())).size(), 256);
        QCOMPARE(Utf8ToCp1252(utf8), all);  // every byte comes back, the unassigned five too
    }
};

QTEST_GUILESS_MAIN(ReportTextTest)
#include "tst_report_text.moc"
