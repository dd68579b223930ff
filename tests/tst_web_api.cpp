// What the browser page asks of the engine, answered natively: coilab-calc's
// command lines with the figures labelled for the page, the messages and the
// field they are about, the page's words, and the graph.
#include "web/api.h"

#include "support/locale_pin.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest/QtTest>

#include <cmath>

using namespace coilab;

namespace {

QJsonObject Parsed(const std::string& json)
{
    QJsonParseError error;
    const QJsonDocument d = QJsonDocument::fromJson(QByteArray::fromStdString(json), &error);
    if (error.error != QJsonParseError::NoError)
        qWarning() << error.errorString() << QString::fromStdString(json.substr(0, 300));
    return d.object();
}

QJsonObject Run(const QStringList& args)
{
    std::vector<std::string> words;
    for (const QString& a : args)
        words.push_back(a.toStdString());
    const std::vector<std::string_view> views(words.begin(), words.end());
    return Parsed(web::RunJson(views));
}

// The shown text of a key, with its label, unit and heading.
QStringList Field(const QJsonObject& answer, const QString& key)
{
    for (const QJsonValue f : answer["result"].toObject()["fields"].toArray())
        if (f["key"].toString() == key)
            return {f["label"].toString(), f["text"].toString(), f["unit"].toString(), f["heading"].toString()};
    return {};
}

const QStringList kExample{"coil", "--turns", "100", "--former", "30", "--wire", "0.5", "--cmax", "300", "--cmin", "10"};

}  // namespace

class WebApiTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { test::PinLocaleFromEnvironment(); }

    // The example coil as the main window shows it: three decimals, and the analysis's own.
    void exampleFigures_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QStringList>("field");
        const QString uH = QString::fromUtf8("\xC2\xB5H");
        QTest::newRow("Wheeler") << "en" << "inductance_wheeler_uH" << QStringList{"Inductance (Wheeler)", "143.680", uH, "Coil"};
        QTest::newRow("wire resistance") << "en" << "wire_resistance_ohm" << QStringList{"Wire resistance", "0.854", QString::fromUtf8("\xCE\xA9"), "Coil"};
        QTest::newRow("turns as typed") << "en" << "turns" << QStringList{"Turns", "100", "", "Coil"};
        QTest::newRow("spacing's fallback") << "en" << "spacing_mm" << QStringList{"Turn spacing", "0", "mm", "Coil"};
        QTest::newRow("current sheet") << "en" << "inductance_current_sheet_uH"
                                       << QStringList{"Current sheet (Nagaoka)", "144.269", uH, "Inductance"};
        QTest::newRow("Wheeler's error") << "en" << "wheeler_error_percent" << QStringList{"Wheeler's error", "-0.41", "%", "Inductance"};
        QTest::newRow("lowest frequency") << "en" << "lowest_frequency_kHz"
                                          << QStringList{"Frequency", "766.587", "kHz", "Lowest frequency"};
        QTest::newRow("highest frequency") << "en" << "highest_frequency_kHz"
                                           << QStringList{"Frequency", "4198.769", "kHz", "Highest frequency"};
        QTest::newRow("in Italian") << "it" << "inductance_wheeler_uH" << QStringList{"Induttanza (Wheeler)", "143.680", uH, "Bobina"};
        QTest::newRow("a heading in Italian") << "it" << "lowest_q_rlf"
                                              << QStringList{"Q(RLF) dalla resistenza in continua", "810.363", "", "Frequenza minima"};
        QTest::newRow("in German") << "de" << "inductance_wheeler_uH"
                                   << QStringList{QString::fromUtf8("Induktivit\xC3\xA4t (Wheeler)"), "143.680", uH, "Spule"};
        QTest::newRow("in Spanish") << "es" << "lowest_frequency_kHz"
                                    << QStringList{"Frecuencia", "766.587", "kHz", QString::fromUtf8("Frecuencia m\xC3\xADnima")};
    }
    void exampleFigures()
    {
        QFETCH(QString, language);
        QFETCH(QString, key);
        QFETCH(QStringList, field);
        const QJsonObject answer = Run(kExample + QStringList{"--lang", language});
        QCOMPARE(answer["status"].toInt(), 0);
        QCOMPARE(answer["language"].toString(), language);
        QCOMPARE(Field(answer, key), field);
    }

    // coilab-calc's message in the page's words: without its program name, its
    // command and its help pointer, each option by its field's label, a value
    // typed as it was typed; and the options it is about, the first its field.
    void messages_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QStringList>("fields");
        QTest::newRow("not a number") << QStringList{"coil", "--turns", "abc", "--former", "30", "--wire", "1"} << 2
                                      << "Turns: \"abc\" is not a number" << QStringList{"turns"};
        QTest::newRow("a decimal comma") << QStringList{"coil", "--turns", "10", "--former", "30", "--wire", "0,5"} << 2
                                         << "Wire diameter: \"0,5\" is not a number. No comma here: the decimal separator is "
                                            "the full stop (0.8, not 0,8)"
                                         << QStringList{"wire"};
        QTest::newRow("missing") << QStringList{"coil", "--former", "30", "--wire", "1"} << 2 << "Turns is missing"
                                 << QStringList{"turns"};
        QTest::newRow("missing, in Italian") << QStringList{"coil", "--lang", "it", "--turns", "10", "--former", "30"} << 2
                                             << "manca Diametro del filo" << QStringList{"wire"};
        QTest::newRow("not a whole number") << QStringList{"coil", "--turns", "1e12", "--former", "30", "--wire", "1"} << 2
                                            << "Turns: \"1e12\" is not a whole number" << QStringList{"turns"};
        QTest::newRow("not above zero") << QStringList{"capacitance", "--frequency", "0", "--inductance", "1"} << 2
                                        << "Frequency: \"0\" must be above 0" << QStringList{"frequency"};
        QTest::newRow("two options named") << QStringList{"design", "--low", "900", "--high", "500", "--cmax", "365", "--cmin",
                                                          "12", "--formers", "40", "--wires", "1", "--longest", "100"}
                                           << 2 << "Highest frequency: \"500\" must be above Lowest frequency (900)"
                                           << QStringList{"high", "low"};
        QTest::newRow("no job") << QStringList{"design", "--formers", "40", "--wires", "1", "--longest", "100"} << 2
                                << "give a band (Lowest frequency, Highest frequency, C max, C min) or Inductance with "
                                   "Frequency"
                                << QStringList{"low", "high", "cmax", "cmin", "inductance", "frequency"};
        QTest::newRow("a field without a figure") << QStringList{"design", "--low", "530", "--high", "1700", "--cmax", "365",
                                                                 "--cmin", "12", "--wires", "1", "--longest", "100"}
                                                  << 2 << "Former diameters [mm] is missing" << QStringList{"formers"};
        QTest::newRow("in Italian") << QStringList{"coil", "--lang", "it", "--turns", "x", "--former", "30", "--wire", "1"} << 2
                                    << QString::fromUtf8("Spire: \"x\" non \xC3\xA8 un numero") << QStringList{"turns"};
        QTest::newRow("an option typed as a value") << QStringList{"coil", "--turns=--wire", "--former", "30", "--wire", "1"}
                                                    << 2 << "Turns: \"--wire\" is not a number" << QStringList{"turns"};
        const QString long41 = QStringLiteral("0.5mm").repeated(8) + "!";  // 41 characters
        QTest::newRow("a long value quoted short")
            << QStringList{"coil", "--turns", "10", "--former", "30", "--wire", long41} << 2
            << QString::fromUtf8("Wire diameter: \"%1\xE2\x80\xA6\" is not a number").arg(long41.left(40))
            << QStringList{"wire"};
        QTest::newRow("no answer") << QStringList{"turns", "--inductance", "0.0001", "--former", "30", "--wire", "1"} << 1
                                   << "The inductance is below that of one turn: 0 turns." << QStringList{};
    }
    void messages()
    {
        QFETCH(QStringList, args);
        QFETCH(int, status);
        QFETCH(QString, message);
        QFETCH(QStringList, fields);
        const QJsonObject answer = Run(args);
        QCOMPARE(answer["status"].toInt(), status);
        QCOMPARE(answer["messages"].toArray().first().toString(), message);
        QCOMPARE(answer["field"].toString(), fields.value(0));
        QStringList named;
        for (const QJsonValue f : answer["fields"].toArray())
            named << f.toString();
        QCOMPARE(named, fields);
        if (status == 2)
            QVERIFY(answer["result"].isNull());
    }

    // The design's table in words, and each coil's plain values for the coil's fields.
    void design()
    {
        const QJsonObject answer = Run({"design", "--low", "530", "--high", "1700", "--cmax", "365", "--cmin", "12",
                                        "--formers", "40, 50", "--wires", "AWG 24-30", "--longest", "100"});
        QCOMPARE(answer["status"].toInt(), 0);
        const QJsonObject result = answer["result"].toObject();
        const QJsonObject table = result["table"].toObject();
        QCOMPARE(table["headers"].toArray().first().toString(), "#");
        QCOMPARE(table["rows"].toArray().size(), result["coils"].toArray().size());
        QVERIFY(table["rows"].toArray().size() > 0);
        const QJsonObject first = result["coils"].toArray().first().toObject();
        QCOMPARE(table["rows"].toArray().first().toArray().at(3).toString(), first["turns"].toString());
        QCOMPARE(Field(answer, "cmax_pF"), (QStringList{"C max", "365", "pF", ""}));
        QCOMPARE(Field(answer, "coverable"), (QStringList{"The band can be covered", "yes", "", ""}));
    }

    // The design form's "Across the coil, at least": its label and unit in both languages, no
    // fallback (empty: no minimum), and a job with it says the minimum and keeps it on every
    // row. 100 pF at 7300 kHz: L at most 1/((2 pi 7.3 MHz)^2 x 100 pF) = 4.753 uH.
    void designMinimumTank()
    {
        const QJsonObject en = Parsed(web::TextsJson(Language::English));
        const QJsonObject it = Parsed(web::TextsJson(Language::Italian));
        const QJsonObject minimum = en["options"].toObject()["design"].toObject()["min-tank"].toObject();
        QCOMPARE(minimum["label"].toString(), "Across the coil, at least");
        QCOMPARE(minimum["unit"].toString(), "pF");
        QCOMPARE(minimum["fallback"].toString(), QString());
        QCOMPARE(it["options"].toObject()["design"].toObject()["min-tank"].toObject()["label"].toString(),
                 "Ai capi della bobina, almeno");
        const QJsonObject answer = Run({"design", "--low", "7000", "--high", "7300", "--cmax", "50", "--cmin", "5",
                                        "--formers", "20, 25, 32", "--wires", "0.5, 0.8, 1, 1.2", "--longest", "80",
                                        "--min-tank", "100"});
        QCOMPARE(answer["status"].toInt(), 0);
        QCOMPARE(Field(answer, "min_tank_pF"), (QStringList{"Across the coil, at least", "100", "pF", ""}));
        const QJsonArray coils = answer["result"].toObject()["coils"].toArray();
        QVERIFY(!coils.isEmpty());
        for (const auto& coil : coils) {
            QVERIFY(coil.toObject()["inductance_uH"].toString().toDouble() <= 4.753);
            QVERIFY(coil.toObject()["tank_at_top_pF"].toString().toDouble() >= 100);
        }
        const QJsonObject refused = Run({"design", "--low", "7000", "--high", "7300", "--cmax", "50", "--cmin", "5",
                                         "--formers", "20", "--wires", "1", "--longest", "80", "--min-tank", "1e8"});
        QCOMPARE(refused["status"].toInt(), 2);
        QVERIFY2(refused["messages"].toArray().first().toString().contains("must be from 0.01 to 10000000 pF"),
                 qPrintable(refused["messages"].toArray().first().toString()));
    }

    // Each coil carries the bandspread's capacitors its "Use" puts into the coil's fields: for
    // 7000-7300 kHz on a 5-50 pF dial, 50 turns of 1 mm wire on 32 mm with 8.2 pF in series and
    // 1.8 pF across, the values its row shows; none when the band is not spread over the dial.
    // The coil takes them back, and tunes 6705.357 kHz at 50 pF where it tuned 3850.811.
    void designUseCarriesTheBandspread_data()
    {
        QTest::addColumn<QString>("spread");
        QTest::addColumn<QString>("series");
        QTest::addColumn<QString>("parallel");
        QTest::newRow("spread") << "auto" << "8.2" << "1.8";
        QTest::newRow("not spread") << "no" << "" << "";
    }
    void designUseCarriesTheBandspread()
    {
        QFETCH(QString, spread);
        QFETCH(QString, series);
        QFETCH(QString, parallel);
        const QJsonObject answer =
            Run({"design", "--low", "7000", "--high", "7300", "--cmax", "50", "--cmin", "5", "--formers", "20, 25, 32",
                 "--wires", "0.5, 0.8, 1, 1.2", "--longest", "80", "--spread", spread});
        QCOMPARE(answer["status"].toInt(), 0);
        const QJsonObject second = answer["result"].toObject()["coils"].toArray().at(1).toObject();
        QCOMPARE(second["turns"].toString(), QStringLiteral("50"));
        QCOMPARE(second["former_mm"].toString(), QStringLiteral("32"));
        QCOMPARE(second["series_capacitor_pF"].toString(), series);
        QCOMPARE(second["parallel_capacitor_pF"].toString(), parallel);
    }
    void coilTakesTheBandspread()
    {
        QStringList coil{"coil", "--turns", "50", "--former", "32", "--wire", "1", "--spacing", "0.612",
                         "--cmax", "50", "--cmin", "5", "--stray", "10"};
        // by hand (L 27.817 uH, C_s 1.408 pF): 1/(2 pi sqrt(L 61.408 pF)) = 3850.81 kHz, and with
        // 50 x 8.2 / 58.2 + 1.8 = 8.8447 pF for the 50 pF, 1/(2 pi sqrt(L 20.2527 pF)) = 6705.39 kHz
        const double plain = Field(Run(coil), "lowest_tuned_kHz").value(1).toDouble();
        QVERIFY2(std::abs(plain - 3850.81) < 0.1, qPrintable(QString::number(plain)));
        QVERIFY(Field(Run(coil), "series_capacitor_pF").isEmpty());
        const QJsonObject padded = Run(coil << "--series" << "8.2" << "--parallel" << "1.8");
        QCOMPARE(Field(padded, "series_capacitor_pF").mid(0, 3), (QStringList{"Series capacitor", "8.2", "pF"}));
        QCOMPARE(Field(padded, "parallel_capacitor_pF").mid(0, 3), (QStringList{"Parallel capacitor", "1.8", "pF"}));
        const double tuned = Field(padded, "lowest_tuned_kHz").value(1).toDouble();
        QVERIFY2(std::abs(tuned - 6705.39) < 0.1, qPrintable(QString::number(tuned)));
    }

    // A search's progress reaches the page, and a "stop" from it ends the search without an answer.
    void progress()
    {
        const std::vector<std::string_view> job{"design", "--low", "530", "--high", "1700", "--cmax", "365", "--cmin", "12",
                                                "--formers", "40, 50", "--wires", "AWG 24-30", "--longest", "100"};
        QList<double> told;
        Parsed(web::RunJson(job, [&](double share) {
            told << share;
            return true;
        }));
        QCOMPARE(told.size(), 14);  // two formers by seven wires
        QCOMPARE(told.last(), 1.0);
        const QJsonObject stopped = Parsed(web::RunJson(job, [](double) { return false; }));
        QCOMPARE(stopped["status"].toInt(), 1);
        QCOMPARE(stopped["messages"].toArray().first().toString(), "the search was not run");
    }

    // The page's words and every option's label, unit and help, from coilab-calc's tables.
    void texts()
    {
        const QJsonObject en = Parsed(web::TextsJson(Language::English));
        const QJsonObject it = Parsed(web::TextsJson(Language::Italian));
        const QJsonObject turns = en["options"].toObject()["coil"].toObject()["turns"].toObject();
        QCOMPARE(turns["label"].toString(), "Turns");
        const QJsonObject former = it["options"].toObject()["coil"].toObject()["former"].toObject();
        QCOMPARE(former["label"].toString(), "Diametro del supporto");
        QCOMPARE(former["unit"].toString(), "mm");
        const QJsonObject stray = en["options"].toObject()["design"].toObject()["stray"].toObject();
        QCOMPARE(stray["fallback"].toString(), "10");
        // a help's %1 is the value taken when the field is empty
        QCOMPARE(stray["help"].toString(), "stray capacitance across the capacitor [pF], 10 unless given");
        QCOMPARE(it["options"].toObject()["design"].toObject()["stray"].toObject()["help"].toString(),
                 QString::fromUtf8("capacit\xC3\xA0 parassita in parallelo al condensatore [pF], di norma 10"));
        QCOMPARE(en["options"].toObject()["design"].toObject()["enamel"].toObject()["label"].toString(), "Enamel");
        QCOMPARE(it["page"].toObject()["cancel"].toString(), "Annulla");
        // the line under the graph: its Q is the Q from DC resistance
        QCOMPARE(en["page"].toObject()["graph_q"].toString(),
                 QString::fromUtf8("Q: the Q from DC resistance, Q(RLF) = 2π·f·L/R, without the skin effect and the "
                                   "turns' proximity"));
        QCOMPARE(it["page"].toObject()["graph_q"].toString(),
                 QString::fromUtf8("Q: il Q dalla resistenza in continua, Q(RLF) = 2π·f·L/R, senza l'effetto pelle e la "
                                   "prossimità delle spire"));
        QCOMPARE(en["views"].toArray().size(), 3);
        // every word of the page in both languages
        for (const QString& key : en["page"].toObject().keys()) {
            QVERIFY2(!en["page"].toObject()[key].toString().isEmpty(), qPrintable(key));
            QVERIFY2(!it["page"].toObject()[key].toString().isEmpty(), qPrintable(key));
        }
    }

    // The graph only for a coil tuned at both ends; the readout nowhere in the left and bottom margins.
    void graph()
    {
        std::vector<std::string> words;
        for (const QString& a : kExample)
            words.push_back(a.toStdString());
        const std::vector<std::string_view> tuned(words.begin(), words.end());
        const QJsonObject drawn = Parsed(web::GraphJson(tuned, 2, 600, 400, Language::English));
        QCOMPARE(drawn["drawn"].toBool(), true);
        QVERIFY(drawn["svg"].toString().contains("<polyline"));
        QVERIFY(drawn["svg"].toString().contains("100 turns"));
        // kilohertz as SI writes it, on the axis and in the readout
        QVERIFY(drawn["svg"].toString().contains(" F [kHz]</text>"));
        QVERIFY(!drawn["svg"].toString().contains("KHz"));
        QVERIFY(drawn["svg"].toString().contains("Q: the Q from DC resistance"));
        const std::vector<std::string_view> untuned(tuned.begin(), tuned.begin() + 7);
        QCOMPARE(Parsed(web::GraphJson(untuned, 2, 600, 400, Language::English))["drawn"].toBool(), false);
        QCOMPARE(Parsed(web::GraphJson({}, 2, 600, 400, Language::English))["svg"].toString(), QString());
        // margins of 600/12 = 50 and 400/12 = 33 pixels
        QCOMPARE(Parsed(web::TipJson(tuned, 2, 600, 400, 49, 200))["tip"].toString(), QString());
        QCOMPARE(Parsed(web::TipJson(tuned, 2, 600, 400, 300, 368))["tip"].toString(), QString());
        // at the plot's bottom-left corner: C min and the lowest frequency
        QCOMPARE(Parsed(web::TipJson(tuned, 2, 600, 400, 50, 367))["tip"].toString().section('\n', 0, 0),
                 "C  = 10.000 [pF]");
        QCOMPARE(Parsed(web::TipJson(tuned, 2, 600, 400, 50, 367))["tip"].toString().section('\n', 1, 1),
                 "F  = 766.587 [kHz]");
    }
};

QTEST_GUILESS_MAIN(WebApiTest)
#include "tst_web_api.moc"
