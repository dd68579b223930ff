// The catalogues of the program's languages: every key has its text in every
// language with English's blanks, and a catalogue reads as written.
#include "language.h"
#include "text/catalogue.h"
#include "text/texts.h"

#include <QtTest/QtTest>

using namespace coilab;
using namespace coilab::text;

Q_DECLARE_METATYPE(coilab::text::CatalogueFault)

class TestCatalogue : public QObject {
    Q_OBJECT

private slots:
    // the catalogues the program is built with
    void everyLanguageHasEveryText()
    {
        const std::vector<std::string> problems = ProgramCatalogueProblems();
        QStringList said;
        for (const std::string& p : problems)
            said << QString::fromStdString(p);
        QVERIFY2(problems.empty(), qPrintable(said.join('\n')));
    }

    void registry_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("toolkit");
        QTest::newRow("Italian") << 0 << "it" << "Italiano" << "qtbase_it";
        QTest::newRow("English") << 1 << "en" << "English" << "";
        QTest::newRow("German") << 2 << "de" << "Deutsch" << "qtbase_de";
        QTest::newRow("French") << 3 << "fr" << QString::fromUtf8("Fran\xC3\xA7" "ais") << "qtbase_fr";
        QTest::newRow("Spanish") << 4 << "es" << QString::fromUtf8("Espa\xC3\xB1ol") << "qtbase_es";
    }
    void registry()
    {
        QFETCH(int, language);
        QFETCH(QString, code);
        const LanguageInfo& info = InfoOf(static_cast<Language>(language));
        QCOMPARE(QString::fromUtf8(info.code.data(), int(info.code.size())), code);
        QFETCH(QString, name);
        QCOMPARE(QString::fromUtf8(info.name.data(), int(info.name.size())), name);
        QFETCH(QString, toolkit);
        QCOMPARE(QString::fromUtf8(info.toolkitFile.data(), int(info.toolkitFile.size())), toolkit);
        Language found = Language::English;
        QVERIFY(LanguageOfCode(code.toStdString(), found));
        QCOMPARE(static_cast<int>(found), language);
    }

    void unknownCodeIsNoLanguage()
    {
        Language found = Language::Italian;
        QVERIFY(!LanguageOfCode("xx", found));
        QVERIFY(!LanguageOfCode("", found));
        QCOMPARE(found, Language::Italian);
    }

    void textsInEachLanguage()
    {
        QCOMPARE(QString::fromUtf8(Tr(Text::printing_failed, Language::Italian)), QStringLiteral("Stampa non riuscita su\n\n"));
        QCOMPARE(QString::fromUtf8(Tr(Text::printing_failed, Language::English)), QStringLiteral("Printing failed on\n\n"));
    }

    // what a catalogue says, read back
    void reading_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("text");
        QTest::newRow("plain") << QByteArray("a = Apri...\n") << "a" << "Apri...";
        QTest::newRow("inner and end spaces kept") << QByteArray("b = L  [mm] \n") << "b" << "L  [mm] ";
        QTest::newRow("line breaks and tab") << QByteArray("c = one\\n\\ntwo\\tthree\n") << "c" << "one\n\ntwo\tthree";
        QTest::newRow("backslash") << QByteArray("d = C:\\\\coil\n") << "d" << "C:\\coil";
        QTest::newRow("CRLF file") << QByteArray("# note\r\ne_1 = Spire\r\n") << "e_1" << "Spire";
        QTest::newRow("UTF-8 and quote") << QByteArray("f = Capacit\xC3\xA0 '%1'") << "f" << QString::fromUtf8("Capacit\xC3\xA0 '%1'");
        QTest::newRow("equals sign in text") << QByteArray("g = a = b\n") << "g" << "a = b";
    }
    void reading()
    {
        QFETCH(QByteArray, file);
        const ReadCatalogue read = ParseCatalogue(std::string_view(file.constData(), file.size()));
        QVERIFY(read.problems.empty());
        QCOMPARE(read.lines.size(), std::size_t(1));
        QFETCH(QString, key);
        QFETCH(QString, text);
        QCOMPARE(QString::fromStdString(read.lines[0].key), key);
        QCOMPARE(QString::fromStdString(read.lines[0].text), text);
    }

    // what a checker must catch in a language beside English
    void faults_data()
    {
        QTest::addColumn<QByteArray>("other");
        QTest::addColumn<CatalogueFault>("fault");
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("line");
        // English: a = Turns / b = %1 at %2 kHz / c = 5 %
        QTest::newRow("a text missing") << QByteArray("a = Spire\nc = 5 %\n") << CatalogueFault::MissingText << "b" << 0;
        QTest::newRow("a blank renumbered")
            << QByteArray("a = Spire\nb = %1 a %3 kHz\nc = 5 %\n") << CatalogueFault::OtherBlanks << "b" << 2;
        QTest::newRow("a blank dropped") << QByteArray("a = Spire\nb = %1 kHz\nc = 5 %\n") << CatalogueFault::OtherBlanks << "b" << 2;
        QTest::newRow("a percent sign lost") << QByteArray("a = Spire\nb = %1 a %2 kHz\nc = 5\n") << CatalogueFault::OtherBlanks << "c" << 3;
        QTest::newRow("a key English lacks")
            << QByteArray("a = Spire\nb = %1 a %2 kHz\nc = 5 %\nz = in pi\xC3\xB9\n") << CatalogueFault::UnknownKey << "z" << 4;
        QTest::newRow("a key twice")
            << QByteArray("a = Spire\na = Giri\nb = %1 a %2 kHz\nc = 5 %\n") << CatalogueFault::TwiceSameKey << "a" << 2;
        QTest::newRow("no equals sign") << QByteArray("a Spire\nb = %1 a %2 kHz\nc = 5 %\n") << CatalogueFault::NotKeyEqualsText << "a" << 1;
        QTest::newRow("an unknown escape")
            << QByteArray("a = Spi\\re\nb = %1 a %2 kHz\nc = 5 %\n") << CatalogueFault::UnknownEscape << "a" << 1;
    }
    void faults()
    {
        QFETCH(QByteArray, other);
        QFETCH(CatalogueFault, fault);
        QFETCH(QString, key);
        QFETCH(int, line);
        const std::string_view english = "# English\na = Turns\nb = %1 at %2 kHz\nc = 5 %\n";
        const std::vector<CatalogueProblem> problems =
            CompareWithEnglish(english, std::string_view(other.constData(), other.size()));
        bool found = false;
        for (const CatalogueProblem& p : problems)
            found = found || (p.fault == fault && QString::fromStdString(p.key) == key && p.line == line);
        QVERIFY2(found, qPrintable(QStringLiteral("%1 problems").arg(problems.size())));
        QVERIFY(CompareWithEnglish(english, "a = Spire\nb = %2 a %1 kHz\nc = 5 %\n").empty());
    }

    void blanks_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("blanks");
        QTest::newRow("none") << "Spire" << "";
        QTest::newRow("numbered, any order") << "%2 di %1" << "%1%2";
        QTest::newRow("lone percent") << "errore 5 %" << "%";
        QTest::newRow("the option's blank") << "all'opzione '%' manca il valore" << "%";
        QTest::newRow("ten is one and a zero") << "%10" << "%1";
    }
    void blanks()
    {
        QFETCH(QString, text);
        QFETCH(QString, blanks);
        QCOMPARE(QString::fromStdString(BlanksOf(text.toStdString())), blanks);
    }
};

QTEST_GUILESS_MAIN(TestCatalogue)
#include "tst_catalogue.moc"
