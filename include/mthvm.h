/* mthvm: elementary and special functions of whole arrays, real or complex, at a chosen accuracy.
 *
 * Names      mths<Family>_<type>_<accuracy>, as in mthsExp_32f_A24.
 *
 * Types      32f float, 64f double, 32fc Complex32fc, 64fc Complex64fc.
 *
 * Accuracy   The suffix counts the correct bits. In units in the last place (ulp) of the result, or of
 *            the larger part of a complex result, the error is at most
 *
 *              A24, A53: 1        A21, A50: 8        A11: 2^13        A26: 2^27
 *
 *            over the whole range of arguments, unless a family says otherwise below. The bounds hold
 *            when rounding to nearest. The functions follow the caller's rounding mode, flush-to-zero
 *            and denormals-are-zero; under those the error can be a few times the bound, and more
 *            next to underflow.
 *
 * Arrays     `len` counts elements. No alignment is needed. A destination may be the very same array
 *            as a source of the same element type, and must not overlap it in any other way.
 *
 * Status     Negative: an error, and nothing was written. Positive: a warning about the last element
 *            that deserved one; every element has been computed. A NaN argument gives a NaN and no
 *            warning, unless a family says otherwise.
 *
 * State      There is none: any thread may call any function at any time. The control fields of MXCSR
 *            and the x87 control word are the caller's again on return. Unmasked exceptions do not
 *            trap inside a call, unless a family says otherwise. Do not rely on the exception flags:
 *            most functions clear them.
 */
#ifndef MTHVM_H
#define MTHVM_H

#if defined(_WIN32)
#define MTHVM_CALL __stdcall
#elif defined(__i386__)
#define MTHVM_CALL __attribute__((stdcall))
#else
#define MTHVM_CALL
#endif

#ifdef __cplusplus
extern "C" {
#endif

typedef int Status;

enum {
  StatusNoError = 0,
  StatusSizeError = -6,   /* len is less than 1; checked first */
  StatusNullPointer = -8, /* an array is null */
  StatusOverflow = 12,    /* a result is too large for its type */
  StatusUnderflow = 17,   /* a result is subnormal or has been rounded to zero */
  StatusSingularity = 18, /* an argument lies at a pole */
  StatusDomain = 19       /* an argument lies outside the domain */
};

typedef struct Complex32fc {
  float re, im;
} Complex32fc;

typedef struct Complex64fc {
  double re, im;
} Complex64fc;

typedef struct VersionRecord {
  int major, minor, majorBuild, build;
  char targetCpu[4];
  const char* name; /* ends in "+" on a processor that has SSE4.2 */
  const char* version;
  const char* buildDate;
} VersionRecord;

/* The release of the library. The record is constant, and valid while the library is loaded. */
const VersionRecord* MTHVM_CALL mthvmGetLibVersion(void);

/* clang-format off */

/* ==== Arithmetic and rounding ============================================================================ */

/* ==== Exponentials and logarithms ======================================================================== */

/* Exp: e^x.
 * StatusOverflow when a finite x gives +inf, StatusUnderflow when it gives a subnormal result or zero.
 * e^+inf = +inf and e^-inf = +0, without a warning. */
Status MTHVM_CALL mthsExp_32f_A11(const float* src, float* dst, int len);
Status MTHVM_CALL mthsExp_32f_A21(const float* src, float* dst, int len);
Status MTHVM_CALL mthsExp_32f_A24(const float* src, float* dst, int len);
Status MTHVM_CALL mthsExp_64f_A26(const double* src, double* dst, int len);
Status MTHVM_CALL mthsExp_64f_A50(const double* src, double* dst, int len);
Status MTHVM_CALL mthsExp_64f_A53(const double* src, double* dst, int len);

/* Expm1: e^x - 1, accurate also for small x.
 * StatusOverflow when a finite x gives +inf. A zero keeps its sign, +inf gives +inf and -inf gives -1. */
Status MTHVM_CALL mthsExpm1_32f_A11(const float* src, float* dst, int len);
Status MTHVM_CALL mthsExpm1_32f_A21(const float* src, float* dst, int len);
Status MTHVM_CALL mthsExpm1_32f_A24(const float* src, float* dst, int len);
Status MTHVM_CALL mthsExpm1_64f_A26(const double* src, double* dst, int len);
Status MTHVM_CALL mthsExpm1_64f_A50(const double* src, double* dst, int len);
Status MTHVM_CALL mthsExpm1_64f_A53(const double* src, double* dst, int len);

/* Ln: the natural logarithm.
 * A real zero of either sign gives -inf and StatusSingularity, a negative x (also -inf) a NaN and
 * StatusDomain. ln(+inf) = +inf, without a warning.
 * The bound of mthsLn_32f_A11 is 8400 ulp; it exceeds 2^13 only near x = 0.78. */
Status MTHVM_CALL mthsLn_32f_A11(const float* src, float* dst, int len);
Status MTHVM_CALL mthsLn_32f_A21(const float* src, float* dst, int len);
Status MTHVM_CALL mthsLn_32f_A24(const float* src, float* dst, int len);
Status MTHVM_CALL mthsLn_64f_A26(const double* src, double* dst, int len);
Status MTHVM_CALL mthsLn_64f_A50(const double* src, double* dst, int len);
Status MTHVM_CALL mthsLn_64f_A53(const double* src, double* dst, int len);

/* Log10: the common logarithm. The warnings and special values are those of Ln.
 * A result of mthsLog10_32f_A11 can depend, within the bound, on its neighbours in the array. */
Status MTHVM_CALL mthsLog10_32f_A11(const float* src, float* dst, int len);
Status MTHVM_CALL mthsLog10_32f_A21(const float* src, float* dst, int len);
Status MTHVM_CALL mthsLog10_32f_A24(const float* src, float* dst, int len);
Status MTHVM_CALL mthsLog10_64f_A26(const double* src, double* dst, int len);
Status MTHVM_CALL mthsLog10_64f_A50(const double* src, double* dst, int len);
Status MTHVM_CALL mthsLog10_64f_A53(const double* src, double* dst, int len);

/* Log1p: ln(1 + x), accurate also for small x.
 * -1 gives -inf and StatusSingularity, x < -1 (also -inf) a NaN and StatusDomain. +inf gives +inf, without
 * a warning. A zero keeps its sign, except that mthsLog1p_64f_A26 turns -0 into +0. */
Status MTHVM_CALL mthsLog1p_32f_A11(const float* src, float* dst, int len);
Status MTHVM_CALL mthsLog1p_32f_A21(const float* src, float* dst, int len);
Status MTHVM_CALL mthsLog1p_32f_A24(const float* src, float* dst, int len);
Status MTHVM_CALL mthsLog1p_64f_A26(const double* src, double* dst, int len);
Status MTHVM_CALL mthsLog1p_64f_A50(const double* src, double* dst, int len);
Status MTHVM_CALL mthsLog1p_64f_A53(const double* src, double* dst, int len);

/* ==== Roots ============================================================================================== */

/* ==== Powers ============================================================================================= */

/* ==== Trigonometric functions ============================================================================ */

/* ==== Inverse trigonometric functions ==================================================================== */

/* ==== Hyperbolic functions and their inverses ============================================================ */

/* ==== Error function and normal distribution ============================================================= */

/* clang-format on */

#ifdef __cplusplus
}
#endif

#endif /* MTHVM_H */
