#pragma once
// Report files for tests: the fixtures in tests/data, a scratch folder, and a
// Form filled with the example coil and its results.

#include "form/memory_form.h"
#include "language.h"
#include "report/report_commands.h"
#include "scripted_platform.h"
#include "form_text.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest/QtTest>

namespace coilab::test {

inline const QString kExampleResults =
    "Turns=100; WireDiameter=0.5; CoilDiameter=30; TurnSpacing=0; WireSection=0.196; WireLength=9.582; "
    "CoilLength=50.000; Inductance=143.680; CapacitanceMax=300; FrequencyMin=766.587; WavelengthMin=391.074; "
    "QrlfMin=810.363; CapacitanceMin=10; FrequencyMax=4198.769; WavelengthMax=71.400; QrlfMax=4438.542; "
    "WireResistance=0.854; LengthRatio=1.667; QrlcMin=810.363; QrlcMax=4438.542";

// A file of tests/data; ctest tells the folder in COILAB_TEST_DATA.
inline QByteArray Fixture(const QString& name)
{
    const QString folder = qEnvironmentVariable("COILAB_TEST_DATA");
    if (folder.isEmpty())
        qFatal("COILAB_TEST_DATA does not name the fixtures' folder (run the test through ctest)");
    QFile f(folder + '/' + name);
    if (!f.open(QIODevice::ReadOnly))
        qFatal("missing fixture %s", qPrintable(name));
    return f.readAll();
}

inline QByteArray ReadBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline bool WriteBytes(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// The pieces a command needs, over a MemoryForm and a scripted desktop.
struct ReportBench {
    MemoryForm form;
    ScriptedPlatform platform;
    std::string reportFileName;
    QString title = "(start)";
    int refreshes = 0;
    Language language = Language::Italian;

    report::ReportContext Context()
    {
        return {form, platform, language, reportFileName,
                [this](const std::string& t) { title = QString::fromStdString(t); }, [this] { ++refreshes; }, "coilab"};
    }
    QString LastMessage() const
    {
        return platform.messages.empty() ? QString() : QString::fromStdString(platform.messages.back().text);
    }
};

}  // namespace coilab::test
