// coil: every figure of the main window and the analysis window for one coil.
#include "coil_command.h"
#include "coil_options.h"

#include "commands.h"
#include "engine/coil_request.h"
#include "present/job_records.h"

namespace coilab::cli {

namespace {

constexpr OptionSpec kCoilOptions[] = {
    kTurnsOption,
    kFormerOption,
    kWireOption,
    kSpacingOption,
    {"cmax", "PF", OptionKind::Decimal, Domain::AboveZero, false, nullptr, "cmax_pF",
     Text::cli_coil_cmax,
     nullptr, std::nullopt, &kCapacitanceRange},
    {"cmin", "PF", OptionKind::Decimal, Domain::AboveZero, false, nullptr, "cmin_pF",
     Text::cli_coil_cmin,
     nullptr, std::nullopt, &kCapacitanceRange},
    kStrayOption,
    kPermittivityOption,
    {"frequency", "KHZ", OptionKind::Decimal, Domain::AboveZero, false, nullptr, "working_frequency_kHz",
     Text::cli_coil_frequency,
     nullptr, std::nullopt, &kFrequencyRange},
    {"series", "PF", OptionKind::Decimal, Domain::AboveZero, false, nullptr, "series_capacitor_pF",
     Text::cli_coil_series,
     nullptr, std::nullopt, &kCapacitanceRange},
    {"parallel", "PF", OptionKind::Decimal, Domain::AtLeastZero, false, nullptr, "parallel_capacitor_pF",
     Text::cli_coil_parallel,
     nullptr, std::nullopt, &kStrayRange},
};

Result RunCoil(const Inputs& in, Language language) { return DescribeCoil(CoilJobOf(in), language); }

}  // namespace

CoilJob CoilJobOf(const Inputs& in)
{
    CoilJob job;
    job.turns = static_cast<std::int32_t>(in.Number("turns"));
    job.former = in.Number("former");
    job.wire = in.Number("wire");
    job.spacing = in.Number("spacing");
    job.capacitanceMax = in.Optional("cmax");
    job.capacitanceMin = in.Optional("cmin");
    job.stray = in.Number("stray");
    job.permittivity = in.Number("permittivity");
    job.workingFrequency = in.Optional("frequency");
    job.series = in.Optional("series");
    job.parallel = in.Optional("parallel");
    job.showCircuit = job.capacitanceMax || job.capacitanceMin || in.Given("stray") || in.Given("permittivity") ||
                      job.series || job.parallel;
    return job;
}

engine::CoilResult CoilOf(const CoilJob& job)
{
    AnalysisSettings circuit;
    circuit.formerPermittivity = job.permittivity;
    circuit.strayCapacitance = job.stray;
    circuit.workingFrequencyKhz = job.workingFrequency;
    circuit.seriesCapacitance = job.series;
    circuit.parallelCapacitance = job.parallel;
    return engine::CoilResultOf(Coil{job.turns, job.former, job.wire, job.spacing, job.capacitanceMax, job.capacitanceMin},
                                circuit);
}

MemoryForm CoilForm(const CoilJob& job) { return CoilOf(job).form; }

Result DescribeCoil(const CoilJob& job, Language language)
{
    engine::CoilResult coil = CoilOf(job);
    // the circuit's inputs print when any was given: the stray and the permittivity count as given here
    coil.strayGiven = job.showCircuit;
    return present::CoilRecord(coil, language);
}

const CommandSpec kCoilCommand{
    "coil",
    Text::cli_coil_summary,
    Text::cli_coil_description,
    kCoilOptions,
    nullptr,
    nullptr,
    nullptr,
    RunCoil,
};

}  // namespace coilab::cli
