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

/* Cosh: the hyperbolic cosine.
 * StatusOverflow for a finite real x with |x| above 89.4159851 (32f) or 710.47586007394386 (64f).
 * cosh(+-inf) = +inf, without a warning.
 * A complex argument gives StatusOverflow when both its parts are finite and nonzero and the result has an
 * infinite part: an overflow on the real axis is not reported. Special values are those of C99 Annex G. */
Status MTHVM_CALL mthsCosh_32f_A11(const float* src, float* dst, int len);
Status MTHVM_CALL mthsCosh_32f_A21(const float* src, float* dst, int len);
Status MTHVM_CALL mthsCosh_32f_A24(const float* src, float* dst, int len);
Status MTHVM_CALL mthsCosh_64f_A26(const double* src, double* dst, int len);
Status MTHVM_CALL mthsCosh_64f_A50(const double* src, double* dst, int len);
Status MTHVM_CALL mthsCosh_64f_A53(const double* src, double* dst, int len);
Status MTHVM_CALL mthsCosh_32fc_A11(const Complex32fc* src, Complex32fc* dst, int len);
Status MTHVM_CALL mthsCosh_32fc_A21(const Complex32fc* src, Complex32fc* dst, int len);
Status MTHVM_CALL mthsCosh_32fc_A24(const Complex32fc* src, Complex32fc* dst, int len);
Status MTHVM_CALL mthsCosh_64fc_A26(const Complex64fc* src, Complex64fc* dst, int len);
Status MTHVM_CALL mthsCosh_64fc_A50(const Complex64fc* src, Complex64fc* dst, int len);
Status MTHVM_CALL mthsCosh_64fc_A53(const Complex64fc* src, Complex64fc* dst, int len);

/* Sinh: the hyperbolic sine.
 * StatusOverflow as for Cosh, also for complex arguments. sinh(+-0) = +-0, and sinh(+-inf) = +-inf without
 * a warning. Complex special values are those of C99 Annex G. */
Status MTHVM_CALL mthsSinh_32f_A11(const float* src, float* dst, int len);
Status MTHVM_CALL mthsSinh_32f_A21(const float* src, float* dst, int len);
Status MTHVM_CALL mthsSinh_32f_A24(const float* src, float* dst, int len);
Status MTHVM_CALL mthsSinh_64f_A26(const double* src, double* dst, int len);
Status MTHVM_CALL mthsSinh_64f_A50(const double* src, double* dst, int len);
Status MTHVM_CALL mthsSinh_64f_A53(const double* src, double* dst, int len);
Status MTHVM_CALL mthsSinh_32fc_A11(const Complex32fc* src, Complex32fc* dst, int len);
Status MTHVM_CALL mthsSinh_32fc_A21(const Complex32fc* src, Complex32fc* dst, int len);
Status MTHVM_CALL mthsSinh_32fc_A24(const Complex32fc* src, Complex32fc* dst, int len);
Status MTHVM_CALL mthsSinh_64fc_A26(const Complex64fc* src, Complex64fc* dst, int len);
Status MTHVM_CALL mthsSinh_64fc_A50(const Complex64fc* src, Complex64fc* dst, int len);
Status MTHVM_CALL mthsSinh_64fc_A53(const Complex64fc* src, Complex64fc* dst, int len);

/* Tanh: the hyperbolic tangent. No warnings.
 * tanh(+-0) = +-0 and tanh(+-inf) = +-1. Complex special values are those of C99 Annex G. */
Status MTHVM_CALL mthsTanh_32f_A11(const float* src, float* dst, int len);
Status MTHVM_CALL mthsTanh_32f_A21(const float* src, float* dst, int len);
Status MTHVM_CALL mthsTanh_32f_A24(const float* src, float* dst, int len);
Status MTHVM_CALL mthsTanh_64f_A26(const double* src, double* dst, int len);
Status MTHVM_CALL mthsTanh_64f_A50(const double* src, double* dst, int len);
Status MTHVM_CALL mthsTanh_64f_A53(const double* src, double* dst, int len);
Status MTHVM_CALL mthsTanh_32fc_A11(const Complex32fc* src, Complex32fc* dst, int len);
Status MTHVM_CALL mthsTanh_32fc_A21(const Complex32fc* src, Complex32fc* dst, int len);
Status MTHVM_CALL mthsTanh_32fc_A24(const Complex32fc* src, Complex32fc* dst, int len);
Status MTHVM_CALL mthsTanh_64fc_A26(const Complex64fc* src, Complex64fc* dst, int len);
Status MTHVM_CALL mthsTanh_64fc_A50(const Complex64fc* src, Complex64fc* dst, int len);
Status MTHVM_CALL mthsTanh_64fc_A53(const Complex64fc* src, Complex64fc* dst, int len);

/* Acosh: the inverse hyperbolic cosine.
 * A real x < 1 gives a NaN and StatusDomain. acosh(1) = +0 and acosh(+inf) = +inf.
 * A complex argument gives the principal value, with the cut and the special values of C99 Annex G, and
 * no warning. */
Status MTHVM_CALL mthsAcosh_32f_A11(const float* src, float* dst, int len);
Status MTHVM_CALL mthsAcosh_32f_A21(const float* src, float* dst, int len);
Status MTHVM_CALL mthsAcosh_32f_A24(const float* src, float* dst, int len);
Status MTHVM_CALL mthsAcosh_64f_A26(const double* src, double* dst, int len);
Status MTHVM_CALL mthsAcosh_64f_A50(const double* src, double* dst, int len);
Status MTHVM_CALL mthsAcosh_64f_A53(const double* src, double* dst, int len);
Status MTHVM_CALL mthsAcosh_32fc_A11(const Complex32fc* src, Complex32fc* dst, int len);
Status MTHVM_CALL mthsAcosh_32fc_A21(const Complex32fc* src, Complex32fc* dst, int len);
Status MTHVM_CALL mthsAcosh_32fc_A24(const Complex32fc* src, Complex32fc* dst, int len);
Status MTHVM_CALL mthsAcosh_64fc_A26(const Complex64fc* src, Complex64fc* dst, int len);
Status MTHVM_CALL mthsAcosh_64fc_A50(const Complex64fc* src, Complex64fc* dst, int len);
Status MTHVM_CALL mthsAcosh_64fc_A53(const Complex64fc* src, Complex64fc* dst, int len);

/* Asinh: the inverse hyperbolic sine. No warnings.
 * asinh(+-0) = +-0 and asinh(+-inf) = +-inf.
 * A complex argument gives the principal value, with the cuts and the special values of C99 Annex G. */
Status MTHVM_CALL mthsAsinh_32f_A11(const float* src, float* dst, int len);
Status MTHVM_CALL mthsAsinh_32f_A21(const float* src, float* dst, int len);
Status MTHVM_CALL mthsAsinh_32f_A24(const float* src, float* dst, int len);
Status MTHVM_CALL mthsAsinh_64f_A26(const double* src, double* dst, int len);
Status MTHVM_CALL mthsAsinh_64f_A50(const double* src, double* dst, int len);
Status MTHVM_CALL mthsAsinh_64f_A53(const double* src, double* dst, int len);
Status MTHVM_CALL mthsAsinh_32fc_A11(const Complex32fc* src, Complex32fc* dst, int len);
Status MTHVM_CALL mthsAsinh_32fc_A21(const Complex32fc* src, Complex32fc* dst, int len);
Status MTHVM_CALL mthsAsinh_32fc_A24(const Complex32fc* src, Complex32fc* dst, int len);
Status MTHVM_CALL mthsAsinh_64fc_A26(const Complex64fc* src, Complex64fc* dst, int len);
Status MTHVM_CALL mthsAsinh_64fc_A50(const Complex64fc* src, Complex64fc* dst, int len);
Status MTHVM_CALL mthsAsinh_64fc_A53(const Complex64fc* src, Complex64fc* dst, int len);

/* Atanh: the inverse hyperbolic tangent.
 * A real x = +-1 gives +-inf and StatusSingularity, and |x| > 1 a NaN and StatusDomain. Except at A53,
 * the domain errors of each whole block of 8 floats or 4 doubles are reported before its poles, so a
 * block that holds both leaves StatusSingularity. At A53 the last bit can depend on a neighbour.
 * A complex argument gives the principal value, with the cuts and the special values of C99 Annex G, and
 * no warning, not even at the poles +-1. */
Status MTHVM_CALL mthsAtanh_32f_A11(const float* src, float* dst, int len);
Status MTHVM_CALL mthsAtanh_32f_A21(const float* src, float* dst, int len);
Status MTHVM_CALL mthsAtanh_32f_A24(const float* src, float* dst, int len);
Status MTHVM_CALL mthsAtanh_64f_A26(const double* src, double* dst, int len);
Status MTHVM_CALL mthsAtanh_64f_A50(const double* src, double* dst, int len);
Status MTHVM_CALL mthsAtanh_64f_A53(const double* src, double* dst, int len);
Status MTHVM_CALL mthsAtanh_32fc_A11(const Complex32fc* src, Complex32fc* dst, int len);
Status MTHVM_CALL mthsAtanh_32fc_A21(const Complex32fc* src, Complex32fc* dst, int len);
Status MTHVM_CALL mthsAtanh_32fc_A24(const Complex32fc* src, Complex32fc* dst, int len);
Status MTHVM_CALL mthsAtanh_64fc_A26(const Complex64fc* src, Complex64fc* dst, int len);
Status MTHVM_CALL mthsAtanh_64fc_A50(const Complex64fc* src, Complex64fc* dst, int len);
Status MTHVM_CALL mthsAtanh_64fc_A53(const Complex64fc* src, Complex64fc* dst, int len);

/* ==== Error function and normal distribution ============================================================= */

/* clang-format on */

#ifdef __cplusplus
}
#endif

#endif /* MTHVM_H */
