#pragma once

// Double-precision functions that give the same bits on every processor and with every C
// library: musl's implementations (musl/, see README.md there), compiled under names of our own
// without fused multiply-add and without fast-math. The platform's cos or pow may differ from
// another platform's in the last bit, and a last bit can move a printed digit, a fit's step or a
// rejection in the noise generator; these cannot. sqrt, fmod, remainder, floor and the
// conversions are exactly rounded everywhere and need nothing of this.

extern "C" {
double doppelstern_libm_sin(double);
double doppelstern_libm_cos(double);
void doppelstern_libm_sincos(double, double*, double*);
double doppelstern_libm_pow(double, double);
double doppelstern_libm_exp(double);
double doppelstern_libm_log(double);
double doppelstern_libm_cbrt(double);
double doppelstern_libm_atan2(double, double);
}

namespace doppelstern::portable {

inline double Sin(double x) {
    return doppelstern_libm_sin(x);
}
inline double Cos(double x) {
    return doppelstern_libm_cos(x);
}
// Both at the cost of one argument reduction, with the same bits as Sin and Cos.
struct SineCosine {
    double sine, cosine;
};
inline SineCosine SinCos(double x) {
    SineCosine r;
    doppelstern_libm_sincos(x, &r.sine, &r.cosine);
    return r;
}
inline double Pow(double base, double exponent) {
    return doppelstern_libm_pow(base, exponent);
}
inline double Exp(double x) {
    return doppelstern_libm_exp(x);
}
inline double Log(double x) {
    return doppelstern_libm_log(x);
}
inline double Cbrt(double x) {
    return doppelstern_libm_cbrt(x);
}
// The angle of (x, y) in [-pi, pi]. glibc's and musl's (wasm's C library) differ in the last bit
// for about one angle in six of a fitted orbit; this one is musl's everywhere, within a unit in
// the last place, and as fast as the platform's, so that the fitted curve can follow every
// slider step.
inline double Atan2(double y, double x) {
    return doppelstern_libm_atan2(y, x);
}

} // namespace doppelstern::portable
