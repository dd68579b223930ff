// report FILE: a saved report's coil and capacitor, with every figure coil gives.
#include "coil_command.h"
#include "coil_options.h"
#include "collecting_platform.h"
#include "commands.h"
#include "errors.h"
#include "form_io.h"
#include "form/memory_form.h"
#include "report/report_reader.h"

namespace coilab::cli {

namespace {

constexpr OptionSpec kReportOptions[] = {kStrayOption, kPermittivityOption};

Result RunReport(const Inputs& in, Language language)
{
    MemoryForm form;
    CollectingPlatform platform;
    const report::ReadOutcome outcome = report::ReadReportFile(form, platform, *in.file, {}, language);
    if (outcome != report::ReadOutcome::Loaded)
        throw NoAnswer{platform.messages};
    CoilJob job;
    job.turns = form.ReadInteger(FieldId::Turns);
    job.wire = form.ReadNumber(FieldId::WireDiameter);
    job.former = form.ReadNumber(FieldId::CoilDiameter);
    job.spacing = form.ReadNumber(FieldId::TurnSpacing);
    job.capacitanceMax = FieldNumber(form, FieldId::CapacitanceMax);
    job.capacitanceMin = FieldNumber(form, FieldId::CapacitanceMin);
    job.stray = in.Number("stray");
    job.permittivity = in.Number("permittivity");
    job.showCircuit = true;
    return DescribeCoil(job, language);
}

}  // namespace

const CommandSpec kReportCommand{
    "report",
    Text::cli_report_summary,
    Text::cli_report_description,
    kReportOptions,
    "FILE",
    nullptr,
    nullptr,
    RunReport,
};

}  // namespace coilab::cli
