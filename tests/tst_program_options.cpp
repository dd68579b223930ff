// The program's own command line, read before the toolkit starts.
#include "program_options.h"

#include <QtTest/QtTest>

using namespace coilab::ui;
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
        const ProgramOptions o = ReadProgramOptions(args);
        QCOMPARE(o.action, action);
        if (action == Action::Run)
            QCOMPARE(QString::fromStdString(o.file), file);
        QCOMPARE(QString::fromStdString(o.error), error);
    }

    void texts()
    {
        QVERIFY(QString::fromStdString(ProgramUsage()).startsWith("Usage: coilab [OPTION] [FILE]\n"));
        QCOMPARE(QString::fromStdString(ProgramVersion("1.2.3", "2026")),
                 QStringLiteral("Coilab 1.2.3\nCopyright 2026 Pellaro. All rights reserved.\n"));
    }
};

QTEST_GUILESS_MAIN(ProgramOptionsTest)
#include "tst_program_options.moc"
