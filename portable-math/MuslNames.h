/* Read before every musl source of this library (the compiler's -include). */
#ifndef DOPPELSTERN_MUSL_NAMES_H
#define DOPPELSTERN_MUSL_NAMES_H

/* The platform's declarations come first, under the standard names, so that the names below
   rename only what this library defines and calls. */
#include <math.h>

/* Every processor takes the same arithmetic path: the one without fused multiply-add. Where the
   compiler announces a fast fma (aarch64), pow and log would otherwise round differently. */
#undef __FP_FAST_FMA

/* Nothing but the functions below leaves the library. */
#define hidden __attribute__((__visibility__("hidden")))

/* Names of our own, so that neither the platform's libm nor a musl libc (wasm) ever takes the
   place of these functions or clashes with them. */
#define sin doppelstern_libm_sin
#define cos doppelstern_libm_cos
#define sincos doppelstern_libm_sincos
#define pow doppelstern_libm_pow
#define exp doppelstern_libm_exp
#define log doppelstern_libm_log
#define cbrt doppelstern_libm_cbrt
#define atan doppelstern_libm_atan
#define atan2 doppelstern_libm_atan2
#define __sin doppelstern_libm_kernel_sin
#define __cos doppelstern_libm_kernel_cos
#define __rem_pio2 doppelstern_libm_rem_pio2
#define __rem_pio2_large doppelstern_libm_rem_pio2_large
#define __math_oflow doppelstern_libm_math_oflow
#define __math_uflow doppelstern_libm_math_uflow
#define __math_xflow doppelstern_libm_math_xflow
#define __math_invalid doppelstern_libm_math_invalid
#define __math_divzero doppelstern_libm_math_divzero
#define __exp_data doppelstern_libm_exp_data
#define __pow_log_data doppelstern_libm_pow_log_data
#define __log_data doppelstern_libm_log_data
/* Declared in musl's libm.h and never defined here; glibc's math.h declares the same names with
   other types. */
#define __tan doppelstern_libm_unused_tan
#define __sinl doppelstern_libm_unused_sinl
#define __cosl doppelstern_libm_unused_cosl
#define __tanl doppelstern_libm_unused_tanl

/* atan2 calls atan, which math.h declared under its standard name only. */
double atan(double);

#endif
