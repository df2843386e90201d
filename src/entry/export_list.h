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
LEVELS(Cbrt, 32f, OneInput, A11, A21, A24)
LEVELS(Cbrt, 64f, OneInput, A50, A50, A53)
LEVELS(Exp, 32f, OneInput, A11, A21, A24)
LEVELS(Hypot, 32f, TwoInputs, A11, A21, A24)
LEVELS(Hypot, 64f, TwoInputs, A26, A50, A53)
LEVELS(InvCbrt, 32f, OneInput, A11, A21, A24)
LEVELS(InvCbrt, 64f, OneInput, A53, A53, A53)
LEVELS(InvSqrt, 32f, OneInput, A11, A21, A24)
LEVELS(InvSqrt, 64f, OneInput, A50, A50, A53)
LEVELS(Pow2o3, 32f, OneInput, A11, A21, A24)
LEVELS(Pow2o3, 64f, OneInput, A26, A50, A53)
LEVELS(Pow3o2, 32f, OneInput, A11, A21, A24)
LEVELS(Pow3o2, 64f, OneInput, A26, A50, A53)
LEVELS(Sqrt, 32f, OneInput, A11, A21, A24)
LEVELS(Sqrt, 32fc, OneInput, A21, A21, A24)
LEVELS(Sqrt, 64f, OneInput, A53, A53, A53)
LEVELS(Sqrt, 64fc, OneInput, A53, A53, A53)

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
