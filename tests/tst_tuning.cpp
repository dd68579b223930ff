// The tuned circuit: both ends of the tuning range, the backward calculations
// and frequency <-> wavelength while typing.
#include "form/field_changes.h"
#include "form/tuning.h"
#include "support/form_text.h"
#include "support/locale_pin.h"

#include <QtTest/QtTest>

using namespace coilab;
using test::Fill;
using test::Texts;

Q_DECLARE_METATYPE(coilab::TuningGroup)

class TuningTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { test::PinLocaleFromEnvironment(); }

    void calculateTuning_data()
    {
        QTest::addColumn<QString>("inputs");
        QTest::addColumn<TuningGroup>("group");
        QTest::addColumn<QString>("results");
        const QString coil = "Inductance=143.680; WireResistance=0.854; ";
        QTest::newRow("lowest end") << coil + "CapacitanceMax=300" << TuningGroup::Lowest
                                    << "FrequencyMin=766.587; WavelengthMin=391.074; QrlfMin=810.363; QrlcMin=810.363";
        QTest::newRow("highest end") << coil + "CapacitanceMin=10" << TuningGroup::Highest
                                     << "FrequencyMax=4198.769; WavelengthMax=71.400; QrlfMax=4438.542; QrlcMax=4438.542";
        // Q(RLC) is the series circuit's sqrt(L/C) / R: more loss, less Q
        QTest::newRow("more loss, less Q") << "Inductance=143.680; WireResistance=1.349; CapacitanceMax=300" << TuningGroup::Lowest
                                           << "FrequencyMin=766.587; WavelengthMin=391.074; QrlfMin=513.010; QrlcMin=513.010";
        QTest::newRow("inductance empty") << "Inductance=; WireResistance=0.854; CapacitanceMax=300" << TuningGroup::Lowest
                                          << "FrequencyMin=; WavelengthMin=; QrlfMin=; QrlcMin=";
        QTest::newRow("capacitance zero") << coil + "CapacitanceMin=0" << TuningGroup::Highest
                                          << "FrequencyMax=; WavelengthMax=; QrlfMax=; QrlcMax=";
        QTest::newRow("capacitance negative") << coil + "CapacitanceMax=-5" << TuningGroup::Lowest
                                              << "FrequencyMin=; WavelengthMin=; QrlfMin=; QrlcMin=";
        QTest::newRow("no resistance gives Q 0") << "Inductance=143.680; WireResistance=; CapacitanceMax=300" << TuningGroup::Lowest
                                                 << "FrequencyMin=766.587; WavelengthMin=391.074; QrlfMin=0.000; QrlcMin=0.000";
        QTest::newRow("infinite capacitance") << coil + "CapacitanceMax=1e400" << TuningGroup::Lowest
                                              << "FrequencyMin=0.000; WavelengthMin=; QrlfMin=0.000; QrlcMin=0.000";
    }
    void calculateTuning()
    {
        QFETCH(QString, inputs);
        QFETCH(TuningGroup, group);
        QFETCH(QString, results);
        MemoryForm form;
        Fill(form, "FrequencyMin=1; WavelengthMin=1; QrlfMin=1; QrlcMin=1; FrequencyMax=2; WavelengthMax=2; QrlfMax=2; QrlcMax=2");
        Fill(form, inputs);
        const QString other = group == TuningGroup::Lowest ? "FrequencyMax; WavelengthMax; QrlfMax; QrlcMax"
                                                           : "FrequencyMin; WavelengthMin; QrlfMin; QrlcMin";
        const QString otherBefore = Texts(form, other);
        CalculateTuning(form, group);
        const QString mine = group == TuningGroup::Lowest ? "FrequencyMin; WavelengthMin; QrlfMin; QrlcMin"
                                                          : "FrequencyMax; WavelengthMax; QrlfMax; QrlcMax";
        QCOMPARE(Texts(form, mine), results);
        QCOMPARE(Texts(form, other), otherBefore);
    }

    void writeOrderAndFocusGuard()
    {
        test::RecordingForm form;
        form.SetChangedHandler([&](FieldId id) { RouteFieldChange(form, id); });
        Fill(form, "Inductance=143.680; WireResistance=0.854; CapacitanceMax=300");
        form.writes.clear();
        CalculateTuning(form, TuningGroup::Lowest);
        // the writes into frequency and wavelength start no linked update
        QCOMPARE(form.writes.join(' '),
                 QStringLiteral("FrequencyMin=766.587 WavelengthMin=391.074 QrlfMin=810.363 QrlcMin=810.363"));
    }

    void backwards()
    {
        MemoryForm form;
        Fill(form, "FrequencyMin=1000; CapacitanceMax=300; FrequencyMax=7; CapacitanceMin=3");
        InductanceForFrequency(form);
        QCOMPARE(Texts(form, "Inductance"), QStringLiteral("Inductance=84.434"));
        Fill(form, "FrequencyMax=1000");
        CapacitanceForFrequency(form, TuningGroup::Highest);
        QCOMPARE(Texts(form, "CapacitanceMin"), QStringLiteral("CapacitanceMin=300.001"));
        Fill(form, "WavelengthMin=5; QrlfMin=6; FrequencyMin=2000");
        CapacitanceForFrequency(form, TuningGroup::Lowest);
        QCOMPARE(Texts(form, "CapacitanceMax; WavelengthMin; QrlfMin"), QStringLiteral("CapacitanceMax=75.000; WavelengthMin=5; QrlfMin=6"));
    }

    void backwardsInvalid_data()
    {
        QTest::addColumn<QString>("inputs");
        QTest::addColumn<int>("operation");  // 0 inductance, 1 lowest capacitance, 2 highest capacitance
        QTest::addColumn<QString>("cleared");
        QTest::newRow("inductance, no frequency") << "Inductance=5; FrequencyMin=; CapacitanceMax=300" << 0 << "Inductance";
        QTest::newRow("inductance, no capacitance") << "Inductance=5; FrequencyMin=1000; CapacitanceMax=0" << 0 << "Inductance";
        QTest::newRow("capacitance, no frequency") << "CapacitanceMax=5; FrequencyMin=-1; Inductance=84" << 1 << "CapacitanceMax";
        QTest::newRow("capacitance, no inductance") << "CapacitanceMin=5; FrequencyMax=1000; Inductance=" << 2 << "CapacitanceMin";
    }
    void backwardsInvalid()
    {
        QFETCH(QString, inputs);
        QFETCH(int, operation);
        QFETCH(QString, cleared);
        MemoryForm form;
        Fill(form, inputs);
        if (operation == 0)
            InductanceForFrequency(form);
        else
            CapacitanceForFrequency(form, operation == 1 ? TuningGroup::Lowest : TuningGroup::Highest);
        QCOMPARE(Texts(form, cleared), cleared + '=');
    }

    void typing_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("after");
        const QString coil = "Inductance=143.680; WireResistance=0.854; QrlcMin=11; QrlcMax=12";
        QTest::newRow("frequency to wavelength") << coil << "FrequencyMin" << "1000"
                                                 << "WavelengthMin=299.793; QrlfMin=1057.105; QrlcMin=11";
        QTest::newRow("wavelength to frequency") << coil << "WavelengthMin" << "300"
                                                 << "FrequencyMin=999.308; QrlfMin=1056.374; QrlcMin=11";
        QTest::newRow("zero frequency") << coil + "; WavelengthMin=5" << "FrequencyMin" << "0"
                                        << "WavelengthMin=; QrlfMin=0.000; QrlcMin=11";
        QTest::newRow("negative frequency gives negative Q") << coil << "FrequencyMax" << "-5"
                                                             << "WavelengthMax=; QrlfMax=-5.286; QrlcMax=12";
        QTest::newRow("negative wavelength") << coil + "; FrequencyMin=5" << "WavelengthMin" << "-5"
                                             << "FrequencyMin=; QrlfMin=0.000; QrlcMin=11";
        QTest::newRow("highest group") << coil << "WavelengthMax" << "71.4"
                                       << "FrequencyMax=4198.775; QrlfMax=4438.547; QrlcMax=12";
    }
    void typing()
    {
        QFETCH(QString, start);
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QString, after);
        MemoryForm form;
        form.SetChangedHandler([&](FieldId id) { RouteFieldChange(form, id); });
        Fill(form, start);
        form.Focus(test::FieldNamed(field));
        form.TypeText(typed.toStdString());
        QCOMPARE(test::TextsLike(form, after), after);
        QCOMPARE(Texts(form, field), field + '=' + typed);
    }

    // A program write into a frequency field does nothing while another field has the focus.
    void programWritesAreGuarded()
    {
        MemoryForm form;
        form.SetChangedHandler([&](FieldId id) { RouteFieldChange(form, id); });
        Fill(form, "Inductance=143.680; WireResistance=0.854; WavelengthMin=1; QrlfMin=2");
        form.Focus(FieldId::Turns);
        form.SetText(FieldId::FrequencyMin, "1000");
        QCOMPARE(Texts(form, "WavelengthMin; QrlfMin"), QStringLiteral("WavelengthMin=1; QrlfMin=2"));
    }

    void formulas()
    {
        MemoryForm form;
        Fill(form, "Inductance=100; WireResistance=2");
        QCOMPARE(ResonantFrequency(form, 0), 0.0);
        QCOMPARE(ResonantFrequency(form, -1e-12), 0.0);
        QVERIFY(qAbs(ResonantFrequency(form, 300e-12) - 918881.492) < 1e-3);
        QVERIFY(qAbs(QualityRLF(form, 1e6) - 314.159) < 1e-3);
        QVERIFY(qAbs(QualityRLC(form, 100e-6, 100e-12) - 500.0) < 1e-9);  // sqrt(L/C) = 1000 ohm over R
        Fill(form, "WireResistance=0");
        QCOMPARE(QualityRLF(form, 1e6), 0.0);
        QCOMPARE(QualityRLC(form, 1e-4, 1e-10), 0.0);
        Fill(form, "Inductance=");
        QCOMPARE(ResonantFrequency(form, 300e-12), 0.0);
    }
};

QTEST_GUILESS_MAIN(TuningTest)
#include "tst_tuning.moc"
