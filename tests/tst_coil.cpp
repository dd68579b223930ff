// The coil: inductance from geometry, turns from inductance, spacing steps and
// centre distance, and the geometry warning.
#include "form/field_changes.h"
#include "form/inductance.h"
#include "form/spacing.h"
#include "form/turns.h"
#include "support/form_text.h"
#include "support/locale_pin.h"
#include "support/scripted_platform.h"

#include <QtTest/QtTest>

using namespace coilab;
using test::Fill;
using test::Texts;

namespace {
const QString kCoilResults = QStringLiteral("Inductance; WireSection; WireResistance; WireLength; CoilLength; LengthRatio");
const QString kTurnsResults = QStringLiteral("Turns; WireSection; WireResistance; WireLength; CoilLength; LengthRatio");
}  // namespace

class CoilTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { test::PinLocaleFromEnvironment(); }

    void inductance_data()
    {
        QTest::addColumn<QString>("inputs");
        QTest::addColumn<QString>("results");
        const QString blank = "Inductance=; WireSection=; WireResistance=; WireLength=; CoilLength=; LengthRatio=";
        QTest::newRow("example coil") << "Turns=100; WireDiameter=0.5; CoilDiameter=30; TurnSpacing=0"
                                      << "Inductance=143.680; WireSection=0.196; WireResistance=0.854; WireLength=9.582; CoilLength=50.000; LengthRatio=1.667";
        QTest::newRow("spaced coil") << "Turns=10; WireDiameter=1; CoilDiameter=20; TurnSpacing=1"
                                     << "Inductance=1.526; WireSection=0.785; WireResistance=0.015; WireLength=0.660; CoilLength=19.000; LengthRatio=0.950";
        QTest::newRow("one turn ignores spacing") << "Turns=1; WireDiameter=1; CoilDiameter=20; TurnSpacing=7"
                                                  << "Inductance=0.042; WireSection=0.785; WireResistance=0.001; WireLength=0.066; CoilLength=1.000; LengthRatio=0.050";
        QTest::newRow("spacing letters read as 0") << "Turns=100; WireDiameter=0.5; CoilDiameter=30; TurnSpacing=abc"
                                                   << "Inductance=143.680; WireSection=0.196; WireResistance=0.854; WireLength=9.582; CoilLength=50.000; LengthRatio=1.667";
        QTest::newRow("negative spacing shortens") << "Turns=10; WireDiameter=1; CoilDiameter=20; TurnSpacing=-0.5"
                                                   << "Inductance=2.903; WireSection=0.785; WireResistance=0.015; WireLength=0.660; CoilLength=5.500; LengthRatio=0.275";
        QTest::newRow("turns empty") << "Turns=; WireDiameter=0.5; CoilDiameter=30; TurnSpacing=0" << blank;
        QTest::newRow("turns zero") << "Turns=0; WireDiameter=0.5; CoilDiameter=30; TurnSpacing=0" << blank;
        QTest::newRow("turns negative") << "Turns=-3; WireDiameter=0.5; CoilDiameter=30; TurnSpacing=0" << blank;
        QTest::newRow("wire with comma") << "Turns=100; WireDiameter=0,5; CoilDiameter=30; TurnSpacing=0" << blank;
        QTest::newRow("coil empty") << "Turns=100; WireDiameter=0.5; CoilDiameter=; TurnSpacing=0" << blank;
        // N squared would overflow 32 bits above 46340 turns; it is formed in double precision
        QTest::newRow("many turns") << "Turns=100000; WireDiameter=0.1; CoilDiameter=100; TurnSpacing=0"
                                    << "Inductance=9817989.434; WireSection=0.008; WireResistance=70070.000; WireLength=31447.342; CoilLength=10000.000; LengthRatio=100.000";
        QTest::newRow("infinite wire gives empty texts") << "Turns=10; WireDiameter=1e400; CoilDiameter=20; TurnSpacing=0"
                                                         << "Inductance=; WireSection=; WireResistance=; WireLength=; CoilLength=; LengthRatio=";
    }
    void inductance()
    {
        QFETCH(QString, inputs);
        QFETCH(QString, results);
        MemoryForm form;
        Fill(form, "Inductance=9; WireSection=9; WireResistance=9; WireLength=9; CoilLength=9; LengthRatio=9; CentreDistance=7; FrequencyMin=5");
        Fill(form, inputs);
        CalculateInductance(form);
        QCOMPARE(Texts(form, kCoilResults), results);
        QCOMPARE(Texts(form, "CentreDistance; FrequencyMin"), QStringLiteral("CentreDistance=7; FrequencyMin=5"));
    }

    void inductanceWriteOrder()
    {
        test::RecordingForm form;
        Fill(form, "Turns=100; WireDiameter=0.5; CoilDiameter=30; TurnSpacing=0");
        form.writes.clear();
        CalculateInductance(form);
        QCOMPARE(form.writes.join(' '), QStringLiteral("Inductance=143.680 WireSection=0.196 WireResistance=0.854 "
                                                       "WireLength=9.582 CoilLength=50.000 LengthRatio=1.667"));
        form.SetText(FieldId::Turns, "");
        form.writes.clear();
        CalculateInductance(form);
        QCOMPARE(form.writes.join(' '), QStringLiteral("Inductance= WireLength= CoilLength= WireResistance= WireSection= LengthRatio="));
    }

    void turns_data()
    {
        QTest::addColumn<QString>("inputs");
        QTest::addColumn<QString>("results");
        QTest::addColumn<QString>("message");
        const QString blank = "Turns=; WireSection=; WireResistance=; WireLength=; CoilLength=; LengthRatio=";
        QTest::newRow("example coil") << "Inductance=143.680; WireDiameter=0.5; CoilDiameter=30; TurnSpacing=0"
                                      << "Turns=100; WireSection=0.196; WireResistance=0.854; WireLength=9.582; CoilLength=50.000; LengthRatio=1.667" << "";
        QTest::newRow("nine gaps") << "Inductance=1.526; WireDiameter=1; CoilDiameter=20; TurnSpacing=1"
                                   << "Turns=10; WireSection=0.785; WireResistance=0.015; WireLength=0.660; CoilLength=19.000; LengthRatio=0.950" << "";
        QTest::newRow("long coil") << "Inductance=10; WireDiameter=1; CoilDiameter=20; TurnSpacing=1"
                                   << "Turns=50; WireSection=0.785; WireResistance=0.074; WireLength=3.299; CoilLength=99.000; LengthRatio=4.950" << "";
        QTest::newRow("two positive roots") << "Inductance=1; WireDiameter=1; CoilDiameter=10; TurnSpacing=10"
                                            << blank << "Nessuna soluzione. 0.461396 91.902241";
        QTest::newRow("no real root") << "Inductance=0.001; WireDiameter=1; CoilDiameter=10; TurnSpacing=10"
                                      << blank << "Nessuna soluzione. -147.400264";
        QTest::newRow("rounds to zero turns") << "Inductance=0.001; WireDiameter=1; CoilDiameter=10; TurnSpacing=0"
                                              << "Turns=0; WireSection=0.785; WireResistance=0.000; WireLength=0.000; CoilLength=0.000; LengthRatio=0.000" << "";
        QTest::newRow("spacing 0.9 r takes the non-zero root") << "Inductance=1; WireDiameter=1; CoilDiameter=9; TurnSpacing=4.5"
                                                               << "Turns=56; WireSection=0.785; WireResistance=0.039; WireLength=1.759; CoilLength=303.500; LengthRatio=33.722" << "";
        QTest::newRow("inductance empty") << "Inductance=; WireDiameter=1; CoilDiameter=10; TurnSpacing=0" << blank << "";
        QTest::newRow("inductance zero") << "Inductance=0; WireDiameter=1; CoilDiameter=10; TurnSpacing=0" << blank << "";
        QTest::newRow("wire zero") << "Inductance=5; WireDiameter=0; CoilDiameter=10; TurnSpacing=0" << blank << "";
        QTest::newRow("infinite inductance") << "Inductance=1e400; WireDiameter=1; CoilDiameter=10; TurnSpacing=0"
                                             << blank << "Nessuna soluzione.";
        QTest::newRow("root beyond 32 bits") << "Inductance=9e6; WireDiameter=1; CoilDiameter=1; TurnSpacing=0"
                                             << blank << "Nessuna soluzione.";
        QTest::newRow("largest whole turns") << "Inductance=8e6; WireDiameter=1; CoilDiameter=1; TurnSpacing=0"
                                             << "Turns=2032000001; WireSection=0.785; WireResistance=284480.000; WireLength=12767432.550; CoilLength=2032000001.000; LengthRatio=2032000001.000" << "";
    }
    void turns()
    {
        QFETCH(QString, inputs);
        QFETCH(QString, results);
        QFETCH(QString, message);
        MemoryForm form;
        test::ScriptedPlatform platform;
        Fill(form, "Turns=9; WireSection=9; WireResistance=9; WireLength=9; CoilLength=9; LengthRatio=9");
        Fill(form, inputs);
        const std::string inductanceBefore = form.GetText(FieldId::Inductance);
        int messagesSeenAtClear = -1;
        form.SetChangedHandler([&](FieldId id) {
            if (id == FieldId::Turns && form.GetText(id).empty())
                messagesSeenAtClear = int(platform.messages.size());
        });
        CalculateTurns(form, platform);
        QCOMPARE(Texts(form, kTurnsResults), results);
        QCOMPARE(form.GetText(FieldId::Inductance), inductanceBefore);  // the wanted value stays
        if (message.isEmpty()) {
            QVERIFY(platform.messages.empty());
        } else {
            QCOMPARE(platform.messages.size(), std::size_t{1});
            QCOMPARE(QString::fromStdString(platform.messages[0].text), message);
            QCOMPARE(platform.messages[0].icon, MessageIcon::Warning);
            QCOMPARE(messagesSeenAtClear, 0);  // cleared before the message
        }
    }

    // The turns found reproduce the wanted inductance.
    void turnsRoundTrip()
    {
        MemoryForm form;
        test::ScriptedPlatform platform;
        Fill(form, "Inductance=143.680; WireDiameter=0.5; CoilDiameter=30; TurnSpacing=0");
        CalculateTurns(form, platform);
        CalculateInductance(form);
        QCOMPARE(QString::fromStdString(form.GetText(FieldId::Inductance)), QStringLiteral("143.680"));
    }

    void spacingSteps_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QList<int>>("deltas");
        QTest::addColumn<QString>("after");
        QTest::newRow("up, down, down") << "WireDiameter=0.5; TurnSpacing=0" << QList<int>{-1, 1, 1}
                                        << "TurnSpacing=0.000; CentreDistance=0.500";
        QTest::newRow("up once") << "WireDiameter=0.5; TurnSpacing=0" << QList<int>{-1} << "TurnSpacing=0.100; CentreDistance=0.600";
        QTest::newRow("steps add in text") << "WireDiameter=0; TurnSpacing=0" << QList<int>{-1, -1, -1, -1, -1, -1, -1}
                                           << "TurnSpacing=0.700; CentreDistance=0.700";
        QTest::newRow("below a tenth goes negative") << "WireDiameter=0; TurnSpacing=0.05" << QList<int>{1}
                                                     << "TurnSpacing=-0.050; CentreDistance=-0.050";
        QTest::newRow("negative stays") << "WireDiameter=0; TurnSpacing=0.05" << QList<int>{1, 1, 1}
                                        << "TurnSpacing=-0.050; CentreDistance=-0.050";
        QTest::newRow("letters step up from 0") << "WireDiameter=; TurnSpacing=xyz" << QList<int>{-1}
                                                << "TurnSpacing=0.100; CentreDistance=0.100";
        QTest::newRow("zero delta rewrites") << "WireDiameter=0.8; TurnSpacing=1.2" << QList<int>{0}
                                             << "TurnSpacing=1.200; CentreDistance=2.000";
    }
    void spacingSteps()
    {
        QFETCH(QString, start);
        QFETCH(QList<int>, deltas);
        QFETCH(QString, after);
        MemoryForm form;
        Fill(form, start);
        for (int delta : deltas)
            QCOMPARE(StepTurnSpacing(form, delta), 0);
        QCOMPARE(Texts(form, "TurnSpacing; CentreDistance"), after);
    }

    void centreDistanceFollowsTyping()
    {
        MemoryForm form;
        form.SetChangedHandler([&](FieldId id) { RouteFieldChange(form, id); });
        Fill(form, "WireDiameter=0.8");
        QCOMPARE(Texts(form, "CentreDistance"), QStringLiteral("CentreDistance="));  // program write: guarded
        form.Focus(FieldId::TurnSpacing);
        QStringList seen;
        for (char c : std::string("1.2")) {
            form.Type(c);
            seen << QString::fromStdString(form.GetText(FieldId::CentreDistance));
        }
        QCOMPARE(seen, (QStringList{"1.800", "1.800", "2.000"}));

        MemoryForm other;
        other.SetChangedHandler([&](FieldId id) { RouteFieldChange(other, id); });
        other.Focus(FieldId::WireDiameter);
        other.TypeText("0.5");
        QCOMPARE(Texts(other, "CentreDistance"), QStringLiteral("CentreDistance=0.500"));
    }

    void geometryWarning_data()
    {
        QTest::addColumn<QString>("fields");
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("warning");
        const QString ratioIt = QString::fromUtf8("La lunghezza della bobina non è compresa tra 0.4 e 3 volte il diametro del nucleo.\nIl risultato potrebbe non essere attendibile.");
        const QString wireEn = "The wire diameter is not lower than 10% of coil diameter.\nThe result could not be reliable.";
        QTest::newRow("fine") << "WireDiameter=0.5; CoilDiameter=30; LengthRatio=1.667" << 0 << "";
        QTest::newRow("short coil") << "WireDiameter=0.5; CoilDiameter=30; LengthRatio=0.399" << 0 << ratioIt;
        QTest::newRow("ratio 0.4 is fine") << "WireDiameter=0.5; CoilDiameter=30; LengthRatio=0.400" << 0 << "";
        QTest::newRow("long coil, English") << "WireDiameter=0.5; CoilDiameter=30; LengthRatio=3.001" << 1
                                            << "The coil Width/Diameter ratio is not greater than 0.4 and lower than 3.\nThe result could not be reliable.";
        QTest::newRow("thick wire wins") << "WireDiameter=4; CoilDiameter=30; LengthRatio=5" << 7 << wireEn;
        QTest::newRow("thick wire, Italian") << "WireDiameter=3.1; CoilDiameter=30; LengthRatio=1" << 0
                                             << QString::fromUtf8("Il diametro del filo non è inferiore al 10% del diametro del nucleo.\nIl risultato potrebbe non essere attendibile.");
        QTest::newRow("wire exactly a tenth") << "WireDiameter=3; CoilDiameter=30; LengthRatio=1" << 1 << "";
    }
    void geometryWarning()
    {
        QFETCH(QString, fields);
        QFETCH(int, language);
        const auto lang = static_cast<Language>(language);
        QFETCH(QString, warning);
        MemoryForm form;
        Fill(form, fields);
        QCOMPARE(QString::fromStdString(GeometryWarning(form, lang)), warning);
    }
};

QTEST_GUILESS_MAIN(CoilTest)
#include "tst_coil.moc"
