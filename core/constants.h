#pragma once

namespace coilab::constants {

inline constexpr double kPi = 3.141592653589793;
inline constexpr double kTwoPi = 6.283185307179586;
inline constexpr double kTwoPiKilo = 6283.185307179586;    // 2 pi x 1000: kHz from H and F
inline constexpr double kFourPiSquared = 39.47841760435743;
inline constexpr double kLightSpeedKm = 299792.5;           // m = this / kHz
inline constexpr double kMmPerInch = 25.4;
inline constexpr double kCopperResistivity = 0.0175;        // ohm mm2 / m
inline constexpr double kMicro = 1e6;                       // uH per H
inline constexpr double kPico = 1e12;                       // pF per F
inline constexpr double kKilo = 1000.0;

// the physics of the analysis
inline constexpr double kMu0 = 4e-7 * kPi;             // H/m, as Grover and Knight take it
inline constexpr double kEpsilon0 = 8.8541878128e-12;  // F/m
inline constexpr double kLightSpeed = 299792458.0;     // m/s
inline constexpr double kCopperResistivitySI = kCopperResistivity * 1e-6;  // ohm m, the wire resistance's own
// Annealed copper at 20 C, the International Annealed Copper Standard (IEC 60028:
// 1/58 ohm mm2/m): the realistic figures' resistivity. The main window keeps its 0.0175.
inline constexpr double kAnnealedCopperResistivity = 1.0 / 58;                    // ohm mm2 / m
inline constexpr double kAnnealedCopperResistivitySI = kAnnealedCopperResistivity * 1e-6;  // ohm m

}  // namespace coilab::constants
