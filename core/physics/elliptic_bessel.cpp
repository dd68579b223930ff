#include "elliptic_bessel.h"

#include "constants.h"

#include <boost/math/policies/policy.hpp>
#include <boost/math/special_functions/bessel.hpp>

#include <cmath>
#include <limits>

namespace coilab {

// The process of the arithmetic-geometric mean, Abramowitz, M. and Stegun,
// I. A. (1964), "Handbook of Mathematical Functions", 17.6: from a0 = 1,
// b0 = k', c0 = k,
//   a(n) = (a(n-1) + b(n-1)) / 2,  b(n) = sqrt(a(n-1) b(n-1)),  c(n) = (a(n-1) - b(n-1)) / 2,
// until c(N) vanishes; then (17.6.3, 17.6.4)
//   K = pi / (2 a(N)),  E / K = 1 - S,  S = (c0^2 + 2 c1^2 + 4 c2^2 + ... + 2^N cN^2) / 2.
// No step subtracts what has been rounded: c(n) = c(n-1)^2 / (4 a(n)) (the
// same c, since a(n-1) - b(n-1) = (sqrt a(n-2) - sqrt b(n-2))^2 / 2), K - E = K S, and
// E / K = (1 + k'^2) / 2 - (c1^2 + 2 c2^2 + ...), so that a long coil (k small)
// keeps the digits of K - E and a short one (k' small) those of E. The
// process converges quadratically: five steps for k = 0.99, to the last bit.
CompleteElliptic CompleteEllipticIntegrals(double modulus, double complementaryModulus)
{
    const double k = modulus;
    const double kp = complementaryModulus;
    if (kp == 0)
        return {std::numeric_limits<double>::infinity(), 1.0, std::numeric_limits<double>::infinity()};
    double a = 1;
    double b = kp;
    double c = k;
    double tail = 0;    // c1^2 + 2 c2^2 + 4 c3^2 + ...
    double weight = 1;  // 2^(n-1) for c(n)
    for (int n = 1; n < 64; ++n) {
        const double next = (a + b) / 2;
        // c1 = (1 - k') / 2 from the smaller of k and k', the one given more closely
        c = n == 1 && kp < k ? (a - b) / 2 : c * c / (4 * next);
        b = std::sqrt(a * b);
        a = next;
        tail += weight * c * c;
        weight *= 2;
        if (!(c > a * std::numeric_limits<double>::epsilon()))
            break;
    }
    const double first = constants::kPi / (2 * a);
    return {first, first * ((1 + kp * kp) / 2 - tail), first * (k * k / 2 + tail)};
}

namespace {

// Boost.Math (Maddock, J. et al., Boost 1.74) in plain double precision on
// every platform, and without exceptions: a value out of range is left as
// the function gives it (infinity, NaN).
using namespace boost::math::policies;
using DoublePolicy = policy<domain_error<ignore_error>, pole_error<ignore_error>, overflow_error<ignore_error>,
                            underflow_error<ignore_error>, evaluation_error<ignore_error>, promote_double<false>>;

}  // namespace

ModifiedBessel ModifiedBesselFunctions(double x)
{
    const DoublePolicy p;
    return {boost::math::cyl_bessel_i(0, x, p), boost::math::cyl_bessel_i(1, x, p), boost::math::cyl_bessel_k(0, x, p),
            boost::math::cyl_bessel_k(1, x, p)};
}

}  // namespace coilab
