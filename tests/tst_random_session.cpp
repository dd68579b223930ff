// A long random session on the main dialog, the same every run (fixed seed):
// hostile texts pasted into random entry fields between random commands. No
// field may ever show "inf" or "nan", and a result display holds a number with
// three decimals or nothing. In the sanitizer build, ASan and UBSan watch it too.
#include "graph/graph_window.h"
#include "support/dialog_fixture.h"

#include <QClipboard>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest/QtTest>

#include <random>

using namespace coilab;
using test::DialogFixture;

namespace {

constexpr FieldId kEntries[] = {
    FieldId::Turns,         FieldId::CoilDiameter,   FieldId::WireDiameter,  FieldId::TurnSpacing,
    FieldId::Inductance,    FieldId::CapacitanceMax, FieldId::FrequencyMin,  FieldId::WavelengthMin,
    FieldId::CapacitanceMin, FieldId::FrequencyMax,  FieldId::WavelengthMax,
};

constexpr int kButtons[] = {
    res::IDC_CALCULATE_INDUCTANCE, res::IDC_CALCULATE_TURNS,   res::IDC_INDUCTANCE_FOR_FREQUENCY,
    res::IDC_CAPACITANCE_LOWEST,   res::IDC_CAPACITANCE_HIGHEST, res::IDC_CALCULATE_LOWEST,
    res::IDC_CALCULATE_HIGHEST,
};

// Texts of every kind a user (or a cat on the keyboard) might give a field.
// None has the letters of "inf" or "nan", so any such word comes from the program.
QString RandomText(std::mt19937& rng)
{
    auto pick = [&](int n) { return int(rng() % unsigned(n)); };
    static const QStringList fixed{
        "",         "0",        "-0",        "1,5",       "0,000001", "1e400",    "-1e400",   "1e-400",
        "9e99999",  "+",        "-",         ".",         "e5",       "  12.5xyz", "-3",      "0.05",
        "\u00b5H",  "\u00b2",   "\u03b1\u03b2\u03b3", "\u6570\u5b57", "1.7976931348623157e308", "2147483648",
        "-2147483649", "4.9e-324", "100", "0.5", "30", "300", "10", "1000",
    };
    switch (pick(4)) {
    case 0:
        return fixed.at(pick(int(fixed.size())));
    case 1: {  // a number of any size and sign
        QString text = pick(2) ? "-" : "";
        text += QString::number(rng() % 100000) + "." + QString::number(rng() % 1000);
        if (pick(3) == 0)
            text += "e" + QString::number(int(rng() % 700) - 350);
        return text;
    }
    case 2:
        return QString(1 + pick(10000), QChar('0' + pick(10)));  // up to 10000 digits
    default: {
        static const QString letters = "xyzqwkLMPOR,.+-e \u00e8\u00e0";
        QString text;
        for (int i = pick(12); i > 0; --i)
            text += letters.at(pick(int(letters.size())));
        return text;
    }
    }
}

}  // namespace

class RandomSessionTest : public QObject {
    Q_OBJECT
private slots:
    void randomSession()
    {
        DialogFixture f;
        Form& form = f.dialog->GetForm();
        QTemporaryDir dir;
        const std::string report = dir.filePath("random.txt").toStdString();
        std::mt19937 rng(20261212);
        const QRegularExpression number("^-?\\d+\\.\\d{3}$");
        auto pick = [&](int n) { return int(rng() % unsigned(n)); };

        for (int step = 0; step < 1200; ++step) {
            QString what;
            switch (pick(9)) {
            case 0:
            case 1:
            case 2: {  // paste a text over a field's text, as a user does
                const FieldId id = kEntries[pick(int(std::size(kEntries)))];
                const QString text = RandomText(rng);
                what = "paste into " + QString::number(int(id));
                QLineEdit* edit = f.Edit(id);
                edit->setFocus();
                edit->selectAll();
                QGuiApplication::clipboard()->setText(text);
                QTest::keySequence(edit, QKeySequence::Paste);
                break;
            }
            case 3:
            case 4: {
                const int button = kButtons[pick(int(std::size(kButtons)))];
                what = "button " + QString::number(button);
                QTest::mouseClick(f.Control(button), Qt::LeftButton);
                break;
            }
            case 5:
                what = "up-down";
                QTest::keyClick(f.Control(res::IDC_SPACING_UPDOWN), pick(2) ? Qt::Key_Up : Qt::Key_Down);
                break;
            case 6:
                what = "language or example";
                if (pick(2))
                    f.dialog->OnCommand(pick(2) ? res::ID_LANGUAGE_ENGLISH : res::ID_LANGUAGE_ITALIAN);
                else
                    QTest::mouseClick(f.dialog.get(), Qt::RightButton, {},
                                      f.Control(res::IDC_GROUP_COIL)->geometry().bottomLeft() + QPoint(20, 3));
                break;
            case 7:  // save, or open what was saved
                what = "save or open";
                f.platform.chosenFiles.push_back(report);
                f.dialog->OnCommand(pick(2) || !QFileInfo::exists(QString::fromStdString(report)) ? res::ID_FILE_SAVE
                                                                                                  : res::ID_FILE_OPEN);
                break;
            default: {  // the graph, painted with whatever the fields hold, in any view
                what = "graph";
                const int views[] = {graph::kModeQFrequency, graph::kModeFrequencyCapacitance, graph::kModeQCapacitance};
                f.dialog->OnCommand(graph::CVista::ViewCommand(views[pick(3)]));
                graph::CVista& window = f.dialog->GetGraphWindow();
                if (!window.Exists())
                    f.dialog->OnCommand(res::ID_VIEW_GRAPH);
                window.UpdateGraphTip(QPoint(pick(window.width()), pick(window.height())));
                (void)window.grab();
                break;
            }
            }
            for (const FieldInfo& field : kFields) {
                const QString text = QString::fromStdString(form.GetText(field.id));
                const QString where = QStringLiteral("step %1 (%2): %3 = \"%4\"").arg(step).arg(what, field.name.data(), text.left(40));
                QVERIFY2(!text.contains("inf", Qt::CaseInsensitive) && !text.contains("nan", Qt::CaseInsensitive),
                         qPrintable(where));
                if (field.kind == FieldKind::Display)
                    QVERIFY2(text.isEmpty() || number.match(text).hasMatch(), qPrintable(where));
            }
        }
    }
};

QTEST_MAIN(RandomSessionTest)
#include "tst_random_session.moc"
