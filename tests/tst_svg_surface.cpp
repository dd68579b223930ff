// The SVG drawing surface the browser page shows the graph through: Arial's
// advance widths, the elements each drawing call writes, and the whole graph.
#include "graph/graph_draw.h"
#include "graph/svg_surface.h"
#include "support/form_text.h"
#include "support/locale_pin.h"

#include <QtTest/QtTest>

using namespace coilab;
using namespace coilab::graph;

namespace {

QString Svg(SvgSurface& s) { return QString::fromStdString(s.Document("t")); }

}  // namespace

class SvgSurfaceTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { test::PinLocaleFromEnvironment(); }

    // Widths in thousandths of an em from Arial's (and Helvetica's) published
    // metrics: digits 556, space and full stop 278, C 722, F 611, K 667, H 722,
    // z 500, Q 778, square brackets 278, p 556.
    void textWidth_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("pixels");
        QTest::addColumn<int>("width");
        QTest::newRow("a digit at 1000 px") << "0" << 1000 << 556;
        QTest::newRow("a tick label") << "4199" << 1000 << 2224;
        QTest::newRow("the frequency axis") << " F [KHz]" << 1000 << 278 + 611 + 278 + 278 + 667 + 722 + 500 + 278;
        QTest::newRow("rounded at 12 px") << "C [pF]" << 12 << 33;  // (722+278+278+556+611+278) * 12 / 1000 = 32.676
        QTest::newRow("one character for a UTF-8 pair") << QString::fromUtf8("\xC2\xB5") << 1000 << 556;
        QTest::newRow("nothing") << "" << 14 << 0;
    }
    void textWidth()
    {
        QFETCH(QString, text);
        QFETCH(int, pixels);
        QFETCH(int, width);
        QCOMPARE(ArialTextWidth(text.toStdString(), pixels), width);
    }

    // Arial's cell is 1.117 em (ascent 0.905, descent 0.212): a 19-pixel cell holds a 17-pixel font.
    void fontPixels_data()
    {
        QTest::addColumn<int>("cell");
        QTest::addColumn<int>("pixels");
        QTest::newRow("19") << 19 << 17;
        QTest::newRow("10") << 10 << 9;
        QTest::newRow("none yet") << 0 << 1;
    }
    void fontPixels()
    {
        QFETCH(int, cell);
        QFETCH(int, pixels);
        QCOMPARE(SvgFontPixels(cell), pixels);
    }

    // One-pixel lines on pixel centres, dotted as the grid, and no line from a point to itself.
    void lines()
    {
        SvgSurface s(100, 50, {});
        s.SelectPen(PenStyle::Dotted, {0, 128, 0});
        s.Line({10, 5}, {10, 45});
        s.Line({7, 7}, {7, 7});
        s.SelectPen(PenStyle::Solid, {0, 255, 0});
        s.Polyline({{0, 0}, {3, 4}});
        const QString svg = Svg(s);
        QVERIFY(svg.contains("<line x1=\"10.5\" y1=\"5.5\" x2=\"10.5\" y2=\"45.5\" stroke=\"#008000\" stroke-dasharray=\"1 2\"/>"));
        QCOMPARE(svg.count("<line"), 1);
        QVERIFY(svg.contains("<polyline points=\"0.5,0.5 3.5,4.5\" fill=\"none\" stroke=\"#00ff00\"/>"));
    }

    // Text aligned in its box, on an opaque box of the last fill, clipped when wider than the box.
    void text()
    {
        SvgSurface s(200, 100, {19, 19});  // 17-pixel fonts: ascent 15.4, descent 3.6
        s.FillRect({0, 0, 200, 100}, {0, 0, 0});
        s.SetTextColour({0, 255, 0});
        s.SelectFont(FontKind::Text);
        s.DrawText("Q ", {0, 0, 200, 100}, AlignTop | AlignRight);
        s.DrawText("C [pF] ", {0, 0, 200, 100}, AlignBottom | AlignRight);
        s.SetTransparentText(true);
        s.DrawText("1<2", {10, 10, 20, 30}, AlignLeft | AlignVCenter);
        const QString svg = Svg(s);
        QVERIFY(svg.contains("<rect x=\"182\" y=\"0\" width=\"18\" height=\"19\" fill=\"#000000\"/>"));
        QVERIFY(svg.contains("<text x=\"200\" y=\"15.4\" font-size=\"17\" fill=\"#00ff00\" text-anchor=\"end\">Q </text>"));
        QVERIFY(svg.contains("<text x=\"200\" y=\"96.4\" font-size=\"17\" fill=\"#00ff00\" text-anchor=\"end\">C [pF] </text>"));
        // 29 pixels wide in a 10-pixel box: clipped to it, and escaped
        QVERIFY(svg.contains("<clipPath id=\"c1\"><rect x=\"10\" y=\"10\" width=\"10\" height=\"20\"/></clipPath>"));
        QVERIFY(svg.contains("<text x=\"10\" y=\"25.9\" font-size=\"17\" fill=\"#00ff00\">1&lt;2</text>"));
    }

    // The slanted tick labels turn about their top-left corner.
    void slantedText()
    {
        SvgSurface s(100, 100, {10, 12});
        s.SelectFont(FontKind::Slant);
        s.DrawTextAt("530", {40, 90});
        QVERIFY(Svg(s).contains("font-size=\"11\" fill=\"#000000\" transform=\"translate(40 90) rotate(-45)\">530</text>"));
    }

    // The whole graph of a tuned coil: ground, 22 grid lines, the curve, and the title escaped.
    void wholeGraph()
    {
        MemoryForm form;
        test::Fill(form, "Inductance=100; CapacitanceMax=300; CapacitanceMin=10; FrequencyMin=918.881; "
                         "FrequencyMax=5032.921; QrlfMin=100; QrlfMax=200");
        SvgSurface s(600, 400, {20, 20});
        DrawGraph(s, form, kModeFrequencyCapacitance, {50, 33, 550, 367}, {50, 33});
        const QString svg = QString::fromStdString(s.Document("L & C"));
        QVERIFY(svg.startsWith("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"600\" height=\"400\" viewBox=\"0 0 600 400\""));
        QVERIFY(svg.contains("<title>L &amp; C</title>"));
        QCOMPARE(svg.count("stroke-dasharray"), 22);
        QCOMPARE(svg.count("<polyline"), 1);
        QVERIFY(svg.contains(">C [pF] </text>"));
        QVERIFY(svg.contains(">919</text>"));  // the lowest frequency's tick
        QVERIFY(svg.endsWith("</svg>\n"));
    }
};

QTEST_GUILESS_MAIN(SvgSurfaceTest)
#include "tst_svg_surface.moc"
