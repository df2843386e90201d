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

/* Pow: x^y, with x from src1 and y from src2.
 * Real: StatusDomain for a negative finite x with a finite y that is no integer, which gives a NaN, and for
 * zero to a negative power, which gives an infinity. Overflow and underflow are not reported. The special
 * values are those of IEEE 754: 1^y = x^0 = 1 even for a NaN, and (-1)^inf = 1. But at 64f_A26, 1^y and x^0
 * may be 1 only to within that level. 64f_A53 has a bound of 1.25 ulp, which it needs only for x near 1
 * with a huge y. At 32f_A21 and 32f_A24 the last bit of a result can depend on the neighbouring elements.
 * Complex: e^(y log x), with the special values that this gives; 0^0 is a NaN. The product is formed in
 * doubles, so at every level of 64fc the error grows like |y log x| ulp, to some 25 for parts below 3; 32fc
 * feels that from |y log x| = 2^26 on. StatusOverflow when a part of the result is infinite, but only if all
 * four parts of the arguments are finite and nonzero. Unmasked SSE exceptions can trap. */
Status MTHVM_CALL mthsPow_32f_A11(const float* src1, const float* src2, float* dst, int len);
Status MTHVM_CALL mthsPow_32f_A21(const float* src1, const float* src2, float* dst, int len);
Status MTHVM_CALL mthsPow_32f_A24(const float* src1, const float* src2, float* dst, int len);
Status MTHVM_CALL mthsPow_64f_A26(const double* src1, const double* src2, double* dst, int len);
Status MTHVM_CALL mthsPow_64f_A50(const double* src1, const double* src2, double* dst, int len);
Status MTHVM_CALL mthsPow_64f_A53(const double* src1, const double* src2, double* dst, int len);
Status MTHVM_CALL mthsPow_32fc_A11(const Complex32fc* src1, const Complex32fc* src2, Complex32fc* dst,
                                   int len);
Status MTHVM_CALL mthsPow_32fc_A21(const Complex32fc* src1, const Complex32fc* src2, Complex32fc* dst,
                                   int len);
Status MTHVM_CALL mthsPow_32fc_A24(const Complex32fc* src1, const Complex32fc* src2, Complex32fc* dst,
                                   int len);
Status MTHVM_CALL mthsPow_64fc_A26(const Complex64fc* src1, const Complex64fc* src2, Complex64fc* dst,
                                   int len);
Status MTHVM_CALL mthsPow_64fc_A50(const Complex64fc* src1, const Complex64fc* src2, Complex64fc* dst,
                                   int len);
Status MTHVM_CALL mthsPow_64fc_A53(const Complex64fc* src1, const Complex64fc* src2, Complex64fc* dst,
                                   int len);

/* Powx: x^y, with one y for all elements.
 * As Pow, and 32f_A11 too may give 1^y and x^0 as 1 only to within its level. On real types y = 2 is one
 * multiplication, correctly rounded. */
Status MTHVM_CALL mthsPowx_32f_A11(const float* src, float y, float* dst, int len);
Status MTHVM_CALL mthsPowx_32f_A21(const float* src, float y, float* dst, int len);
Status MTHVM_CALL mthsPowx_32f_A24(const float* src, float y, float* dst, int len);
Status MTHVM_CALL mthsPowx_64f_A26(const double* src, double y, double* dst, int len);
Status MTHVM_CALL mthsPowx_64f_A50(const double* src, double y, double* dst, int len);
Status MTHVM_CALL mthsPowx_64f_A53(const double* src, double y, double* dst, int len);
Status MTHVM_CALL mthsPowx_32fc_A11(const Complex32fc* src, Complex32fc y, Complex32fc* dst, int len);
Status MTHVM_CALL mthsPowx_32fc_A21(const Complex32fc* src, Complex32fc y, Complex32fc* dst, int len);
Status MTHVM_CALL mthsPowx_32fc_A24(const Complex32fc* src, Complex32fc y, Complex32fc* dst, int len);
Status MTHVM_CALL mthsPowx_64fc_A26(const Complex64fc* src, Complex64fc y, Complex64fc* dst, int len);
Status MTHVM_CALL mthsPowx_64fc_A50(const Complex64fc* src, Complex64fc y, Complex64fc* dst, int len);
Status MTHVM_CALL mthsPowx_64fc_A53(const Complex64fc* src, Complex64fc y, Complex64fc* dst, int len);

/* ==== Trigonometric functions ============================================================================ */

/* ==== Inverse trigonometric functions ==================================================================== */

/* ==== Hyperbolic functions and their inverses ============================================================ */

/* ==== Error function and normal distribution ============================================================= */

/* clang-format on */

#ifdef __cplusplus
}
#endif

#endif /* MTHVM_H */
