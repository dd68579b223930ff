#include "elliptic_bessel.h"

#include "constants.h"

// Only the four functions of integer order, without Boost's general
// Bessel header: that one brings <iostream> and the gamma functions, whose
// set-up would run at every start of every program of the engine.
#include <boost/math/special_functions/detail/bessel_i0.hpp>
#include <boost/math/special_functions/detail/bessel_i1.hpp>
#include <boost/math/special_functions/detail/bessel_k0.hpp>
#include <boost/math/special_functions/detail/bessel_k1.hpp>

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

// Boost.Math (Maddock, J. et al., Boost 1.74), the rational approximations
// its cyl_bessel_i and cyl_bessel_k take for the orders 0 and 1, in double
// precision on every platform. Outside x > 0 each gives what those give
// without exceptions: I0(0) = 1, I1(0) = 0, K infinite at 0 and NaN below.
ModifiedBessel ModifiedBesselFunctions(double x)
{
    namespace bm = boost::math::detail;
    if (!(x > 0)) {
        const double k = x == 0 ? std::numeric_limits<double>::infinity() : std::numeric_limits<double>::quiet_NaN();
        if (x == 0)
            return {1.0, 0.0, k, k};
        if (x < 0)  // I0 is even, I1 odd
            return {bm::bessel_i0(-x), -bm::bessel_i1(-x), k, k};
        return {x, x, x, x};  // NaN
    }
    return {bm::bessel_i0(x), bm::bessel_i1(x), bm::bessel_k0(x), bm::bessel_k1(x)};
}

}  // namespace coilab
