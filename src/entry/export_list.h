// The one list of the library's math names. The thunks, the wrappers, both dispatch tables, the export
// definitions and the catalogue of the tests and the benchmark are all made from it.
//
// Define either or both of these macros, then include the file; it undefines them again.
//
//   MTHVM_RECORD(family, type, shape, mid, high, fast)   a family and type, with its three kernels
//   MTHVM_NAME(name, family, type, shape, slot)          an exported name, with the slot that serves it

// clang-format off
#ifndef MTHVM_RECORD
#define MTHVM_RECORD(family, type, shape, mid, high, fast)
#endif
#ifndef MTHVM_NAME
#define MTHVM_NAME(name, family, type, shape, slot)
#endif

// Three names. The last three arguments say which kernel serves the fast, the mid and the high one.
#define LEVELS(f, t, s, fast, mid, high) \
  MTHVM_RECORD(f, t, s, owns##f##_##t##_##mid, owns##f##_##t##_##high, owns##f##_##t##_##fast) NAMES_##t(f, t, s)
// One name, with an accuracy suffix or without.
#define FULL(f, t, s, high) SOLE(f, t, s, f##_##t##_##high)
#define PLAIN(f, t, s) SOLE(f, t, s, f##_##t)

#define SOLE(f, t, s, n) MTHVM_RECORD(f, t, s, owns##n, owns##n, owns##n) MTHVM_NAME(mths##n, f, t, s, AccuracyHigh)
#define NAMES_32f(f, t, s) NAMES(f, t, s, A11, A21, A24)
#define NAMES_32fc(f, t, s) NAMES(f, t, s, A11, A21, A24)
#define NAMES_64f(f, t, s) NAMES(f, t, s, A26, A50, A53)
#define NAMES_64fc(f, t, s) NAMES(f, t, s, A26, A50, A53)
#define NAMES(f, t, s, fast, mid, high)                      \
  MTHVM_NAME(mths##f##_##t##_##fast, f, t, s, AccuracyFast)  \
  MTHVM_NAME(mths##f##_##t##_##mid, f, t, s, AccuracyMid)    \
  MTHVM_NAME(mths##f##_##t##_##high, f, t, s, AccuracyHigh)

// In export order: the names ascend by their bytes. The shapes are those of signatures.h.
FULL(Abs, 32f, OneInput, A24)
LEVELS(Abs, 32fc, ComplexToReal, A11, A21, A24)
FULL(Abs, 64f, OneInput, A53)
LEVELS(Abs, 64fc, ComplexToReal, A26, A50, A53)
LEVELS(Acos, 32f, OneInput, A11, A21, A24)
LEVELS(Acos, 32fc, OneInput, A24, A24, A24)
LEVELS(Acos, 64f, OneInput, A26, A50, A53)
LEVELS(Acos, 64fc, OneInput, A53, A53, A53)
LEVELS(Acosh, 32f, OneInput, A11, A24, A24)
LEVELS(Acosh, 32fc, OneInput, A24, A24, A24)
LEVELS(Acosh, 64f, OneInput, A50, A50, A53)
LEVELS(Acosh, 64fc, OneInput, A53, A53, A53)
FULL(Add, 32f, TwoInputs, A24)
FULL(Add, 32fc, TwoInputs, A24)
FULL(Add, 64f, TwoInputs, A53)
FULL(Add, 64fc, TwoInputs, A53)
LEVELS(Arg, 32fc, ComplexToReal, A11, A21, A24)
LEVELS(Arg, 64fc, ComplexToReal, A26, A50, A53)
LEVELS(Asin, 32f, OneInput, A11, A21, A24)
LEVELS(Asin, 32fc, OneInput, A24, A24, A24)
LEVELS(Asin, 64f, OneInput, A26, A50, A53)
LEVELS(Asin, 64fc, OneInput, A53, A53, A53)
LEVELS(Asinh, 32f, OneInput, A11, A24, A24)
LEVELS(Asinh, 32fc, OneInput, A24, A24, A24)
LEVELS(Asinh, 64f, OneInput, A50, A50, A53)
LEVELS(Asinh, 64fc, OneInput, A53, A53, A53)
LEVELS(Atan2, 32f, TwoInputs, A11, A21, A24)
LEVELS(Atan2, 64f, TwoInputs, A26, A50, A53)
LEVELS(Atan, 32f, OneInput, A11, A21, A24)
LEVELS(Atan, 32fc, OneInput, A24, A24, A24)
LEVELS(Atan, 64f, OneInput, A26, A53, A53)
LEVELS(Atan, 64fc, OneInput, A53, A53, A53)
LEVELS(Atanh, 32f, OneInput, A11, A21, A24)
LEVELS(Atanh, 32fc, OneInput, A24, A24, A24)
LEVELS(Atanh, 64f, OneInput, A50, A50, A53)
LEVELS(Atanh, 64fc, OneInput, A53, A53, A53)
LEVELS(CIS, 32fc, RealToComplex, A11, A21, A24)
LEVELS(CIS, 64fc, RealToComplex, A26, A50, A53)
LEVELS(CdfNormInv, 32f, OneInput, A11, A21, A24)
LEVELS(CdfNormInv, 64f, OneInput, A26, A50, A53)
LEVELS(CdfNorm, 32f, OneInput, A11, A21, A24)
LEVELS(CdfNorm, 64f, OneInput, A26, A50, A53)
PLAIN(Ceil, 32f, OneInput)
PLAIN(Ceil, 64f, OneInput)
FULL(Conj, 32fc, OneInput, A24)
FULL(Conj, 64fc, OneInput, A53)
LEVELS(Cos, 32f, OneInput, A11, A21, A24)
LEVELS(Cos, 32fc, OneInput, A24, A24, A24)
LEVELS(Cos, 64f, OneInput, A26, A50, A53)
LEVELS(Cos, 64fc, OneInput, A53, A53, A53)
LEVELS(Cosh, 32f, OneInput, A11, A21, A24)
LEVELS(Cosh, 32fc, OneInput, A24, A24, A24)
LEVELS(Cosh, 64f, OneInput, A26, A50, A53)
LEVELS(Cosh, 64fc, OneInput, A53, A53, A53)
LEVELS(Div, 32f, TwoInputs, A11, A21, A24)
LEVELS(Div, 32fc, TwoInputs, A11, A24, A24)
LEVELS(Div, 64f, TwoInputs, A50, A50, A53)
LEVELS(Div, 64fc, TwoInputs, A26, A53, A53)
LEVELS(ErfInv, 32f, OneInput, A11, A21, A24)
LEVELS(ErfInv, 64f, OneInput, A26, A50, A53)
LEVELS(Erf, 32f, OneInput, A11, A21, A24)
LEVELS(Erf, 64f, OneInput, A26, A50, A53)
LEVELS(ErfcInv, 32f, OneInput, A11, A21, A24)
LEVELS(ErfcInv, 64f, OneInput, A26, A50, A53)
LEVELS(Erfc, 32f, OneInput, A11, A21, A24)
LEVELS(Erfc, 64f, OneInput, A50, A50, A53)
LEVELS(Exp, 32f, OneInput, A11, A21, A24)
LEVELS(Exp, 64f, OneInput, A26, A50, A53)
LEVELS(Expm1, 32f, OneInput, A24, A24, A24)
LEVELS(Expm1, 64f, OneInput, A26, A50, A53)
PLAIN(Floor, 32f, OneInput)
PLAIN(Floor, 64f, OneInput)
LEVELS(Inv, 32f, OneInput, A11, A21, A24)
LEVELS(Inv, 64f, OneInput, A50, A50, A53)
LEVELS(Ln, 32f, OneInput, A11, A21, A24)
LEVELS(Ln, 64f, OneInput, A26, A53, A53)
LEVELS(Log10, 32f, OneInput, A11, A21, A24)
LEVELS(Log10, 64f, OneInput, A26, A50, A53)
LEVELS(Log1p, 32f, OneInput, A11, A21, A24)
LEVELS(Log1p, 64f, OneInput, A26, A50, A53)
PLAIN(Modf, 32f, TwoOutputs)
PLAIN(Modf, 64f, TwoOutputs)
LEVELS(MulByConj, 32fc, TwoInputs, A11, A24, A24)
LEVELS(MulByConj, 64fc, TwoInputs, A26, A53, A53)
FULL(Mul, 32f, TwoInputs, A24)
LEVELS(Mul, 32fc, TwoInputs, A11, A24, A24)
FULL(Mul, 64f, TwoInputs, A53)
LEVELS(Mul, 64fc, TwoInputs, A26, A53, A53)
PLAIN(NearbyInt, 32f, OneInput)
PLAIN(NearbyInt, 64f, OneInput)
LEVELS(Pow, 32f, TwoInputs, A11, A24, A24)
LEVELS(Pow, 32fc, TwoInputs, A24, A24, A24)
LEVELS(Pow, 64f, TwoInputs, A26, A50, A53)
LEVELS(Pow, 64fc, TwoInputs, A53, A53, A53)
LEVELS(Powx, 32f, InputAndScalar, A11, A24, A24)
LEVELS(Powx, 32fc, InputAndScalar, A24, A24, A24)
LEVELS(Powx, 64f, InputAndScalar, A26, A50, A53)
LEVELS(Powx, 64fc, InputAndScalar, A53, A53, A53)
PLAIN(Rint, 32f, OneInput)
PLAIN(Rint, 64f, OneInput)
PLAIN(Round, 32f, OneInput)
PLAIN(Round, 64f, OneInput)
LEVELS(SinCos, 32f, TwoOutputs, A11, A21, A24)
LEVELS(SinCos, 64f, TwoOutputs, A26, A50, A53)
LEVELS(Sin, 32f, OneInput, A11, A21, A24)
LEVELS(Sin, 32fc, OneInput, A24, A24, A24)
LEVELS(Sin, 64f, OneInput, A26, A50, A53)
LEVELS(Sin, 64fc, OneInput, A53, A53, A53)
LEVELS(Sinh, 32f, OneInput, A11, A21, A24)
LEVELS(Sinh, 32fc, OneInput, A24, A24, A24)
LEVELS(Sinh, 64f, OneInput, A50, A50, A53)
LEVELS(Sinh, 64fc, OneInput, A53, A53, A53)
FULL(Sqr, 32f, OneInput, A24)
FULL(Sqr, 64f, OneInput, A53)
FULL(Sub, 32f, TwoInputs, A24)
FULL(Sub, 32fc, TwoInputs, A24)
FULL(Sub, 64f, TwoInputs, A53)
FULL(Sub, 64fc, TwoInputs, A53)
LEVELS(Tan, 32f, OneInput, A11, A21, A24)
LEVELS(Tan, 32fc, OneInput, A24, A24, A24)
LEVELS(Tan, 64f, OneInput, A26, A50, A53)
LEVELS(Tan, 64fc, OneInput, A53, A53, A53)
LEVELS(Tanh, 32f, OneInput, A11, A21, A24)
LEVELS(Tanh, 32fc, OneInput, A24, A24, A24)
LEVELS(Tanh, 64f, OneInput, A50, A50, A53)
LEVELS(Tanh, 64fc, OneInput, A53, A53, A53)
PLAIN(Trunc, 32f, OneInput)
PLAIN(Trunc, 64f, OneInput)

#undef LEVELS
#undef FULL
#undef PLAIN
#undef SOLE
#undef NAMES_32f
#undef NAMES_32fc
#undef NAMES_64f
#undef NAMES_64fc
#undef NAMES
#undef MTHVM_RECORD
#undef MTHVM_NAME
// clang-format on
