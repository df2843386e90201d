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

/* Sqrt: the square root.
 * Real: StatusDomain and a NaN for x < 0. sqrt(-0) = -0. A24 and all three 64f names are correctly rounded.
 * Complex: the root whose real part is not negative; its imaginary part has the sign of that of z, zeros
 * included. Infinities and NaNs as in C99 Annex G, and no warnings. The complex names do not mask SSE
 * exceptions: one that the caller has unmasked can trap. */
Status MTHVM_CALL mthsSqrt_32f_A11(const float* src, float* dst, int len);
Status MTHVM_CALL mthsSqrt_32f_A21(const float* src, float* dst, int len);
Status MTHVM_CALL mthsSqrt_32f_A24(const float* src, float* dst, int len);
Status MTHVM_CALL mthsSqrt_64f_A26(const double* src, double* dst, int len);
Status MTHVM_CALL mthsSqrt_64f_A50(const double* src, double* dst, int len);
Status MTHVM_CALL mthsSqrt_64f_A53(const double* src, double* dst, int len);
Status MTHVM_CALL mthsSqrt_32fc_A11(const Complex32fc* src, Complex32fc* dst, int len);
Status MTHVM_CALL mthsSqrt_32fc_A21(const Complex32fc* src, Complex32fc* dst, int len);
Status MTHVM_CALL mthsSqrt_32fc_A24(const Complex32fc* src, Complex32fc* dst, int len);
Status MTHVM_CALL mthsSqrt_64fc_A26(const Complex64fc* src, Complex64fc* dst, int len);
Status MTHVM_CALL mthsSqrt_64fc_A50(const Complex64fc* src, Complex64fc* dst, int len);
Status MTHVM_CALL mthsSqrt_64fc_A53(const Complex64fc* src, Complex64fc* dst, int len);

/* InvSqrt: 1/sqrt(x).
 * StatusSingularity and an infinity of the same sign for a zero; StatusDomain and a NaN for x < 0.
 * +inf gives +0. 32f_A24 works in blocks of 8 elements: within a block a negative x prevails over a zero
 * for the status, and the last bit of a result can change when a neighbour is not in [2^-126, 2^124). */
Status MTHVM_CALL mthsInvSqrt_32f_A11(const float* src, float* dst, int len);
Status MTHVM_CALL mthsInvSqrt_32f_A21(const float* src, float* dst, int len);
Status MTHVM_CALL mthsInvSqrt_32f_A24(const float* src, float* dst, int len);
Status MTHVM_CALL mthsInvSqrt_64f_A26(const double* src, double* dst, int len);
Status MTHVM_CALL mthsInvSqrt_64f_A50(const double* src, double* dst, int len);
Status MTHVM_CALL mthsInvSqrt_64f_A53(const double* src, double* dst, int len);

/* Cbrt: the cube root, with the sign of x. No warnings. */
Status MTHVM_CALL mthsCbrt_32f_A11(const float* src, float* dst, int len);
Status MTHVM_CALL mthsCbrt_32f_A21(const float* src, float* dst, int len);
Status MTHVM_CALL mthsCbrt_32f_A24(const float* src, float* dst, int len);
Status MTHVM_CALL mthsCbrt_64f_A26(const double* src, double* dst, int len);
Status MTHVM_CALL mthsCbrt_64f_A50(const double* src, double* dst, int len);
Status MTHVM_CALL mthsCbrt_64f_A53(const double* src, double* dst, int len);

/* InvCbrt: 1/cbrt(x), with the sign of x.
 * StatusSingularity and an infinity for a zero. An infinity gives a zero.
 * 32f_A11 and 32f_A21 pass a signalling NaN on unchanged. */
Status MTHVM_CALL mthsInvCbrt_32f_A11(const float* src, float* dst, int len);
Status MTHVM_CALL mthsInvCbrt_32f_A21(const float* src, float* dst, int len);
Status MTHVM_CALL mthsInvCbrt_32f_A24(const float* src, float* dst, int len);
Status MTHVM_CALL mthsInvCbrt_64f_A26(const double* src, double* dst, int len);
Status MTHVM_CALL mthsInvCbrt_64f_A50(const double* src, double* dst, int len);
Status MTHVM_CALL mthsInvCbrt_64f_A53(const double* src, double* dst, int len);

/* Pow2o3: |x|^(2/3), the square of the cube root. No warnings.
 * In 32f_A11 and 32f_A21 a result can change, within its bound, when a neighbour is zero, subnormal,
 * infinite or a NaN. */
Status MTHVM_CALL mthsPow2o3_32f_A11(const float* src, float* dst, int len);
Status MTHVM_CALL mthsPow2o3_32f_A21(const float* src, float* dst, int len);
Status MTHVM_CALL mthsPow2o3_32f_A24(const float* src, float* dst, int len);
Status MTHVM_CALL mthsPow2o3_64f_A26(const double* src, double* dst, int len);
Status MTHVM_CALL mthsPow2o3_64f_A50(const double* src, double* dst, int len);
Status MTHVM_CALL mthsPow2o3_64f_A53(const double* src, double* dst, int len);

/* Pow3o2: x^(3/2).
 * StatusDomain and a NaN for x < 0; -0 gives +0. Overflow and underflow are not reported.
 * All but 64f_A50 pass a signalling NaN on unchanged. */
Status MTHVM_CALL mthsPow3o2_32f_A11(const float* src, float* dst, int len);
Status MTHVM_CALL mthsPow3o2_32f_A21(const float* src, float* dst, int len);
Status MTHVM_CALL mthsPow3o2_32f_A24(const float* src, float* dst, int len);
Status MTHVM_CALL mthsPow3o2_64f_A26(const double* src, double* dst, int len);
Status MTHVM_CALL mthsPow3o2_64f_A50(const double* src, double* dst, int len);
Status MTHVM_CALL mthsPow3o2_64f_A53(const double* src, double* dst, int len);

/* Hypot: sqrt(x^2 + y^2), without overflow or underflow on the way. No warnings.
 * An infinite argument gives +inf, even if the other is a NaN.
 * 32f_A11 gives all of that up for speed: it is right only for results from 1.1e-19 (under flush-to-zero
 * or denormals-are-zero, from 1e-17) to 1.8e19, and for two zeros. Elsewhere it can give 0, +inf or a NaN. */
Status MTHVM_CALL mthsHypot_32f_A11(const float* src1, const float* src2, float* dst, int len);
Status MTHVM_CALL mthsHypot_32f_A21(const float* src1, const float* src2, float* dst, int len);
Status MTHVM_CALL mthsHypot_32f_A24(const float* src1, const float* src2, float* dst, int len);
Status MTHVM_CALL mthsHypot_64f_A26(const double* src1, const double* src2, double* dst, int len);
Status MTHVM_CALL mthsHypot_64f_A50(const double* src1, const double* src2, double* dst, int len);
Status MTHVM_CALL mthsHypot_64f_A53(const double* src1, const double* src2, double* dst, int len);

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
