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

/* Asin: the arc sine, in [-pi/2, pi/2].
 * Real: StatusDomain and a NaN for |x| > 1, infinities included. mthsAsin_32f_A11 and mthsAsin_32f_A24
 * return a NaN argument bit for bit, also a signalling one.
 * Complex: the principal value, with the cuts and special values of C99 Annex G, and never a warning. The
 * three accuracies give the same results. MXCSR is left alone: an exception unmasked there can trap. */
Status MTHVM_CALL mthsAsin_32f_A11(const float* src, float* dst, int len);
Status MTHVM_CALL mthsAsin_32f_A21(const float* src, float* dst, int len);
Status MTHVM_CALL mthsAsin_32f_A24(const float* src, float* dst, int len);
Status MTHVM_CALL mthsAsin_64f_A26(const double* src, double* dst, int len);
Status MTHVM_CALL mthsAsin_64f_A50(const double* src, double* dst, int len);
Status MTHVM_CALL mthsAsin_64f_A53(const double* src, double* dst, int len);
Status MTHVM_CALL mthsAsin_32fc_A11(const Complex32fc* src, Complex32fc* dst, int len);
Status MTHVM_CALL mthsAsin_32fc_A21(const Complex32fc* src, Complex32fc* dst, int len);
Status MTHVM_CALL mthsAsin_32fc_A24(const Complex32fc* src, Complex32fc* dst, int len);
Status MTHVM_CALL mthsAsin_64fc_A26(const Complex64fc* src, Complex64fc* dst, int len);
Status MTHVM_CALL mthsAsin_64fc_A50(const Complex64fc* src, Complex64fc* dst, int len);
Status MTHVM_CALL mthsAsin_64fc_A53(const Complex64fc* src, Complex64fc* dst, int len);

/* Acos: the arc cosine, in [0, pi].
 * Real: StatusDomain and a NaN for |x| > 1, infinities included. acos 1 = +0.
 * Complex: as for Asin. */
Status MTHVM_CALL mthsAcos_32f_A11(const float* src, float* dst, int len);
Status MTHVM_CALL mthsAcos_32f_A21(const float* src, float* dst, int len);
Status MTHVM_CALL mthsAcos_32f_A24(const float* src, float* dst, int len);
Status MTHVM_CALL mthsAcos_64f_A26(const double* src, double* dst, int len);
Status MTHVM_CALL mthsAcos_64f_A50(const double* src, double* dst, int len);
Status MTHVM_CALL mthsAcos_64f_A53(const double* src, double* dst, int len);
Status MTHVM_CALL mthsAcos_32fc_A11(const Complex32fc* src, Complex32fc* dst, int len);
Status MTHVM_CALL mthsAcos_32fc_A21(const Complex32fc* src, Complex32fc* dst, int len);
Status MTHVM_CALL mthsAcos_32fc_A24(const Complex32fc* src, Complex32fc* dst, int len);
Status MTHVM_CALL mthsAcos_64fc_A26(const Complex64fc* src, Complex64fc* dst, int len);
Status MTHVM_CALL mthsAcos_64fc_A50(const Complex64fc* src, Complex64fc* dst, int len);
Status MTHVM_CALL mthsAcos_64fc_A53(const Complex64fc* src, Complex64fc* dst, int len);

/* Atan: the arc tangent, in [-pi/2, pi/2]. Never a warning.
 * Real: atan(+-inf) = +-pi/2. In mthsAtan_32f_A21 an infinity can change the last bits of its neighbours.
 * Complex: as for Asin. The poles +-i give an infinite imaginary part, also without a warning. */
Status MTHVM_CALL mthsAtan_32f_A11(const float* src, float* dst, int len);
Status MTHVM_CALL mthsAtan_32f_A21(const float* src, float* dst, int len);
Status MTHVM_CALL mthsAtan_32f_A24(const float* src, float* dst, int len);
Status MTHVM_CALL mthsAtan_64f_A26(const double* src, double* dst, int len);
Status MTHVM_CALL mthsAtan_64f_A50(const double* src, double* dst, int len);
Status MTHVM_CALL mthsAtan_64f_A53(const double* src, double* dst, int len);
Status MTHVM_CALL mthsAtan_32fc_A11(const Complex32fc* src, Complex32fc* dst, int len);
Status MTHVM_CALL mthsAtan_32fc_A21(const Complex32fc* src, Complex32fc* dst, int len);
Status MTHVM_CALL mthsAtan_32fc_A24(const Complex32fc* src, Complex32fc* dst, int len);
Status MTHVM_CALL mthsAtan_64fc_A26(const Complex64fc* src, Complex64fc* dst, int len);
Status MTHVM_CALL mthsAtan_64fc_A50(const Complex64fc* src, Complex64fc* dst, int len);
Status MTHVM_CALL mthsAtan_64fc_A53(const Complex64fc* src, Complex64fc* dst, int len);

/* Atan2: the angle of the point (x, y), in [-pi, pi], with y from src1 and x from src2. Never a warning.
 * Zeros and infinities give the values of C99 Annex F: the result has the sign of y, and x = -0 lies on
 * the negative axis.
 * At A53 a result below 2^-1020 can be 2 ulp off. Under flush-to-zero a subnormal operand can count as
 * zero. Under that or denormals-are-zero, A24 and A53 lose more and more bits as an operand, its reciprocal
 * or the result falls below 2^-100 (A24) or 2^-967 (A53).
 * In mthsAtan2_64f_A50 and mthsAtan2_64f_A53 the last bits of a result can depend on its neighbours and on
 * its place in the array. The former reaches about 5 ulp. */
Status MTHVM_CALL mthsAtan2_32f_A11(const float* src1, const float* src2, float* dst, int len);
Status MTHVM_CALL mthsAtan2_32f_A21(const float* src1, const float* src2, float* dst, int len);
Status MTHVM_CALL mthsAtan2_32f_A24(const float* src1, const float* src2, float* dst, int len);
Status MTHVM_CALL mthsAtan2_64f_A26(const double* src1, const double* src2, double* dst, int len);
Status MTHVM_CALL mthsAtan2_64f_A50(const double* src1, const double* src2, double* dst, int len);
Status MTHVM_CALL mthsAtan2_64f_A53(const double* src1, const double* src2, double* dst, int len);

/* Arg: the angle of a complex number, atan2(im, re). Never a warning.
 * The special values and the limits next to underflow are those of Atan2. */
Status MTHVM_CALL mthsArg_32fc_A11(const Complex32fc* src, float* dst, int len);
Status MTHVM_CALL mthsArg_32fc_A21(const Complex32fc* src, float* dst, int len);
Status MTHVM_CALL mthsArg_32fc_A24(const Complex32fc* src, float* dst, int len);
Status MTHVM_CALL mthsArg_64fc_A26(const Complex64fc* src, double* dst, int len);
Status MTHVM_CALL mthsArg_64fc_A50(const Complex64fc* src, double* dst, int len);
Status MTHVM_CALL mthsArg_64fc_A53(const Complex64fc* src, double* dst, int len);

/* ==== Hyperbolic functions and their inverses ============================================================ */

/* ==== Error function and normal distribution ============================================================= */

/* clang-format on */

#ifdef __cplusplus
}
#endif

#endif /* MTHVM_H */
