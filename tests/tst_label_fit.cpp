// Every label, button, group box and check box of the main window shows its
// whole text in every language: measured with the control's own font against
// the control's width at the window's fixed size.
#include "ui/side_windows/analysis_window.h"
#include "support/dialog_fixture.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QtTest/QtTest>

using namespace coilab;
using test::DialogFixture;

namespace {

// The text as drawn: without the mnemonic's "&" ("&&" draws one).
QString Drawn(QString text)
{
    text.replace(QLatin1String("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QChar(1), QLatin1Char('&'));
    return text;
}

// The widest line's width in the font, as the line is drawn from a control's
// edge: its advance, less the last letter's own right margin (the space after
// ")"), which may pass the edge unseen.
int Widest(const QFont& font, const QString& text)
{
    const QFontMetrics metrics(font);
    int widest = 0;
    for (const QString& line : Drawn(text).split(QLatin1Char('\n')))
        if (!line.isEmpty())
            widest = qMax(widest, metrics.horizontalAdvance(line) - qMax(0, metrics.rightBearing(line.back())));
    return widest;
}

// What of the control's width its text has: its width less the frame, the box
// or the margins its style draws beside the text.
int RoomForText(QWidget* w)
{
    QStyle* style = w->style();
    if (auto* label = qobject_cast<QLabel*>(w))
        return label->contentsRect().width() - 2 * label->margin() - qMax(0, label->indent());
    if (qobject_cast<QCheckBox*>(w))
        return w->width() - style->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, w) -
               style->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, w);
    if (qobject_cast<QRadioButton*>(w))
        return w->width() - style->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, w) -
               style->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, w);
    if (qobject_cast<QPushButton*>(w))
        return w->width() - style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, w) -
               2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, w);
    if (qobject_cast<QGroupBox*>(w))  // the title sits in the frame's top line, a character in from each side
        return w->width() - 2 * QFontMetrics(w->font()).averageCharWidth();
    return w->width();
}

QString TextOf(QWidget* w)
{
    if (auto* label = qobject_cast<QLabel*>(w))
        return label->pixmap().isNull() && label->textFormat() != Qt::RichText ? label->text() : QString();
    if (auto* button = qobject_cast<QAbstractButton*>(w))
        return button->text();
    if (auto* box = qobject_cast<QGroupBox*>(w))
        return box->title();
    return {};
}

// Each visible control whose text is wider than its room: "control 'text' (needs N px, has M)".
QStringList Clipped(QWidget* window)
{
    QStringList clipped;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(window))
            continue;
        if (auto* label = qobject_cast<QLabel*>(w); label && label->wordWrap())
            continue;  // a wrapping label breaks its lines to its width
        const QString text = TextOf(w);
        if (text.trimmed().isEmpty())
            continue;
        const int needs = Widest(w->font(), text);
        const int has = RoomForText(w);
        if (needs > has) {
            const QString name = w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
            clipped << QStringLiteral("%1 '%2' (needs %3 px, has %4)").arg(name, text).arg(needs).arg(has);
        }
    }
    return clipped;
}

}  // namespace

class LabelFitTest : public QObject {
    Q_OBJECT
private slots:
    void fits_data()
    {
        QTest::addColumn<int>("language");
        for (Language l : kLanguages)
            QTest::newRow(InfoOf(l).code.data()) << static_cast<int>(l);
    }

    void fits()
    {
        QFETCH(int, language);
        const auto lang = static_cast<Language>(language);
        DialogFixture f;
        f.dialog->SwitchLanguage(lang);
        f.dialog->GetAnalysisWindow().Open(f.dialog.get());
        QCoreApplication::processEvents();
        const QString code = QString::fromLatin1(InfoOf(lang).code.data(), qsizetype(InfoOf(lang).code.size()));
        QStringList clipped;
        for (const QString& c : Clipped(f.dialog.get()))
            clipped << code + ": main window: " + c;
        for (const QString& c : Clipped(&f.dialog->GetAnalysisWindow()))
            clipped << code + ": analysis: " + c;
        QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join('\n')));
    }

    // The measure itself: a label narrower than its text is found.
    void findsAClippedLabel()
    {
        DialogFixture f;
        f.dialog->SwitchLanguage(Language::English);
        QCOMPARE(Clipped(f.dialog.get()), QStringList());
        auto* label = qobject_cast<QLabel*>(f.Control(res::IDC_LABEL_TURNS));
        QVERIFY(label);
        label->setText(QStringLiteral("Windungen Windungen Windungen"));  // far more than its 35 dialog units
        const QStringList clipped = Clipped(f.dialog.get());
        QCOMPARE(clipped.size(), 1);
        QVERIFY2(clipped.first().contains(QLatin1String("'Windungen Windungen Windungen'")), qPrintable(clipped.first()));
    }
};

QTEST_MAIN(LabelFitTest)
#include "tst_label_fit.moc"
