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
     {"capacit\xC3\xA0 massima del condensatore variabile [pF]: la frequenza minima",
      "the tuning capacitor's highest capacitance [pF]: the lowest frequency"},
     nullptr, std::nullopt, &kCapacitanceRange},
    {"cmin", "PF", OptionKind::Decimal, Domain::AboveZero, false, nullptr, "cmin_pF",
     {"capacit\xC3\xA0 minima del condensatore variabile [pF]: la frequenza massima",
      "the tuning capacitor's lowest capacitance [pF]: the highest frequency"},
     nullptr, std::nullopt, &kCapacitanceRange},
    kStrayOption,
    kPermittivityOption,
    {"frequency", "KHZ", OptionKind::Decimal, Domain::AboveZero, false, nullptr, "working_frequency_kHz",
     {"frequenza di lavoro [kHz]: induttanza, resistenza, reattanza e Q ai morsetti",
      "the working frequency [kHz]: inductance, resistance, reactance and Q at the terminals"},
     nullptr, std::nullopt, &kFrequencyRange},
    {"series", "PF", OptionKind::Decimal, Domain::AboveZero, false, nullptr, "series_capacitor_pF",
     {"condensatore fisso in serie al variabile [pF] (allargamento di banda); di norma nessuno",
      "a fixed capacitor in series with the tuning capacitor [pF] (bandspread); none unless given"},
     nullptr, std::nullopt, &kCapacitanceRange},
    {"parallel", "PF", OptionKind::Decimal, Domain::AtLeastZero, false, nullptr, "parallel_capacitor_pF",
     {"condensatore fisso in parallelo al variabile e a quello in serie [pF]; di norma nessuno",
      "a fixed capacitor across the tuning capacitor and the one in series [pF]; none unless given"},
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
    {"tutti i valori di una bobina, e del circuito accordato con --cmax e --cmin",
     "every figure of a coil, and of its tuned circuit with --cmax and --cmin"},
    {"Tutti i valori della finestra principale e della finestra di analisi per una bobina: induttanza di "
     "Wheeler, filo e avvolgimento; induttanza esatta, capacit\xC3\xA0 propria e autorisonanza; con --cmax e "
     "--cmin le due estremit\xC3\xA0 della gamma di accordo.",
     "Every figure the main window and the analysis window give for a coil: Wheeler's inductance, the wire and "
     "the winding; the exact inductance, the self-capacitance and the self-resonance; with --cmax and --cmin both "
     "ends of the tuning range."},
    kCoilOptions,
    nullptr,
    nullptr,
    nullptr,
    RunCoil,
};

}  // namespace coilab::cli
