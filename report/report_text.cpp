#include "report_text.h"

#include "app_texts.h"
#include "cp1252.h"
#include "text/texts.h"

#include <array>

namespace coilab::report {

namespace {

// Italian labels are 26 single-byte characters in Windows-1252, the colon
// 25th; those of every other language 27, the colon 26th, as English's:
// Opening a report reads the value after the colon at either place.
struct ReportRow {
    FieldId field;
    LocalText label;
};

// The capacitance labels start a new block with an empty line.
const std::array<ReportRow, 16> kReportRows{{
    {FieldId::Turns, {Text::report_turns}},
    {FieldId::WireDiameter, {Text::report_wire_diameter}},
    {FieldId::CoilDiameter, {Text::report_coil_diameter}},
    {FieldId::TurnSpacing, {Text::report_turn_spacing}},
    {FieldId::WireSection, {Text::report_wire_section}},
    {FieldId::WireLength, {Text::report_wire_length}},
    {FieldId::CoilLength, {Text::report_coil_length}},
    {FieldId::Inductance, {Text::report_inductance}},
    {FieldId::CapacitanceMax, {Text::report_capacitance_max}},
    {FieldId::FrequencyMin, {Text::report_frequency_min}},
    {FieldId::WavelengthMin, {Text::report_wavelength_min}},
    {FieldId::QrlfMin, {Text::report_q_min}},
    {FieldId::CapacitanceMin, {Text::report_capacitance_min}},
    {FieldId::FrequencyMax, {Text::report_frequency_max}},
    {FieldId::WavelengthMax, {Text::report_wavelength_max}},
    {FieldId::QrlfMax, {Text::report_q_max}},
}};

}  // namespace

std::string MakeReportLine(const Form& form, Language language, const LocalText& label, FieldId field)
{
    std::string line = label.pick(language);
    line += form.GetText(field);
    line += '\n';
    return line;
}

std::string MakeReport(const Form& form, Language language, const std::string& reportFileName)
{
    std::string report = std::string(kAppTitle) + " - " + reportFileName + "\n\n";
    for (const ReportRow& row : kReportRows)
        report += MakeReportLine(form, language, row.label, row.field);
    return report;
}

std::vector<FieldId> ReportFields()
{
    std::vector<FieldId> fields;
    for (const ReportRow& row : kReportRows)
        fields.push_back(row.field);
    return fields;
}

std::string ReportFileBytes(const std::string& report)
{
    const std::string bytes = Utf8ToCp1252(report);
    std::string disk;
    disk.reserve(bytes.size() + 24);
    for (char c : bytes) {
        if (c == '\n')
            disk += '\r';
        disk += c;
    }
    return disk;
}

}  // namespace coilab::report
