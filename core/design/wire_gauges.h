#pragma once
// The wire sizes builders buy, and the room their enamel takes: AWG by its
// defining formula, SWG by its table, the metric R20 series, and the overall
// diameter of enamelled wire (which sets the closest pitch a coil can have).

#include <optional>
#include <string>
#include <vector>

namespace coilab {

enum class WireGauge { Metric, Awg, Swg };
enum class Enamel { Bare, Grade1, Grade2 };

// A wire as the user named it: its gauge and size (the gauge number, the
// "n/0" sizes as 1 - n, so 4/0 is -3; 0 for metric wire), with its bare
// diameter in mm.
struct WireSize {
    WireGauge gauge = WireGauge::Metric;
    int number = 0;           // AWG or SWG; 0 for metric wire
    double diameter = 0;      // bare, mm
    std::string Label() const;  // "AWG 26 (0.405 mm)", "SWG 24 (0.559 mm)", "0.5 mm"
};

// ASTM B258: d = 0.127 mm 92^((36 - n)/39), n from -3 (4/0) to 56; nothing outside.
std::optional<double> AwgDiameter(int number);
// Imperial Standard Wire Gauge (BS 3737): 7/0 (number -6) to 50; nothing outside.
std::optional<double> SwgDiameter(int number);
// The IEC R20 series of enamelled wire's bare diameters from 0.100 to 2.000 mm.
const std::vector<double>& MetricSeries();

// The largest overall diameter of the wire with its enamel, in mm, the same
// rule for every size: the grade's maximum from manufacturers' data (IEC 60317
// grades for the metric sizes listed, SWG 20 to 30 grades 1 and 2), otherwise
// the IEC maximum allowance interpolated on the bare diameter (AWG included).
// Bare wire is its own diameter.
double OverallDiameter(const WireSize& wire, Enamel enamel);

}  // namespace coilab
