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

/* ==== Roots ============================================================================================== */

/* ==== Powers ============================================================================================= */

/* ==== Trigonometric functions ============================================================================ */

/* ==== Inverse trigonometric functions ==================================================================== */

/* ==== Hyperbolic functions and their inverses ============================================================ */

/* ==== Error function and normal distribution ============================================================= */

/* Erf: the error function.
 * No warnings. erf(+-0) = +-0 and erf(+-inf) = +-1. */
Status MTHVM_CALL mthsErf_32f_A11(const float* src, float* dst, int len);
Status MTHVM_CALL mthsErf_32f_A21(const float* src, float* dst, int len);
Status MTHVM_CALL mthsErf_32f_A24(const float* src, float* dst, int len);
Status MTHVM_CALL mthsErf_64f_A26(const double* src, double* dst, int len);
Status MTHVM_CALL mthsErf_64f_A50(const double* src, double* dst, int len);
Status MTHVM_CALL mthsErf_64f_A53(const double* src, double* dst, int len);

/* Erfc: the complementary error function, 1 - erf x.
 * StatusUnderflow for every finite x whose true result is subnormal or less: from 9.19455 in single and
 * 26.54326 in double precision. erfc(+inf) = +0 and erfc(-inf) = 2, without a warning.
 * At A11, erfc(0) is 1 only to within the level. At A21 and A24, x = -3.83250666 gives 2 or the float before
 * it, depending on its neighbours and its place in the array. A11, A26 and A50 return a NaN as it is, even a
 * signalling one. */
Status MTHVM_CALL mthsErfc_32f_A11(const float* src, float* dst, int len);
Status MTHVM_CALL mthsErfc_32f_A21(const float* src, float* dst, int len);
Status MTHVM_CALL mthsErfc_32f_A24(const float* src, float* dst, int len);
Status MTHVM_CALL mthsErfc_64f_A26(const double* src, double* dst, int len);
Status MTHVM_CALL mthsErfc_64f_A50(const double* src, double* dst, int len);
Status MTHVM_CALL mthsErfc_64f_A53(const double* src, double* dst, int len);

/* CdfNorm: the distribution function of the standard normal distribution, erfc(-x/sqrt 2)/2.
 * StatusUnderflow only where the true result of a finite x rounds to zero: below -14.170185 in single and
 * -38.485408 in double precision. A subnormal result gets no warning. -inf gives +0 and +inf gives 1. */
Status MTHVM_CALL mthsCdfNorm_32f_A11(const float* src, float* dst, int len);
Status MTHVM_CALL mthsCdfNorm_32f_A21(const float* src, float* dst, int len);
Status MTHVM_CALL mthsCdfNorm_32f_A24(const float* src, float* dst, int len);
Status MTHVM_CALL mthsCdfNorm_64f_A26(const double* src, double* dst, int len);
Status MTHVM_CALL mthsCdfNorm_64f_A50(const double* src, double* dst, int len);
Status MTHVM_CALL mthsCdfNorm_64f_A53(const double* src, double* dst, int len);

/* ErfInv: the inverse of Erf, for x from -1 to 1.
 * +-1 gives +-inf with StatusSingularity, and |x| > 1 a NaN with StatusDomain. +-0 gives +-0. */
Status MTHVM_CALL mthsErfInv_32f_A11(const float* src, float* dst, int len);
Status MTHVM_CALL mthsErfInv_32f_A21(const float* src, float* dst, int len);
Status MTHVM_CALL mthsErfInv_32f_A24(const float* src, float* dst, int len);
Status MTHVM_CALL mthsErfInv_64f_A26(const double* src, double* dst, int len);
Status MTHVM_CALL mthsErfInv_64f_A50(const double* src, double* dst, int len);
Status MTHVM_CALL mthsErfInv_64f_A53(const double* src, double* dst, int len);

/* ErfcInv: the inverse of Erfc, for x from 0 to 2.
 * +-0 gives +inf and 2 gives -inf, with StatusSingularity; x < 0 and x > 2 give a NaN with StatusDomain.
 * 1 gives +0. Runs with the caller's SSE exception masks, so an unmasked exception traps. */
Status MTHVM_CALL mthsErfcInv_32f_A11(const float* src, float* dst, int len);
Status MTHVM_CALL mthsErfcInv_32f_A21(const float* src, float* dst, int len);
Status MTHVM_CALL mthsErfcInv_32f_A24(const float* src, float* dst, int len);
Status MTHVM_CALL mthsErfcInv_64f_A26(const double* src, double* dst, int len);
Status MTHVM_CALL mthsErfcInv_64f_A50(const double* src, double* dst, int len);
Status MTHVM_CALL mthsErfcInv_64f_A53(const double* src, double* dst, int len);

/* CdfNormInv: the inverse of CdfNorm, or the normal quantile, for x from 0 to 1.
 * +-0 gives -inf and 1 gives +inf, with StatusSingularity; x < 0 and x > 1 give a NaN with StatusDomain.
 * 0.5 gives +0. Runs with the caller's SSE exception masks, so an unmasked exception traps. */
Status MTHVM_CALL mthsCdfNormInv_32f_A11(const float* src, float* dst, int len);
Status MTHVM_CALL mthsCdfNormInv_32f_A21(const float* src, float* dst, int len);
Status MTHVM_CALL mthsCdfNormInv_32f_A24(const float* src, float* dst, int len);
Status MTHVM_CALL mthsCdfNormInv_64f_A26(const double* src, double* dst, int len);
Status MTHVM_CALL mthsCdfNormInv_64f_A50(const double* src, double* dst, int len);
Status MTHVM_CALL mthsCdfNormInv_64f_A53(const double* src, double* dst, int len);

/* clang-format on */

#ifdef __cplusplus
}
#endif

#endif /* MTHVM_H */
