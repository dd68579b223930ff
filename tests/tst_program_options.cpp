// The program's own command line, read before the toolkit starts.
#include "ui/main_dialog/program_options.h"

#include <QtTest/QtTest>

using namespace coilab::ui;
using coilab::Language;
using Action = ProgramOptions::Action;

Q_DECLARE_METATYPE(coilab::ui::ProgramOptions::Action)

class ProgramOptionsTest : public QObject {
    Q_OBJECT
private slots:
    void read_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<Action>("action");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("error");
        QTest::newRow("nothing") << QStringList{} << Action::Run << "" << "";
        QTest::newRow("a report") << QStringList{"coil.txt"} << Action::Run << "coil.txt" << "";
        QTest::newRow("help") << QStringList{"--help"} << Action::Help << "" << "";
        QTest::newRow("help, short, after a file") << QStringList{"coil.txt", "-h"} << Action::Help << "" << "";
        QTest::newRow("version") << QStringList{"--version"} << Action::Version << "" << "";
        QTest::newRow("version, short") << QStringList{"-v"} << Action::Version << "" << "";
        QTest::newRow("the toolkit's options pass")
            << QStringList{"-style", "fusion", "--platform=xcb", "-reverse", "coil.txt"} << Action::Run << "coil.txt" << "";
        QTest::newRow("a file that looks like an option, after --") << QStringList{"--", "-odd.txt"} << Action::Run
                                                                     << "-odd.txt" << "";
        QTest::newRow("unknown option") << QStringList{"--bogus"} << Action::Error << ""
                                        << "unknown option '--bogus'";
        QTest::newRow("a toolkit option without its value") << QStringList{"-style"} << Action::Error << ""
                                                            << "the option '-style' needs a value";
        QTest::newRow("two files") << QStringList{"a.txt", "b.txt"} << Action::Error << ""
                                   << "only one report can be opened, not also 'b.txt'";
    }
    void read()
    {
        QFETCH(QStringList, arguments);
        QFETCH(Action, action);
        QFETCH(QString, file);
        QFETCH(QString, error);
        std::vector<std::string> args;
        for (const QString& a : arguments)
            args.push_back(a.toStdString());
        const ProgramOptions o = ReadProgramOptions(args, Language::English);
        QCOMPARE(o.action, action);
        if (action == Action::Run)
            QCOMPARE(QString::fromStdString(o.file), file);
        QCOMPARE(QString::fromStdString(o.error), error);
    }

    // The terminal's language, as the C library picks its locale: the language of its code (it_*, de_*, ...), else English.
    void terminalLanguage_data()
    {
        QTest::addColumn<QString>("lcAll");
        QTest::addColumn<QString>("lcMessages");
        QTest::addColumn<QString>("lang");
        QTest::addColumn<int>("language");
        QTest::newRow("Italian LANG") << "(unset)" << "(unset)" << "it_IT.UTF-8" << 0;
        QTest::newRow("LC_ALL wins") << "C" << "(unset)" << "it_IT.UTF-8" << 1;
        QTest::newRow("LC_MESSAGES before LANG") << "" << "it_CH.UTF-8" << "en_GB.UTF-8" << 0;
        QTest::newRow("nothing set") << "(unset)" << "(unset)" << "(unset)" << 1;
        QTest::newRow("German") << "(unset)" << "(unset)" << "de_AT.UTF-8" << 2;
        QTest::newRow("French LC_MESSAGES") << "(unset)" << "fr_CA.UTF-8" << "it_IT.UTF-8" << 3;
        QTest::newRow("Spanish, no territory") << "es" << "(unset)" << "(unset)" << 4;
        QTest::newRow("C.UTF-8 is English") << "(unset)" << "(unset)" << "C.UTF-8" << 1;
        QTest::newRow("a code it does not speak") << "(unset)" << "(unset)" << "nl_NL.UTF-8" << 1;
        QTest::newRow("three letters are not two") << "(unset)" << "(unset)" << "deu" << 1;
    }
    void terminalLanguage()
    {
        QFETCH(QString, lcAll);
        QFETCH(QString, lcMessages);
        QFETCH(QString, lang);
        QFETCH(int, language);
        const auto value = [](const QString& v) { return v == "(unset)" ? QByteArray() : v.toUtf8(); };
        const QByteArray a = value(lcAll), m = value(lcMessages), l = value(lang);
        QCOMPARE(TerminalLanguage(a.isNull() ? nullptr : a.constData(), m.isNull() ? nullptr : m.constData(),
                                  l.isNull() ? nullptr : l.constData()),
                 static_cast<Language>(language));
    }

    void texts()
    {
        QVERIFY(QString::fromStdString(ProgramUsage(Language::English)).startsWith("Usage: coilab [OPTION] [FILE]\n"));
        QVERIFY(QString::fromStdString(ProgramUsage(Language::Italian)).startsWith("Uso: coilab [OPZIONE] [FILE]\n"));
        QCOMPARE(QString::fromStdString(ProgramVersion("1.2.3", "2026", Language::English)),
                 QStringLiteral("Coilab 1.2.3\nCopyright 2026 Pellaro. All rights reserved.\n"));
        QCOMPARE(QString::fromStdString(ProgramVersion("1.2.3", "2026", Language::Italian)),
                 QStringLiteral("Coilab 1.2.3\nCopyright 2026 Pellaro. Tutti i diritti riservati.\n"));
        QCOMPARE(QString::fromStdString(ReadProgramOptions({"--bogus"}, Language::Italian).error), QStringLiteral("opzione sconosciuta '--bogus'"));
        QCOMPARE(QString::fromStdString(ReadProgramOptions({"-style"}, Language::Italian).error),
                 QStringLiteral("all'opzione '-style' manca il valore"));
        const auto german = static_cast<Language>(2);
        QVERIFY(QString::fromStdString(ProgramUsage(german)).startsWith("Aufruf: coilab [OPTION] [DATEI]\n"));
        QCOMPARE(QString::fromStdString(ProgramVersion("1.2.3", "2026", german)),
                 QStringLiteral("Coilab 1.2.3\nCopyright 2026 Pellaro. Alle Rechte vorbehalten.\n"));
        QCOMPARE(QString::fromStdString(ReadProgramOptions({"-style"}, german).error), QStringLiteral("der Option '-style' fehlt der Wert"));
        QCOMPARE(QString::fromStdString(ReadProgramOptions({"--bogus"}, static_cast<Language>(3)).error),
                 QStringLiteral("option inconnue '--bogus'"));
        QCOMPARE(QString::fromStdString(ReadProgramOptions({"a.txt", "b.txt"}, static_cast<Language>(4)).error),
                 QStringLiteral("solo se puede abrir un informe, no también 'b.txt'"));
    }
};

QTEST_GUILESS_MAIN(ProgramOptionsTest)
#include "tst_program_options.moc"
