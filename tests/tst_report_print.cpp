// Printing the report: line placement, pages, failures, and a real PDF
// through Qt's printer.
#include "report/cprinter.h"
#include "ui/printing/qt_printer_device.h"
#include "report/report_commands.h"
#include "support/report_fixture.h"

#include <QPrinter>
#include <QProcess>
#include <QtTest/QtTest>

using namespace coilab;
using namespace coilab::report;

namespace {

// A printer that writes down what it is asked, with refusals on demand.
class RecordingPrinter : public PrinterDevice {
public:
    RecordingPrinter(QStringList& log, int pageHeight) : log_(log), pageHeight_(pageHeight) {}
    std::string DeviceName() const override { return "Laser 600"; }
    int PixelsPerInchX() const override { return 600; }
    int PixelsPerInchY() const override { return 600; }
    int PageHeight() const override { return pageHeight_; }
    void SelectFont(const std::string& face, int h) override { log_ << QString("font %1 %2").arg(QString::fromStdString(face)).arg(h); }
    PrinterTextMetrics TextMetrics() const override { return {113, 13}; }
    bool StartDoc(const std::string& name) override { return Step("startdoc " + QString::fromStdString(name), refuseStartDoc); }
    bool StartPage() override { return Step("startpage", ++pages == refuseStartPage); }
    bool EndPage() override { return Step("endpage", refuseEndPage); }
    bool EndDoc() override { return Step("enddoc", refuseEndDoc); }
    void TextOut(int x, int y, const std::string& text) override
    {
        log_ << QString("text %1,%2 %3").arg(x).arg(y).arg(QString::fromStdString(text));
    }

    bool refuseStartDoc = false;
    int refuseStartPage = 0;  // the number of the StartPage call to refuse
    bool refuseEndPage = false;
    bool refuseEndDoc = false;
    int pages = 0;

private:
    bool Step(const QString& what, bool refuse)
    {
        log_ << what + (refuse ? " refused" : "");
        return !refuse;
    }
    QStringList& log_;
    int pageHeight_;
};

QStringList Matching(const QStringList& log, const QString& prefix)
{
    QStringList out;
    for (const QString& l : log)
        if (l.startsWith(prefix))
            out << l;
    return out;
}

}  // namespace

class ReportPrintTest : public QObject {
    Q_OBJECT
private slots:
    void onePage()
    {
        test::ReportBench b;
        test::Fill(b.form, test::kExampleResults);
        QStringList log;
        b.platform.choosePrinter = [&] { return std::make_unique<RecordingPrinter>(log, 6000); };
        ReportContext c = b.Context();
        PrintReportCommand(c);
        QCOMPARE(log.first(), QStringLiteral("font Courier New 100"));  // 12 points at 600 dpi
        QCOMPARE(log.at(1), QStringLiteral("startdoc coilab"));
        QCOMPARE(Matching(log, "startpage").size(), 1);
        const QStringList lines = Matching(log, "text ");
        QCOMPARE(lines.size(), 21);  // 20 lines and the empty piece after the last newline
        QCOMPARE(lines.first(), QStringLiteral("text 300,300 Pellaro Coilab - Calcolo Bobine in Aria - "));
        QCOMPARE(lines.at(2), QStringLiteral("text 300,552 Spire                   : 100"));  // advance 113 + 13
        QCOMPARE(lines.last(), QStringLiteral("text 300,2820 "));
        QCOMPARE(log.mid(log.size() - 2), (QStringList{"endpage", "enddoc"}));
        QCOMPARE(b.LastMessage(), QStringLiteral("Stampato su\n\nLaser 600"));
        QCOMPARE(b.platform.messages.back().icon, MessageIcon::Information);
    }

    void pageBreaks()
    {
        // room down to 930: the line at 930 still goes on the page, the next starts a new one
        test::ReportBench b;
        QStringList log;
        b.platform.choosePrinter = [&] { return std::make_unique<RecordingPrinter>(log, 300 + 126 * 5 + 300); };
        ReportContext c = b.Context();
        PrintReportCommand(c);
        QCOMPARE(Matching(log, "startpage").size(), 4);  // 6 + 6 + 6 + 3 lines
        QCOMPARE(Matching(log, "endpage").size(), 4);
        const qsizetype sixth = log.indexOf(QRegularExpression("text 300,930 .*"));
        QVERIFY(sixth > 0);
        QCOMPARE(log.at(sixth + 1), QStringLiteral("endpage"));
        QCOMPARE(log.at(sixth + 2), QStringLiteral("startpage"));
        QVERIFY(log.at(sixth + 3).startsWith("text 300,300 "));
    }

    void refusals_data()
    {
        QTest::addColumn<QString>("refuse");
        QTest::addColumn<int>("pageHeight");
        QTest::addColumn<int>("drawn");
        QTest::newRow("the job cannot start") << "startdoc" << 6000 << 21;
        QTest::newRow("a later page fails") << "page2" << 300 + 126 * 19 + 300 << 20;  // 20 lines a page
        QTest::newRow("the last page cannot end") << "endpage" << 6000 << 21;
        QTest::newRow("the job cannot end") << "enddoc" << 6000 << 21;
    }
    void refusals()
    {
        QFETCH(QString, refuse);
        QFETCH(int, pageHeight);
        QFETCH(int, drawn);
        test::ReportBench b;
        b.language = Language::English;
        QStringList log;
        b.platform.choosePrinter = [&] {
            auto p = std::make_unique<RecordingPrinter>(log, pageHeight);
            p->refuseStartDoc = refuse == "startdoc";
            p->refuseStartPage = refuse == "page2" ? 2 : 0;
            p->refuseEndPage = refuse == "endpage";
            p->refuseEndDoc = refuse == "enddoc";
            return p;
        };
        ReportContext c = b.Context();
        PrintReportCommand(c);
        QCOMPARE(Matching(log, "text ").size(), drawn);
        QCOMPARE(b.platform.messages.size(), std::size_t{1});
        QCOMPARE(b.LastMessage(), QStringLiteral("Printing failed on\n\nLaser 600"));
        QCOMPARE(b.platform.messages[0].icon, MessageIcon::Warning);
        if (refuse == "endpage")
            QVERIFY(Matching(log, "enddoc").isEmpty());  // the job is not ended
    }

    void cancelPrintsNothing()
    {
        test::ReportBench b;
        ReportContext c = b.Context();
        PrintReportCommand(c);
        QCOMPARE(b.platform.printDialogs, 1);
        QVERIFY(b.platform.messages.empty());
    }

    // The report of the example coil as a PDF at 600 dpi, read back with pdftotext.
    void realPdf()
    {
        QTemporaryDir dir;
        const QString pdf = dir.filePath("report.pdf");
        test::ReportBench b;
        b.reportFileName = "bobina.txt";  // as in the saved fixture
        test::Fill(b.form, test::kExampleResults);
        ui::QtPrinterDevice* device = nullptr;
        b.platform.choosePrinter = [&] {
            auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
            printer->setOutputFormat(QPrinter::PdfFormat);
            printer->setOutputFileName(pdf);
            printer->setResolution(600);
            printer->setPageSize(QPageSize(QPageSize::A4));
            printer->setPageMargins(QMarginsF(0, 0, 0, 0));
            auto d = std::make_unique<ui::QtPrinterDevice>(std::move(printer));
            device = d.get();
            return d;
        };
        ReportContext c = b.Context();
        PrintReportCommand(c);
        QCOMPARE(b.LastMessage(), "Stampato su\n\n" + pdf);
        QVERIFY(device);

        QProcess info;
        info.start("pdfinfo", {pdf});
        QVERIFY(info.waitForFinished());
        QVERIFY(QString::fromUtf8(info.readAllStandardOutput()).contains(QRegularExpression("Pages:\\s+1\\n")));

        QProcess text;
        text.start("pdftotext", {"-layout", "-nopgbrk", pdf, "-"});
        QVERIFY(text.waitForFinished());
        QStringList lines = QString::fromUtf8(text.readAllStandardOutput()).split('\n');
        for (QString& l : lines)
            l = l.trimmed();
        while (!lines.isEmpty() && lines.last().isEmpty())
            lines.removeLast();
        while (!lines.isEmpty() && lines.first().isEmpty())
            lines.removeFirst();
        // the saved report of the same coil, in Windows-1252 (Latin-1 for these labels)
        QStringList expected = QString::fromLatin1(test::Fixture("report_it.txt")).split(QStringLiteral("\r\n"));
        expected.removeLast();
        for (QString& l : expected)
            l = l.simplified();
        for (QString& l : lines)
            l = l.simplified();
        QCOMPARE(lines, expected);

        // the first line's top-left corner half an inch (36 points) from the page's edges
        QProcess box;
        box.start("pdftotext", {"-bbox", "-f", "1", "-l", "1", pdf, "-"});
        QVERIFY(box.waitForFinished());
        const QString html = QString::fromUtf8(box.readAllStandardOutput());
        const QRegularExpressionMatch m =
            QRegularExpression(R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="[\d.]+" yMax="([\d.]+)">Pellaro)re").match(html);
        QVERIFY2(m.hasMatch(), qPrintable(html.left(400)));
        const double xMin = m.captured(1).toDouble();
        const double yMin = m.captured(2).toDouble();
        QVERIFY2(qAbs(xMin - 36.0) < 1.5, qPrintable(m.captured(0)));
        QVERIFY2(yMin >= 35.0 && yMin < 40.0, qPrintable(m.captured(0)));
    }
};

QTEST_MAIN(ReportPrintTest)
#include "tst_report_print.moc"
