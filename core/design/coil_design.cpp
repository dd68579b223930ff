#include "coil_design.h"

#include "design_checks.h"

#include "constants.h"
#include "finite_value.h"
#include "numbers/number_text.h"
#include "physics/self_resonance.h"
#include "physics/solenoid.h"
#include "physics/wire_loss.h"

#include <algorithm>
#include <cmath>

namespace coilab {

using namespace constants;

namespace {

// The most turns a search tries.
constexpr int kMostTurns = 100000;


// One geometry (former, wire, pitch): the coil at any number of turns.
class Geometry {
public:
    Geometry(double former, double wire, double spacing) : former_(former), wire_(wire), spacing_(spacing) {}

    Winding At(int turns) const { return Winding{turns, former_, wire_, spacing_}; }
    double Inductance(int turns) const { return RoundWireInductance(At(turns)).value_or(0); }
    double SelfCapacitance(int turns) const { return SelfCapacitanceKnight(At(turns)).value_or(0); }
    // The resonance with a capacitance across it, besides its own and the stray, in kHz.
    double Resonance(int turns, double capacitance) const
    {
        return ResonantFrequencyHz(Inductance(turns), capacitance + SelfCapacitance(turns)).value_or(0) / kKilo;
    }
    // The most turns the room allows: the winding length, and the wire's when it matters.
    int MostTurns(double longestWinding, std::optional<double> longestWire) const
    {
        double most = std::floor((longestWinding + spacing_) / (spacing_ + wire_) + 1e-9);
        if (longestWire)
            most = std::min(most, std::floor(*longestWire * 1000 / (kPi * (former_ + wire_)) + 1e-9));
        return static_cast<int>(std::clamp(most, 0.0, double(kMostTurns)));
    }

private:
    double former_;
    double wire_;
    double spacing_;
};

// The smallest n in [lo, hi] where `holds` does (it holds from some n on), or nothing.
template <typename Predicate>
std::optional<int> FirstHolding(int lo, int hi, Predicate holds)
{
    if (lo > hi || !holds(hi))
        return std::nullopt;
    while (lo < hi) {
        const int mid = lo + (hi - lo) / 2;
        if (holds(mid))
            hi = mid;
        else
            lo = mid + 1;
    }
    return lo;
}

struct Choice {
    int turns = 0;
    bool meetsJob = false;
    std::optional<double> turnsNeeded;
};

// Band: the turns whose band covers the job's with the most room at both
// ends; else the turns that need a fraction more, or that get closest (the
// lowest frequency reached, the top as high as it goes).
std::optional<Choice> ChooseForBand(const Geometry& g, const DesignJob& job, int most)
{
    const double cMax = job.capacitanceMax + job.stray;
    const double cMin = job.capacitanceMin + job.stray;
    const auto low = [&](int n) { return g.Resonance(n, cMax); };
    const auto high = [&](int n) { return g.Resonance(n, cMin); };
    // more turns, lower frequencies: from n1 on the bottom is reached; up to n2 the top is
    const std::optional<int> n1 = FirstHolding(1, most, [&](int n) { return low(n) <= job.lowestKhz; });
    const std::optional<int> pastTop = FirstHolding(1, most, [&](int n) { return high(n) < job.highestKhz; });
    const int n2 = pastTop ? *pastTop - 1 : most;
    if (n1 && *n1 <= n2) {
        // the room at the bottom grows with n, at the top it shrinks: the best lies where they cross
        const auto room = [&](int n) { return std::min(job.lowestKhz / low(n), high(n) / job.highestKhz); };
        const std::optional<int> cross =
            FirstHolding(*n1, n2, [&](int n) { return job.lowestKhz / low(n) >= high(n) / job.highestKhz; });
        int best = cross.value_or(n2);
        if (best > *n1 && room(best - 1) > room(best))
            --best;
        return Choice{best, true, std::nullopt};
    }
    if (!n1)
        return std::nullopt;  // the room is too short to reach the bottom at all
    // A fraction of a turn between n2 and n1 covers the band when the capacitor, with this
    // coil's own capacitance, covers its ratio.
    const double own = g.SelfCapacitance(*n1);
    const std::optional<double> ratio = CoverageRatio(job.capacitanceMax, job.capacitanceMin, job.stray + own);
    Choice c{*n1, false, std::nullopt};
    if (ratio && *ratio >= job.highestKhz / job.lowestKhz && n2 >= 1) {
        // where the coil's inductance reaches the middle of its window, between the two whole counts
        const double lowL = InductanceForResonance(job.lowestKhz * kKilo, cMax + own).value_or(0);
        const double highL = InductanceForResonance(job.highestKhz * kKilo, cMin + own).value_or(0);
        const double wanted = std::sqrt(lowL * highL);
        const double a = g.Inductance(n2);
        const double b = g.Inductance(*n1);
        if (b > a)
            c.turnsNeeded = n2 + (*n1 - n2) * std::clamp((wanted - a) / (b - a), 0.0, 1.0);
    }
    return c;
}

// Inductance: the whole turns nearest the inductance.
std::optional<Choice> ChooseForInductance(const Geometry& g, const DesignJob& job, int most)
{
    const std::optional<int> above = FirstHolding(1, most, [&](int n) { return g.Inductance(n) >= job.inductance; });
    if (!above)
        return std::nullopt;
    int n = *above;
    const double la = g.Inductance(n);
    if (n > 1 && std::abs(std::log(g.Inductance(n - 1) / job.inductance)) < std::abs(std::log(la / job.inductance)))
        --n;
    Choice c{n, std::abs(g.Inductance(n) / job.inductance - 1) <= kInductanceTolerance, std::nullopt};
    if (!c.meetsJob && *above > 1) {
        const double lb = g.Inductance(*above - 1);
        c.turnsNeeded = (*above - 1) + (job.inductance - lb) / (la - lb);
    }
    return c;
}

double RealisticQ(const Winding& w, double inductance, double khz, bool& thin)
{
    const double hz = khz * kKilo;
    thin = thin || !SkinEffectDeveloped(w.wireDiameter, hz);
    const std::optional<double> r = AcResistance(w, hz);
    return r ? Quality(hz, inductance, *r).value_or(0) : 0;
}

// Everything the table shows of one coil, or nothing when its Q would mean
// nothing (the job too near its self-resonance).
std::optional<CoilCandidate> Describe(double former, const WireSize& wire, double overall, double spacing,
                                      bool closeWound, const Choice& choice, const DesignJob& job, double centreKhz)
{
    const Geometry g(former, wire.diameter, spacing);
    const Winding w = g.At(choice.turns);
    const bool band = job.kind == DesignJob::Kind::Band;
    CoilCandidate c;
    c.former = former;
    c.wire = wire;
    c.overallDiameter = overall;
    c.spacing = spacing;
    c.closeWound = closeWound;
    c.turns = choice.turns;
    c.meetsJob = choice.meetsJob;
    c.turnsNeeded = choice.turnsNeeded;
    c.length = w.Length();
    c.lengthOverDiameter = w.Length() / (2 * w.MeanRadius());
    c.inductance = g.Inductance(choice.turns);
    c.selfCapacitance = g.SelfCapacitance(choice.turns);
    c.wireLength = ComputeCoilFigures(w.turns, w.wireDiameter, w.coilDiameter, w.spacing).wireLength;
    const std::optional<double> srf = SelfResonantFrequency(w);
    if (!srf || !(c.inductance > 0))
        return std::nullopt;
    c.selfResonanceKhz = *srf / kKilo;
    double top = job.frequencyKhz;
    if (band) {
        c.tunedLowestKhz = g.Resonance(choice.turns, job.capacitanceMax + job.stray);
        c.tunedHighestKhz = g.Resonance(choice.turns, job.capacitanceMin + job.stray);
        top = std::max(job.highestKhz, *c.tunedHighestKhz);
    }
    if (top > kMeaningfulShare * c.selfResonanceKhz)
        return std::nullopt;
    c.resonanceMargin = c.selfResonanceKhz / (band ? job.highestKhz : job.frequencyKhz);
    c.qCentre = RealisticQ(w, c.inductance, centreKhz, c.skinUndeveloped);
    if (band) {
        c.qLowest = RealisticQ(w, c.inductance, job.lowestKhz, c.skinUndeveloped);
        c.qHighest = RealisticQ(w, c.inductance, job.highestKhz, c.skinUndeveloped);
    }
    // Medhurst (1947): no single-layer coil of diameter D exceeds about 50 D[cm] sqrt(f[MHz])
    c.ceilingQ = 50 * (2 * w.MeanRadius() / 10) * std::sqrt(centreKhz / 1000);
    return c;
}

}  // namespace

std::vector<double> PitchesFor(double bareDiameter, double overallDiameter)
{
    std::vector<double> pitches{overallDiameter};
    for (double share : {0.8, 0.7, 0.6, 0.5}) {
        const double p = bareDiameter / share;
        if (p > pitches.back() * 1.02)  // a wider pitch than the last, and by more than a trace
            pitches.push_back(p);
    }
    return pitches;
}

DesignOutcome DesignCoils(const DesignJob& job, const DesignStock& stock, const DesignProgress& progress)
{
    DesignOutcome out;
    if (!JobProblems(job).empty())
        return out;
    if (!StockProblems(stock).empty()) {
        out.status = DesignOutcome::Status::NoStock;
        return out;
    }
    const bool band = job.kind == DesignJob::Kind::Band;
    if (band) {
        out.neededRatio = job.highestKhz / job.lowestKhz;
        out.capacitorRatio = CoverageRatio(job.capacitanceMax, job.capacitanceMin, job.stray).value_or(0);
        out.largestParallel = LargestParallelCapacitance(job.capacitanceMax, job.capacitanceMin, out.neededRatio).value_or(0);
        out.coverable = out.capacitorRatio >= out.neededRatio;
        out.topReachedKhz = job.lowestKhz * out.capacitorRatio;
        out.window = InductanceWindowFor(job.lowestKhz * kKilo, job.highestKhz * kKilo, job.capacitanceMax,
                                         job.capacitanceMin, job.stray);
        out.centreKhz = std::sqrt(job.lowestKhz * job.highestKhz);
    } else {
        out.centreKhz = job.frequencyKhz;
    }

    const std::size_t pairs = stock.formers.size() * stock.wires.size();
    std::size_t done = 0;
    for (double former : stock.formers) {
        for (const WireSize& given : stock.wires) {
            WireSize wire = given;
            wire.diameter = RoundedAsField(given.diameter);  // as the main window will read it
            const double overall = OverallDiameter(given, stock.enamel);
            const std::vector<double> pitches = PitchesFor(wire.diameter, overall);
            for (std::size_t i = 0; i < pitches.size(); ++i) {
                const double pitch = pitches[i];
                const double spacing = RoundedAsField(std::max(0.0, pitch - wire.diameter));
                const Geometry g(former, wire.diameter, spacing);
                const int most = g.MostTurns(stock.longestWinding, stock.longestWire);
                const std::optional<Choice> choice =
                    band ? ChooseForBand(g, job, most) : ChooseForInductance(g, job, most);
                if (!choice || choice->turns < 1)
                    continue;
                if (const std::optional<CoilCandidate> c =
                        Describe(former, wire, overall, spacing, i == 0, *choice, job, out.centreKhz))
                    out.candidates.push_back(*c);
            }
            ++done;
            if (progress && !progress(double(done) / double(pairs))) {
                out.status = DesignOutcome::Status::Stopped;
                out.candidates.clear();
                return out;
            }
        }
    }

    std::vector<CoilCandidate>& c = out.candidates;
    if (band && !c.empty()) {
        // the coils' own capacitance narrows the window: the middle one of all those found
        std::vector<double> own;
        own.reserve(c.size());
        for (const CoilCandidate& x : c)
            own.push_back(x.selfCapacitance);
        std::nth_element(own.begin(), own.begin() + long(own.size() / 2), own.end());
        out.typicalSelfCapacitance = own[own.size() / 2];
        out.coilWindow = InductanceWindowFor(job.lowestKhz * kKilo, job.highestKhz * kKilo, job.capacitanceMax,
                                             job.capacitanceMin, job.stray + out.typicalSelfCapacitance);
    }
    // A band the capacitor covers lists the coils that cover it, and those a fraction of a
    // turn would; when none does (their own capacitance spoils it), or the capacitor
    // cannot cover the band at all, the coils that get closest.
    const bool anyMeets = std::any_of(c.begin(), c.end(), [](const CoilCandidate& x) { return x.meetsJob || x.turnsNeeded; });
    out.coilsFallShort = band && out.coverable && !c.empty() && !anyMeets;
    const bool closest = band && (!out.coverable || out.coilsFallShort);
    if (band && !closest)
        c.erase(std::remove_if(c.begin(), c.end(), [](const CoilCandidate& x) { return !x.meetsJob && !x.turnsNeeded; }),
                c.end());
    if (closest)
        std::stable_sort(c.begin(), c.end(), [](const CoilCandidate& a, const CoilCandidate& b) {
            if (*a.tunedHighestKhz != *b.tunedHighestKhz)
                return *a.tunedHighestKhz > *b.tunedHighestKhz;
            return a.qCentre > b.qCentre;
        });
    else
        std::stable_sort(c.begin(), c.end(), [](const CoilCandidate& a, const CoilCandidate& b) {
            if (a.meetsJob != b.meetsJob)
                return a.meetsJob;
            return a.qCentre > b.qCentre;
        });
    out.status = DesignOutcome::Status::Ready;
    return out;
}

}  // namespace coilab
