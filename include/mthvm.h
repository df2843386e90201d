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
 *            next to underflow. Those are the settings of MXCSR; the elements that a family computes
 *            on the x87 unit follow the rounding and precision of the x87 control word instead. Unless
 *            a family says otherwise, a real function of one argument overflows as the mode does (to an
 *            infinity, or to the largest finite number where the mode rounds toward zero) and gives an
 *            exact zero the sign that IEEE 754 gives it, so that ln 1 = +0 also when rounding down; and
 *            flush-to-zero does not make 0 of its result where the argument is normal and the true value
 *            more than a few ulps above the subnormal numbers.
 *
 * Arrays     `len` counts elements. No alignment is needed. A destination may be the very same array
 *            as a source of the same element type, and must not overlap it in any other way.
 *
 * Status     Negative: an error, and nothing was written. Positive: a warning about the last element
 *            that deserved one; every element has been computed. A NaN argument gives a NaN and no
 *            warning, unless a family says otherwise.
 *
 * NaNs       A signalling NaN argument gives a quiet NaN, as arithmetic does, unless a family says that
 *            a name hands it on bit for bit.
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

/* Add, Sub: src1 + src2 and src1 - src2, correctly rounded.
 * Real overflow gives no warning. Complex: StatusOverflow when a part of the result is infinite and no part
 * of an operand is. On 64f the arrays may overlap in any way; elements are then taken in ascending order. */
Status MTHVM_CALL mthsAdd_32f_A24(const float* src1, const float* src2, float* dst, int len);
Status MTHVM_CALL mthsAdd_64f_A53(const double* src1, const double* src2, double* dst, int len);
Status MTHVM_CALL mthsAdd_32fc_A24(const Complex32fc* src1, const Complex32fc* src2, Complex32fc* dst,
                                   int len);
Status MTHVM_CALL mthsAdd_64fc_A53(const Complex64fc* src1, const Complex64fc* src2, Complex64fc* dst,
                                   int len);
Status MTHVM_CALL mthsSub_32f_A24(const float* src1, const float* src2, float* dst, int len);
Status MTHVM_CALL mthsSub_64f_A53(const double* src1, const double* src2, double* dst, int len);
Status MTHVM_CALL mthsSub_32fc_A24(const Complex32fc* src1, const Complex32fc* src2, Complex32fc* dst,
                                   int len);
Status MTHVM_CALL mthsSub_64fc_A53(const Complex64fc* src1, const Complex64fc* src2, Complex64fc* dst,
                                   int len);

/* Mul: src1 * src2. MulByConj: src1 * conj(src2).
 * Real: correctly rounded, with no warning; on 64f the arrays may overlap as for Add.
 * Complex: StatusOverflow when finite operands give an infinite part. An infinity times anything but a zero
 * or a NaN is an infinity. A11 and A26, however, use the plain formula: they never warn, and are right only
 * while its products do not overflow. */
Status MTHVM_CALL mthsMul_32f_A24(const float* src1, const float* src2, float* dst, int len);
Status MTHVM_CALL mthsMul_64f_A53(const double* src1, const double* src2, double* dst, int len);
Status MTHVM_CALL mthsMul_32fc_A11(const Complex32fc* src1, const Complex32fc* src2, Complex32fc* dst,
                                   int len);
Status MTHVM_CALL mthsMul_32fc_A21(const Complex32fc* src1, const Complex32fc* src2, Complex32fc* dst,
                                   int len);
Status MTHVM_CALL mthsMul_32fc_A24(const Complex32fc* src1, const Complex32fc* src2, Complex32fc* dst,
                                   int len);
Status MTHVM_CALL mthsMul_64fc_A26(const Complex64fc* src1, const Complex64fc* src2, Complex64fc* dst,
                                   int len);
Status MTHVM_CALL mthsMul_64fc_A50(const Complex64fc* src1, const Complex64fc* src2, Complex64fc* dst,
                                   int len);
Status MTHVM_CALL mthsMul_64fc_A53(const Complex64fc* src1, const Complex64fc* src2, Complex64fc* dst,
                                   int len);
Status MTHVM_CALL mthsMulByConj_32fc_A11(const Complex32fc* src1, const Complex32fc* src2, Complex32fc* dst,
                                         int len);
Status MTHVM_CALL mthsMulByConj_32fc_A21(const Complex32fc* src1, const Complex32fc* src2, Complex32fc* dst,
                                         int len);
Status MTHVM_CALL mthsMulByConj_32fc_A24(const Complex32fc* src1, const Complex32fc* src2, Complex32fc* dst,
                                         int len);
Status MTHVM_CALL mthsMulByConj_64fc_A26(const Complex64fc* src1, const Complex64fc* src2, Complex64fc* dst,
                                         int len);
Status MTHVM_CALL mthsMulByConj_64fc_A50(const Complex64fc* src1, const Complex64fc* src2, Complex64fc* dst,
                                         int len);
Status MTHVM_CALL mthsMulByConj_64fc_A53(const Complex64fc* src1, const Complex64fc* src2, Complex64fc* dst,
                                         int len);

/* Div: src1 / src2.
 * Real: StatusSingularity for a zero divisor, except with a NaN dividend at A11, A21 and A53, or an infinite
 * one at A53. Overflow gives no warning; at every level it is that of MXCSR's mode, an infinity or the
 * largest finite number. A24 and A53 are correctly rounded. At A26 and A50 the last bits can depend on
 * neighbouring elements, and the x87 unit rounds a quotient that does not overflow to nearest, whatever the
 * mode. At 32f_A11 and 32f_A21 a divisor below 2^-126 or from 2^126 on in magnitude is divided on the x87
 * unit, and rounded as its control word says, not as MXCSR does.
 * Complex: StatusOverflow when finite operands give an infinite part. Division by zero gives no warning;
 * zeros and infinities follow C99 Annex G. A11 and A26, however, use the plain formula: they never warn, and
 * are right only while its products neither overflow nor underflow. */
Status MTHVM_CALL mthsDiv_32f_A11(const float* src1, const float* src2, float* dst, int len);
Status MTHVM_CALL mthsDiv_32f_A21(const float* src1, const float* src2, float* dst, int len);
Status MTHVM_CALL mthsDiv_32f_A24(const float* src1, const float* src2, float* dst, int len);
Status MTHVM_CALL mthsDiv_64f_A26(const double* src1, const double* src2, double* dst, int len);
Status MTHVM_CALL mthsDiv_64f_A50(const double* src1, const double* src2, double* dst, int len);
Status MTHVM_CALL mthsDiv_64f_A53(const double* src1, const double* src2, double* dst, int len);
Status MTHVM_CALL mthsDiv_32fc_A11(const Complex32fc* src1, const Complex32fc* src2, Complex32fc* dst,
                                   int len);
Status MTHVM_CALL mthsDiv_32fc_A21(const Complex32fc* src1, const Complex32fc* src2, Complex32fc* dst,
                                   int len);
Status MTHVM_CALL mthsDiv_32fc_A24(const Complex32fc* src1, const Complex32fc* src2, Complex32fc* dst,
                                   int len);
Status MTHVM_CALL mthsDiv_64fc_A26(const Complex64fc* src1, const Complex64fc* src2, Complex64fc* dst,
                                   int len);
Status MTHVM_CALL mthsDiv_64fc_A50(const Complex64fc* src1, const Complex64fc* src2, Complex64fc* dst,
                                   int len);
Status MTHVM_CALL mthsDiv_64fc_A53(const Complex64fc* src1, const Complex64fc* src2, Complex64fc* dst,
                                   int len);

/* Inv: 1 / x.
 * StatusSingularity for a zero; overflow gives no warning. A24 and A53 are correctly rounded. At A26 and A50
 * the last bits can depend on neighbouring elements. At 32f_A11 and 32f_A21 an x below 2^-126 or from 2^126
 * on in magnitude is divided on the x87 unit, and rounded as its control word says, not as MXCSR does; but
 * a quotient that overflows does so as MXCSR's mode says. */
Status MTHVM_CALL mthsInv_32f_A11(const float* src, float* dst, int len);
Status MTHVM_CALL mthsInv_32f_A21(const float* src, float* dst, int len);
Status MTHVM_CALL mthsInv_32f_A24(const float* src, float* dst, int len);
Status MTHVM_CALL mthsInv_64f_A26(const double* src, double* dst, int len);
Status MTHVM_CALL mthsInv_64f_A50(const double* src, double* dst, int len);
Status MTHVM_CALL mthsInv_64f_A53(const double* src, double* dst, int len);

/* Sqr: x * x, correctly rounded, with no warning. The arrays may overlap as for Add on 64f. */
Status MTHVM_CALL mthsSqr_32f_A24(const float* src, float* dst, int len);
Status MTHVM_CALL mthsSqr_64f_A53(const double* src, double* dst, int len);

/* Abs: |x|, with no warning, not even for a modulus that overflows.
 * Real: exact; a NaN keeps its sign. Runs with the caller's exception masks.
 * Complex: an infinite part gives +inf, also beside a NaN. On 64fc a subnormal result may be a few units off.
 * mthsAbs_32fc_A11 has no range handling: it is right for zero, and for moduli from about 1.1e-19 to 1.8e19. */
Status MTHVM_CALL mthsAbs_32f_A24(const float* src, float* dst, int len);
Status MTHVM_CALL mthsAbs_64f_A53(const double* src, double* dst, int len);
Status MTHVM_CALL mthsAbs_32fc_A11(const Complex32fc* src, float* dst, int len);
Status MTHVM_CALL mthsAbs_32fc_A21(const Complex32fc* src, float* dst, int len);
Status MTHVM_CALL mthsAbs_32fc_A24(const Complex32fc* src, float* dst, int len);
Status MTHVM_CALL mthsAbs_64fc_A26(const Complex64fc* src, double* dst, int len);
Status MTHVM_CALL mthsAbs_64fc_A50(const Complex64fc* src, double* dst, int len);
Status MTHVM_CALL mthsAbs_64fc_A53(const Complex64fc* src, double* dst, int len);

/* Conj: the sign bit of the imaginary part is turned, and no other bit changes. */
Status MTHVM_CALL mthsConj_32fc_A24(const Complex32fc* src, Complex32fc* dst, int len);
Status MTHVM_CALL mthsConj_64fc_A53(const Complex64fc* src, Complex64fc* dst, int len);

/* Ceil, Floor, Trunc, Round: the whole number above, below, toward zero, or nearest with halves away from
 * zero, whatever the rounding mode. Exact, with no warning; a zero result has the sign of x. */
Status MTHVM_CALL mthsCeil_32f(const float* src, float* dst, int len);
Status MTHVM_CALL mthsCeil_64f(const double* src, double* dst, int len);
Status MTHVM_CALL mthsFloor_32f(const float* src, float* dst, int len);
Status MTHVM_CALL mthsFloor_64f(const double* src, double* dst, int len);
Status MTHVM_CALL mthsTrunc_32f(const float* src, float* dst, int len);
Status MTHVM_CALL mthsTrunc_64f(const double* src, double* dst, int len);
Status MTHVM_CALL mthsRound_32f(const float* src, float* dst, int len);
Status MTHVM_CALL mthsRound_64f(const double* src, double* dst, int len);

/* Rint, NearbyInt: the whole number that the caller's rounding mode gives, with no warning.
 * Rint raises the inexact flag when that is not x; NearbyInt never does. Both run with the caller's exception
 * masks. */
Status MTHVM_CALL mthsRint_32f(const float* src, float* dst, int len);
Status MTHVM_CALL mthsRint_64f(const double* src, double* dst, int len);
Status MTHVM_CALL mthsNearbyInt_32f(const float* src, float* dst, int len);
Status MTHVM_CALL mthsNearbyInt_64f(const double* src, double* dst, int len);

/* Modf: the whole part and the fraction, both exact and with the sign of x. An infinity has fraction zero. */
Status MTHVM_CALL mthsModf_32f(const float* src, float* dstInt, float* dstFrac, int len);
Status MTHVM_CALL mthsModf_64f(const double* src, double* dstInt, double* dstFrac, int len);

/* ==== Exponentials and logarithms ======================================================================== */

/* Exp: e^x.
 * StatusOverflow when a finite x overflows, StatusUnderflow when it gives a subnormal result or zero.
 * e^+inf = +inf and e^-inf = +0, without a warning. */
Status MTHVM_CALL mthsExp_32f_A11(const float* src, float* dst, int len);
Status MTHVM_CALL mthsExp_32f_A21(const float* src, float* dst, int len);
Status MTHVM_CALL mthsExp_32f_A24(const float* src, float* dst, int len);
Status MTHVM_CALL mthsExp_64f_A26(const double* src, double* dst, int len);
Status MTHVM_CALL mthsExp_64f_A50(const double* src, double* dst, int len);
Status MTHVM_CALL mthsExp_64f_A53(const double* src, double* dst, int len);

/* Expm1: e^x - 1, accurate also for small x.
 * StatusOverflow when a finite x overflows. A zero keeps its sign, +inf gives +inf and -inf gives -1. */
Status MTHVM_CALL mthsExpm1_32f_A11(const float* src, float* dst, int len);
Status MTHVM_CALL mthsExpm1_32f_A21(const float* src, float* dst, int len);
Status MTHVM_CALL mthsExpm1_32f_A24(const float* src, float* dst, int len);
Status MTHVM_CALL mthsExpm1_64f_A26(const double* src, double* dst, int len);
Status MTHVM_CALL mthsExpm1_64f_A50(const double* src, double* dst, int len);
Status MTHVM_CALL mthsExpm1_64f_A53(const double* src, double* dst, int len);

/* Ln: the natural logarithm.
 * A real zero of either sign gives -inf and StatusSingularity, a negative x (also -inf) a NaN and
 * StatusDomain. ln(+inf) = +inf, without a warning.
 * 64f_A50 and 64f_A53 return a NaN argument bit for bit, also a signalling one.
 * The bound of mthsLn_32f_A11 is 8400 ulp; it exceeds 2^13 only near x = 0.78. mthsLn_64f_A26 takes the
 * logarithm of a subnormal x on the x87 unit, rounded as its control word says, not as MXCSR does. */
Status MTHVM_CALL mthsLn_32f_A11(const float* src, float* dst, int len);
Status MTHVM_CALL mthsLn_32f_A21(const float* src, float* dst, int len);
Status MTHVM_CALL mthsLn_32f_A24(const float* src, float* dst, int len);
Status MTHVM_CALL mthsLn_64f_A26(const double* src, double* dst, int len);
Status MTHVM_CALL mthsLn_64f_A50(const double* src, double* dst, int len);
Status MTHVM_CALL mthsLn_64f_A53(const double* src, double* dst, int len);

/* Log10: the common logarithm. The warnings and special values are those of Ln, but of the real names only
 * 64f_A53 returns a NaN argument bit for bit, also a signalling one.
 * A result of mthsLog10_32f_A11 can depend, within the bound, on its neighbours in the array: a block of 8
 * that holds a zero, subnormal, negative, infinite or NaN element is computed whole on the x87 unit, and
 * so is a subnormal x in mthsLog10_64f_A26. Those results are rounded as the x87 control word says, not
 * as MXCSR does. */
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

/* Exp of a complex number: e^x (cos y + i sin y) for z = x + iy.
 * StatusOverflow when both parts of z are finite and nonzero and a part of the result is infinite; so
 * e^(x + 0i) overflows without a warning. No other warnings: underflow gives zeros or subnormal parts
 * quietly. Infinities and NaNs follow C99 Annex G; where y is zero the imaginary part is y, with its sign.
 * A result of mthsExp_64fc_A50 or mthsExp_64fc_A26 can depend, within the bound, on its neighbours in the
 * array: a block of four in which some |y| exceeds 65536 reduces all its y exactly. Their elements with
 * |x| above 708.39 or a part that is not finite are computed on the x87 unit, in 64-bit precision but
 * rounded as the x87 control word says, not as MXCSR does: rounding down, an overflow gives DBL_MAX and
 * no warning.
 * mthsExp_32fc_* and mthsExp_64fc_A53 compute with the caller's SSE exception masks, so an exception unmasked
 * there can trap: inexact in nearly every call, invalid for a NaN part (at 32fc_A11 and 32fc_A21 only for a
 * signalling one), overflow and underflow where a step leaves the range, and denormal, except under
 * denormals-are-zero, for a subnormal part and where a step meets a subnormal number: on 32fc for
 * Re z < -621, where a part of e^z is a subnormal double before it is rounded to float; at 32fc_A11 and
 * 32fc_A21 also for |Re z| < 2^-62, |Im z| < 2^-55 and Re z = -87.3365479; at 64fc_A53 for |Re z| < 2^-510,
 * |Im z| < 2^-339 and |Re z| |Im z|^3 < 2^-1019, the last since the low parts of e^x and of the sine or
 * cosine can then multiply to a subnormal number or to one that is subnormal once scaled back (above
 * 2^-1119 only next to Re z = (Im z)^2/6), and where a part of the result is below 2^-840 in magnitude,
 * since the low part of its product can then be subnormal. Divide-by-zero never traps. */
Status MTHVM_CALL mthsExp_32fc_A11(const Complex32fc* src, Complex32fc* dst, int len);
Status MTHVM_CALL mthsExp_32fc_A21(const Complex32fc* src, Complex32fc* dst, int len);
Status MTHVM_CALL mthsExp_32fc_A24(const Complex32fc* src, Complex32fc* dst, int len);
Status MTHVM_CALL mthsExp_64fc_A26(const Complex64fc* src, Complex64fc* dst, int len);
Status MTHVM_CALL mthsExp_64fc_A50(const Complex64fc* src, Complex64fc* dst, int len);
Status MTHVM_CALL mthsExp_64fc_A53(const Complex64fc* src, Complex64fc* dst, int len);

/* Ln of a complex number: ln |z| + i arg(z), with arg(z) in [-pi, pi]. No warnings, also at zero, where the
 * real part is -inf. Infinities and NaNs follow the rules of C99 Annex G for clog. */
Status MTHVM_CALL mthsLn_32fc_A11(const Complex32fc* src, Complex32fc* dst, int len);
Status MTHVM_CALL mthsLn_32fc_A21(const Complex32fc* src, Complex32fc* dst, int len);
Status MTHVM_CALL mthsLn_32fc_A24(const Complex32fc* src, Complex32fc* dst, int len);
Status MTHVM_CALL mthsLn_64fc_A26(const Complex64fc* src, Complex64fc* dst, int len);
Status MTHVM_CALL mthsLn_64fc_A50(const Complex64fc* src, Complex64fc* dst, int len);
Status MTHVM_CALL mthsLn_64fc_A53(const Complex64fc* src, Complex64fc* dst, int len);

/* Log10 of a complex number: log10 |z| + i arg(z) log10 e, with arg(z) in [-pi, pi]. No warnings, also at
 * zero, where the real part is -inf. Infinities and NaNs follow the rules of C99 Annex G for clog.
 * MXCSR is left alone, and on 64fc a subnormal part of a result raises underflow and inexact there: either
 * can trap if unmasked. */
Status MTHVM_CALL mthsLog10_32fc_A11(const Complex32fc* src, Complex32fc* dst, int len);
Status MTHVM_CALL mthsLog10_32fc_A21(const Complex32fc* src, Complex32fc* dst, int len);
Status MTHVM_CALL mthsLog10_32fc_A24(const Complex32fc* src, Complex32fc* dst, int len);
Status MTHVM_CALL mthsLog10_64fc_A26(const Complex64fc* src, Complex64fc* dst, int len);
Status MTHVM_CALL mthsLog10_64fc_A50(const Complex64fc* src, Complex64fc* dst, int len);
Status MTHVM_CALL mthsLog10_64fc_A53(const Complex64fc* src, Complex64fc* dst, int len);

/* ==== Roots ============================================================================================== */

/* Sqrt: the square root.
 * Real: StatusDomain and a NaN for x < 0. sqrt(-0) = -0. A24 and all three 64f names are correctly rounded.
 * Complex: the root whose real part is not negative; its imaginary part has the sign of that of z, zeros
 * included. Infinities and NaNs as in C99 Annex G, and no warnings. On 64fc, sqrt(+-inf + i NaN) hands the
 * NaN on bit for bit, also a signalling one (as the real part for -inf); 32fc quiets it. The complex names
 * do not mask SSE exceptions: one that the caller has unmasked can trap. */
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

/* Pow: x^y, with x from src1 and y from src2.
 * Real: StatusDomain for a negative finite x with a finite y that is no integer, which gives a NaN, and for
 * zero to a negative power, which gives an infinity. Overflow and underflow are not reported; they round as
 * the mode does, a negative power too (to an infinity or the largest finite number, to a zero or the least
 * subnormal). The special values are those of IEEE 754: 1^y = x^0 = 1 even for a NaN, and (-1)^inf = 1. But
 * at 64f_A26, 1^y and x^0 may be 1 only to within that level. 64f_A53 keeps to 1 ulp also for x near 1 with
 * a huge y, where it comes closest: 0.83 ulp, the worst found, at x = 0x1.002522561b29fp+0,
 * y = -0x1.5d8753d54c3b8p+19. At 32f_A21 and 32f_A24 the last bit of a result can depend on the neighbouring
 * elements, and a NaN argument that gives a NaN comes back bit for bit, also a signalling one (x if both are
 * NaNs).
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
 * multiplication, correctly rounded, which quiets a signalling NaN. At 64f and 32f_A11 y = 1 copies the
 * array bit for bit, a signalling NaN too. */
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

/* Angles are in radians, and may be of any size: they are reduced exactly. Those beyond about 10^4 (floats)
 * or 2^16 (doubles) can take many times as long. For real angles:
 * - At A11 and A26 a sine or cosine can exceed 1 slightly in magnitude.
 * - At A53, and in CIS at A24, the last bit of a result can depend on whether a neighbouring element is that
 *   large, infinite or a NaN.
 * - When rounding down, the sine or tangent of a zero can be the zero of the other sign. */

/* Sin: the sine.
 * Real: StatusDomain for an infinity, which gives a NaN.
 * Complex: StatusOverflow when a part of the result is infinite and both parts of the argument are finite and
 * nonzero, so none for 0 + 1000i. Infinities and NaNs follow C99 Annex G, without a warning. The complex
 * names leave MXCSR alone and raise flags there: overflow and inexact for |Im z| >= 2048, inexact for a real
 * z, underflow and inexact for a subnormal part of a result. Any of these three can trap if unmasked. */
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

/* Cos: the cosine. The warnings, special values and traps are those of Sin. */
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
 * Complex: no warnings. Infinities and NaNs follow C99 Annex G. MXCSR is left alone, and underflow and
 * inexact are raised there for |Im z| >= 512 with a finite Re z (inexact alone where Re z is 0), and where a
 * part of the result is a subnormal double. On 32fc that is the double that is rounded to the float result:
 * its real part is subnormal for |Im z| from 354.54 + ln|sin 2 Re z|/2, which is never below 303.24, to 18.38
 * above that, and a subnormal float part raises nothing. Either can trap if unmasked. */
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
 * Real: atan(+-inf) = +-pi/2. In mthsAtan_32f_A21 an infinity can change the last bits of its neighbours:
 * their block of 8 is computed on the x87 unit, and rounded as its control word says, not as MXCSR does.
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

/* Cosh: the hyperbolic cosine.
 * StatusOverflow for a finite real x with |x| above 89.4159851 (32f) or 710.47586007394386 (64f).
 * cosh(+-inf) = +inf, without a warning.
 * A complex argument gives StatusOverflow when both its parts are finite and nonzero and the result has an
 * infinite part: an overflow on the real axis is not reported. Special values are those of C99 Annex G.
 * The complex names leave MXCSR alone and raise flags there: overflow and inexact for |Re z| >= 2048,
 * inexact for an imaginary z, underflow and inexact for a subnormal part of a result. Any of these three
 * can trap if unmasked. */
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
 * a warning. Complex special values are those of C99 Annex G, and the traps those of Cosh. 64f_A26 and
 * 64f_A50 return a NaN argument bit for bit, also a signalling one. */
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
 * tanh(+-0) = +-0 and tanh(+-inf) = +-1. Complex special values are those of C99 Annex G, also where later
 * editions of C differ: tanh(+-0 + i inf) and tanh(+-0 + i NaN) are NaN + i NaN. On 64f a NaN argument
 * comes back bit for bit, also a signalling one. The complex names leave MXCSR alone, and underflow and
 * inexact are raised there for |Re z| >= 512 with a finite Im z (inexact alone where Im z is 0), and where a
 * part of the result is a subnormal double. On 32fc that is the double that is rounded to the float result:
 * its imaginary part is subnormal for |Re z| from 354.54 + ln|sin 2 Im z|/2, which is never below 303.24, to
 * 18.38 above that, and a subnormal float part raises nothing. Either can trap if unmasked. */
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
 * A real x < 1 gives a NaN and StatusDomain. acosh(1) = +0 and acosh(+inf) = +inf. 32f_A21 and 32f_A24
 * return a NaN argument bit for bit, also a signalling one; 32f_A11 does so when its sign bit is clear.
 * A complex argument gives the principal value, with the cut and the special values of C99 Annex G, and
 * no warning. That holds also where later editions of C differ: acosh(+-0 + i NaN) is NaN + i NaN.
 * MXCSR is left alone, and on 64fc a subnormal part of a result raises underflow and inexact there: either
 * can trap if unmasked. */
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
 * asinh(+-0) = +-0 and asinh(+-inf) = +-inf. On 32f a NaN argument comes back bit for bit, also a
 * signalling one.
 * A complex argument gives the principal value, with the cuts and the special values of C99 Annex G. The
 * traps are those of Acosh. */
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
 * block that holds both leaves StatusSingularity. At A53 the last bit can depend on a neighbour. The real
 * names but 64f_A53 return a NaN argument bit for bit, also a signalling one.
 * A complex argument gives the principal value, with the cuts and the special values of C99 Annex G, and
 * no warning, not even at the poles +-1. The traps are those of Acosh. */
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
