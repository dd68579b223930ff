// The capacitance of touching enamelled turns and of a winding of layers.
#include "winding_capacitance.h"

#include "constants.h"
#include "finite_value.h"

#include <cmath>

namespace coilab {

using namespace constants;

// Massarini, A. and Kazimierczuk, M. K. (1997), "Self-capacitance of
// inductors", IEEE Trans. Power Electronics 12(4), 671-676, sec. II: the
// elementary capacitances of the cell between two touching coated turns,
// through the coating alone near the line of centres (out to theta*) and
// through the coating and the air beyond it, out to pi/6, where the cell ends:
//   C = eps0 l_t [ eps_r theta* / ln(r_o/r_c) + cot(theta*/2) - cot(pi/12) ],
//   theta* = arccos(1 - ln(r_o/r_c) / eps_r).
// A coating so thick that theta* reaches pi/6 leaves the coating's term alone.
std::optional<double> TouchingTurnsCapacitance(double wireRadius, double overallRadius, double enamelPermittivity,
                                               double length)
{
    if (!(wireRadius > 0) || !(overallRadius > wireRadius) || !(enamelPermittivity >= 1) ||
        !std::isfinite(overallRadius) || !std::isfinite(enamelPermittivity) || !PositiveFinite(length))
        return std::nullopt;
    const double coating = std::log(overallRadius / wireRadius);
    const double cellEdge = kPi / 6;
    const double cosine = 1 - coating / enamelPermittivity;
    const double theta = cosine > std::cos(cellEdge) ? std::acos(cosine) : cellEdge;
    double sum = enamelPermittivity * theta / coating;
    if (theta < cellEdge)
        sum += 1 / std::tan(theta / 2) - 1 / std::tan(kPi / 12);
    const double farads = kEpsilon0 * (length / 1000) * sum;
    const std::optional<double> c = FiniteValue(farads * kPico);
    if (!c || !(*c > 0))
        return std::nullopt;
    return c;
}

// The energy between two neighbouring layers of a winding wound to and fro:
// each layer carries V/m, and the voltage between the two layers rises
// linearly from 0 at the end where the wire turns over to 2V/m at the other,
// so the pair stores (1/2) C_ll (1/3) (2V/m)^2. Summed over the m - 1 pairs
// and set equal to (1/2) C_eq V^2:
//   C_eq = 4 / (3 m^2) sum C_ll
// (the energy method of Massarini and Kazimierczuk 1997 for coils of several
// layers, and of Dalessandro, L., da Silveira Cavalcante, F. and Kolar, J. W.
// (2007), "Self-capacitance of high-voltage transformers", IEEE Trans. Power
// Electronics 22(5), 2081-2092, for the standard winding).
double LayeredWindingCapacitance(std::span<const double> betweenLayers)
{
    const double layers = static_cast<double>(betweenLayers.size()) + 1;
    double sum = 0;
    for (const double c : betweenLayers)
        sum += c;
    return 4 * sum / (3 * layers * layers);
}

}  // namespace coilab
