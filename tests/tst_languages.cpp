// Switching between Italian and English: labels, menus and check marks.
#include "app_texts.h"
#include "label_table.h"
#include "menu_template.h"
#include "support/dialog_fixture.h"
#include "support/form_text.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QtTest/QtTest>

using namespace coilab;
using test::DialogFixture;

namespace {

QString TextOf(QWidget* w)
{
    if (auto* label = qobject_cast<QLabel*>(w))
        return label->text();
    if (auto* button = qobject_cast<QAbstractButton*>(w))
        return button->text();
    return qobject_cast<QGroupBox*>(w)->title();
}

QStringList MenuTexts(QMenuBar* bar)
{
    QStringList texts;
    for (QAction* top : bar->actions()) {
        texts << top->text();
        for (QAction* item : top->menu()->actions())
            texts << (item->isSeparator() ? QStringLiteral("-") : item->text());
    }
    return texts;
}

// "Italiano" and "English" items: "+" checked, "-" unchecked; both must stay enabled.
QString LanguageChecks(QMenuBar* bar)
{
    QString marks;
    for (int command : {32776, 32777}) {
        QAction* item = ui::FindMenuItem(bar, command);
        if (!item || !item->isEnabled())
            return QStringLiteral("missing or disabled");
        marks += item->isChecked() ? '+' : '-';
    }
    return marks;
}

void OpenDropDownOf(QMenuBar* bar, QAction* item)
{
    for (QAction* top : bar->actions())
        if (top->menu()->actions().contains(item))
            emit top->menu()->aboutToShow();
}

// Chooses a menu item the way the user does: opening its drop-down, then the item.
void Choose(QMenuBar* bar, int command)
{
    QAction* item = ui::FindMenuItem(bar, command);
    QVERIFY(item);
    OpenDropDownOf(bar, item);
    item->trigger();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace

class LanguagesTest : public QObject {
    Q_OBJECT
private slots:
    void startsItalian()
    {
        DialogFixture f;
        QCOMPARE(f.dialog->Language, 0);
        QCOMPARE(LanguageChecks(f.dialog->MenuBar()), QStringLiteral("+-"));
        QCOMPARE(MenuTexts(f.dialog->MenuBar()).join('|'),
                 QStringLiteral("&File|Apri...|Salva...|Stampa...|-|Esci|Visualizza|Grafico|Calcolatrice|-|Italiano|English|"
                                "?|Aiuto...\tF1|-|Informazioni..."));
        QCOMPARE(TextOf(f.Control(1042)), QStringLiteral("Fattore di  merito Q(RLF)"));  // the template's own text
        QCOMPARE(TextOf(f.Control(1049)), QStringLiteral("Freq. max  [KHz]"));
    }

    void switches_data()
    {
        QTest::addColumn<QList<int>>("commands");
        QTest::addColumn<int>("language");
        QTest::newRow("English") << QList<int>{32777} << 1;
        QTest::newRow("English then Italiano") << QList<int>{32777, 32776} << 0;
        QTest::newRow("Italiano at start") << QList<int>{32776} << 0;
        QTest::newRow("English twice") << QList<int>{32777, 32777} << 1;
    }
    void switches()
    {
        QFETCH(QList<int>, commands);
        QFETCH(int, language);
        DialogFixture f;
        const QString fields = "Turns=100; Inductance=143.680; FrequencyMin=766.587; QrlfMax=4438.542";
        test::Fill(f.dialog->form(), fields);
        f.dialog->ReportFileName = "bobina.txt";
        for (int command : commands)
            Choose(f.dialog->MenuBar(), command);

        QCOMPARE(f.dialog->Language, language);
        QCOMPARE(LanguageChecks(f.dialog->MenuBar()), QString(language == 0 ? "+-" : "-+"));
        for (const ui::LabelRow& row : ui::kLabelTable)
            QCOMPARE(TextOf(f.Control(row.control)), QString::fromUtf8(language == 0 ? row.italian : row.english));
        const QStringList menu = MenuTexts(f.dialog->MenuBar());
        QCOMPARE(menu.at(7), QString(language == 0 ? "Grafico" : "Graph"));
        QCOMPARE(menu.at(1), QString(language == 0 ? "Apri..." : "Open..."));
        QCOMPARE(menu.at(13), QString(language == 0 ? "Aiuto...\tF1" : "Help...\tF1"));
        QCOMPARE(menu.size(), 16);
        // nothing else changes
        QCOMPARE(test::Texts(f.dialog->form(), "Turns; Inductance; FrequencyMin; QrlfMax"), fields);
        QCOMPARE(f.dialog->windowTitle(), QString::fromUtf8(kAppTitle));
        QCOMPARE(f.dialog->ReportFileName, std::string("bobina.txt"));
        QCOMPARE(TextOf(f.Control(1023)), QStringLiteral("L -->"));
        QCOMPARE(TextOf(f.Control(1011)), QStringLiteral("FCmax -->"));
    }

    void rowsOfNote()
    {
        DialogFixture f;
        Choose(f.dialog->MenuBar(), 32777);
        Choose(f.dialog->MenuBar(), 32776);
        QCOMPARE(TextOf(f.Control(1042)), QStringLiteral("Fattore di merito Q(F,L)"));
        QCOMPARE(TextOf(f.Control(1049)), QStringLiteral("Frequenza  [kHz]"));
        QCOMPARE(TextOf(f.Control(1038)), QString::fromUtf8("L  [µH]"));
    }

    // The check marks are right as soon as the menu is opened, after any switch.
    void checksFollowWithoutReopening()
    {
        DialogFixture f;
        QMenuBar* bar = f.dialog->MenuBar();
        f.dialog->OnCommand(32777);  // not through the menu
        QCOMPARE(LanguageChecks(bar), QStringLiteral("-+"));
        QAction* english = ui::FindMenuItem(bar, 32777);
        english->setChecked(false);  // as a click on a checked item would leave it
        OpenDropDownOf(bar, english);
        QCOMPARE(LanguageChecks(bar), QStringLiteral("-+"));
    }
};

QTEST_MAIN(LanguagesTest)
#include "tst_languages.moc"
