#pragma once
// What Emscripten 3.1.6's libc++ 13 lacks of C++17 and the engine uses: the
// complete elliptic integrals, the modified Bessel functions of order 0 and 1,
// and floating-point to_chars/from_chars. The web build includes this before
// every file; the native builds never see it.

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <system_error>

namespace std {

// K(k) and E(k) by the arithmetic-geometric mean (Abramowitz and Stegun 17.6):
// K = pi / (2 M), E = K (1 - sum 2^(n-1) c_n^2), exact to the last bit in a few steps.
inline double comp_ellint_1(double k)
{
    double a = 1, b = std::sqrt(1 - k * k);
    for (int i = 0; i < 40 && a != b; ++i) {
        const double m = (a + b) / 2;
        b = std::sqrt(a * b);
        a = m;
    }
    return 3.14159265358979323846 / (2 * a);
}

inline double comp_ellint_2(double k)
{
    double a = 1, b = std::sqrt(1 - k * k);
    double sum = k * k / 2, power = 0.5;
    for (int i = 0; i < 40 && std::fabs(a - b) > 0; ++i) {
        const double c = (a - b) / 2;
        const double m = (a + b) / 2;
        b = std::sqrt(a * b);
        a = m;
        power *= 2;
        sum += power * c * c;
    }
    return 3.14159265358979323846 / (2 * a) * (1 - sum);
}

// I_n(x) by its power series sum (x/2)^(2j+n) / (j! (j+n)!) (A&S 9.6.10): all
// terms are positive, so the sum keeps full precision.
inline double cyl_bessel_i(double n, double x)
{
    const double q = x * x / 4;
    double term = n == 0 ? 1 : x / 2;
    double sum = term;
    for (int j = 1; j < 500; ++j) {
        term *= q / (j * (j + n));
        sum += term;
        if (term < sum * 1e-17)
            break;
    }
    return sum;
}

// K_n(x) = integral from 0 to infinity of exp(-x cosh t) cosh(n t) dt (A&S
// 9.6.24) by the trapezoidal rule, which converges geometrically for such
// smooth, fast-vanishing integrands (Trefethen and Weideman, 2014).
inline double cyl_bessel_k(double n, double x)
{
    const double h = 0.02;
    double sum = std::exp(-x) / 2;
    for (int i = 1; i < 100000; ++i) {
        const double t = i * h;
        const double term = std::exp(-x * std::cosh(t)) * std::cosh(n * t);
        sum += term;
        if (term < sum * 1e-18)
            break;
    }
    return sum * h;
}

// Floating-point numbers through the C library, whose locale on this
// platform is always "C".
inline to_chars_result to_chars(char* first, char* last, double value, chars_format format, int precision)
{
    char buffer[400];
    const char* spec = format == chars_format::fixed ? "%.*f" : format == chars_format::scientific ? "%.*e" : "%.*g";
    const int n = std::snprintf(buffer, sizeof buffer, spec, precision, value);
    if (n < 0 || n > last - first)
        return {last, errc::value_too_large};
    std::memcpy(first, buffer, static_cast<size_t>(n));
    return {first + n, errc{}};
}

// The shortest text that reads back as the same value, in the notation asked for.
inline to_chars_result to_chars(char* first, char* last, double value, chars_format format)
{
    char buffer[400];
    int n = 0;
    if (format == chars_format::fixed) {
        for (int p = 0; p <= 340; ++p) {
            n = std::snprintf(buffer, sizeof buffer, "%.*f", p, value);
            if (!std::isfinite(value) || std::strtod(buffer, nullptr) == value)
                break;
        }
    } else {
        for (int p = 0; p <= 17; ++p) {
            n = std::snprintf(buffer, sizeof buffer, "%.*e", p, value);
            if (!std::isfinite(value) || std::strtod(buffer, nullptr) == value)
                break;
        }
        if (format == chars_format::general) {
            // %g's choice between the notations, with the digits found above
            const char* e = std::strchr(buffer, 'e');
            const char* dot = std::strchr(buffer, '.');
            const int digits = dot && e ? static_cast<int>(e - dot - 1) + 1 : 1;
            n = std::snprintf(buffer, sizeof buffer, "%.*g", digits, value);
        }
    }
    if (n < 0 || n > last - first)
        return {last, errc::value_too_large};
    std::memcpy(first, buffer, static_cast<size_t>(n));
    return {first + n, errc{}};
}

inline to_chars_result to_chars(char* first, char* last, double value)
{
    // the shorter of fixed and scientific, fixed on a tie, as the standard asks
    char fixed[400];
    char scientific[400];
    const to_chars_result f = to_chars(fixed, fixed + sizeof fixed, value, chars_format::fixed);
    const to_chars_result s = to_chars(scientific, scientific + sizeof scientific, value, chars_format::scientific);
    const char* text = s.ptr - scientific < f.ptr - fixed ? scientific : fixed;
    const ptrdiff_t n = text == fixed ? f.ptr - fixed : s.ptr - scientific;
    if (n > last - first)
        return {last, errc::value_too_large};
    std::memcpy(first, text, static_cast<size_t>(n));
    return {first + n, errc{}};
}

inline from_chars_result from_chars(const char* first, const char* last, double& value,
                                    chars_format format = chars_format::general)
{
    // from_chars takes no blanks, no plus sign and, but for hex, no "0x"
    if (first == last || *first == '+' || std::isspace(static_cast<unsigned char>(*first)))
        return {first, errc::invalid_argument};
    std::string text(first, last);
    const size_t sign = text[0] == '-' ? 1 : 0;
    if (format != chars_format::hex && text.size() > sign + 1 && text[sign] == '0' &&
        (text[sign + 1] == 'x' || text[sign + 1] == 'X'))
        text.resize(sign + 1);
    if (format == chars_format::fixed) {
        const size_t e = text.find_first_of("eE");
        if (e != std::string::npos)
            text.resize(e);
    }
    errno = 0;
    char* end = nullptr;
    const double v = std::strtod(text.c_str(), &end);
    if (end == text.c_str())
        return {first, errc::invalid_argument};
    const char* ptr = first + (end - text.c_str());
    if (errno == ERANGE && (std::isinf(v) || v == 0))
        return {ptr, errc::result_out_of_range};
    value = v;
    return {ptr, errc{}};
}

}  // namespace std
