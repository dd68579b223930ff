#pragma once
// The special functions the coil's physics needs, written so that every
// standard library the engine is built with gives the same figures (libc++
// has no std::comp_ellint_1/2 nor std::cyl_bessel_i/k).

namespace coilab {

// The complete elliptic integrals of the first and second kinds, K(k) and
// E(k), and their difference, of the modulus k (0 <= k <= 1) given with its
// complement k' = sqrt(1 - k^2): each is taken as given, so that a caller that
// has both from its own figures keeps every digit at both ends (k' small for a
// short coil, k small for a long one). k = 1 gives K infinite and E = 1.
struct CompleteElliptic {
    double first;       // K(k)
    double second;      // E(k)
    double difference;  // K(k) - E(k), without the cancellation of the two
};
CompleteElliptic CompleteEllipticIntegrals(double modulus, double complementaryModulus);

// The modified Bessel functions I0, I1, K0 and K1 at x > 0.
struct ModifiedBessel {
    double i0;
    double i1;
    double k0;
    double k1;
};
ModifiedBessel ModifiedBesselFunctions(double x);

}  // namespace coilab
