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

/* Angles are in radians, and may be of any size: they are reduced exactly. Those beyond about 10^4 (floats)
 * or 2^16 (doubles) can take many times as long. For real angles:
 * - At A11 and A26 a sine or cosine can exceed 1 slightly in magnitude.
 * - At A53, and in CIS at A24, the last bit of a result can depend on whether a neighbouring element is that
 *   large, infinite or a NaN.
 * - When rounding down, the sine or tangent of a zero can be the zero of the other sign. */

/* Sin: the sine.
 * Real: StatusDomain for an infinity, which gives a NaN.
 * Complex: StatusOverflow when a part of the result is infinite and both parts of the argument are finite and
 * nonzero, so none for 0 + 1000i. Infinities and NaNs follow C99 Annex G, without a warning. */
Status MTHVM_CALL mthsSin_32f_A11(const float* src, float* dst, int len);
Status MTHVM_CALL mthsSin_32f_A21(const float* src, float* dst, int len);
Status MTHVM_CALL mthsSin_32f_A24(const float* src, float* dst, int len);
Status MTHVM_CALL mthsSin_64f_A26(const double* src, double* dst, int len);
Status MTHVM_CALL mthsSin_64f_A50(const double* src, double* dst, int len);
Status MTHVM_CALL mthsSin_64f_A53(const double* src, double* dst, int len);
Status MTHVM_CALL mthsSin_32fc_A11(const Complex32fc* src, Complex32fc* dst, int len);
Status MTHVM_CALL mthsSin_32fc_A21(const Complex32fc* src, Complex32fc* dst, int len);
Status MTHVM_CALL mthsSin_32fc_A24(const Complex32fc* src, Complex32fc* dst, int len);
Status MTHVM_CALL mthsSin_64fc_A26(const Complex64fc* src, Complex64fc* dst, int len);
Status MTHVM_CALL mthsSin_64fc_A50(const Complex64fc* src, Complex64fc* dst, int len);
Status MTHVM_CALL mthsSin_64fc_A53(const Complex64fc* src, Complex64fc* dst, int len);

/* Cos: the cosine. The warnings and special values are those of Sin. */
Status MTHVM_CALL mthsCos_32f_A11(const float* src, float* dst, int len);
Status MTHVM_CALL mthsCos_32f_A21(const float* src, float* dst, int len);
Status MTHVM_CALL mthsCos_32f_A24(const float* src, float* dst, int len);
Status MTHVM_CALL mthsCos_64f_A26(const double* src, double* dst, int len);
Status MTHVM_CALL mthsCos_64f_A50(const double* src, double* dst, int len);
Status MTHVM_CALL mthsCos_64f_A53(const double* src, double* dst, int len);
Status MTHVM_CALL mthsCos_32fc_A11(const Complex32fc* src, Complex32fc* dst, int len);
Status MTHVM_CALL mthsCos_32fc_A21(const Complex32fc* src, Complex32fc* dst, int len);
Status MTHVM_CALL mthsCos_32fc_A24(const Complex32fc* src, Complex32fc* dst, int len);
Status MTHVM_CALL mthsCos_64fc_A26(const Complex64fc* src, Complex64fc* dst, int len);
Status MTHVM_CALL mthsCos_64fc_A50(const Complex64fc* src, Complex64fc* dst, int len);
Status MTHVM_CALL mthsCos_64fc_A53(const Complex64fc* src, Complex64fc* dst, int len);

/* SinCos: the sine and the cosine in one pass. They can differ from those of Sin and Cos within the bound.
 * StatusDomain for an infinity, which gives two NaNs. */
Status MTHVM_CALL mthsSinCos_32f_A11(const float* src, float* dstSin, float* dstCos, int len);
Status MTHVM_CALL mthsSinCos_32f_A21(const float* src, float* dstSin, float* dstCos, int len);
Status MTHVM_CALL mthsSinCos_32f_A24(const float* src, float* dstSin, float* dstCos, int len);
Status MTHVM_CALL mthsSinCos_64f_A26(const double* src, double* dstSin, double* dstCos, int len);
Status MTHVM_CALL mthsSinCos_64f_A50(const double* src, double* dstSin, double* dstCos, int len);
Status MTHVM_CALL mthsSinCos_64f_A53(const double* src, double* dstSin, double* dstCos, int len);

/* CIS: cos x + i sin x of a real x. It cannot work in place: `dst` must not overlap `src`.
 * No warnings: an infinity gives a NaN in both parts, and StatusNoError. */
Status MTHVM_CALL mthsCIS_32fc_A11(const float* src, Complex32fc* dst, int len);
Status MTHVM_CALL mthsCIS_32fc_A21(const float* src, Complex32fc* dst, int len);
Status MTHVM_CALL mthsCIS_32fc_A24(const float* src, Complex32fc* dst, int len);
Status MTHVM_CALL mthsCIS_64fc_A26(const double* src, Complex64fc* dst, int len);
Status MTHVM_CALL mthsCIS_64fc_A50(const double* src, Complex64fc* dst, int len);
Status MTHVM_CALL mthsCIS_64fc_A53(const double* src, Complex64fc* dst, int len);

/* Tan: the tangent.
 * Real: StatusDomain for an infinity, which gives a NaN. No finite argument lies at a pole or overflows.
 * Complex: no warnings. Infinities and NaNs follow C99 Annex G. */
Status MTHVM_CALL mthsTan_32f_A11(const float* src, float* dst, int len);
Status MTHVM_CALL mthsTan_32f_A21(const float* src, float* dst, int len);
Status MTHVM_CALL mthsTan_32f_A24(const float* src, float* dst, int len);
Status MTHVM_CALL mthsTan_64f_A26(const double* src, double* dst, int len);
Status MTHVM_CALL mthsTan_64f_A50(const double* src, double* dst, int len);
Status MTHVM_CALL mthsTan_64f_A53(const double* src, double* dst, int len);
Status MTHVM_CALL mthsTan_32fc_A11(const Complex32fc* src, Complex32fc* dst, int len);
Status MTHVM_CALL mthsTan_32fc_A21(const Complex32fc* src, Complex32fc* dst, int len);
Status MTHVM_CALL mthsTan_32fc_A24(const Complex32fc* src, Complex32fc* dst, int len);
Status MTHVM_CALL mthsTan_64fc_A26(const Complex64fc* src, Complex64fc* dst, int len);
Status MTHVM_CALL mthsTan_64fc_A50(const Complex64fc* src, Complex64fc* dst, int len);
Status MTHVM_CALL mthsTan_64fc_A53(const Complex64fc* src, Complex64fc* dst, int len);

/* ==== Inverse trigonometric functions ==================================================================== */

/* ==== Hyperbolic functions and their inverses ============================================================ */

/* ==== Error function and normal distribution ============================================================= */

/* clang-format on */

#ifdef __cplusplus
}
#endif

#endif /* MTHVM_H */
