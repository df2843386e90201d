// Sin, Cos, SinCos and CIS on doubles, at A53: every argument by table.

#include "kernel/sine_by_table.h"
#include "kernel/skeletons.h"
#include "trig/cis.h"
#include "trig/special.h"

namespace mthvm {

// Computes sine, cosine, both or CIS of doubles from the table, with no range by half turns. Each
// kernel gives wideBlockKernel the same table formula twice, first with reduceModerate and then
// with the default reduction, followed by a routine for infinities and NaNs.
Status KERNEL ownsSin_64f_A53(const double* src, double* dst, int len) {
  return wideBlockKernel<FpEnvStandard, X87Untouched, 4, sinByTable<F64x2, reduceModerate>, sinByTable<F64x2>,
                         ownTrigSpecial_64f>(src, dst, len);
}

Status KERNEL ownsCos_64f_A53(const double* src, double* dst, int len) {
  return wideBlockKernel<FpEnvStandard, X87Untouched, 4, cosByTable<F64x2, reduceModerate>, cosByTable<F64x2>,
                         ownTrigSpecial_64f>(src, dst, len);
}

Status KERNEL ownsSinCos_64f_A53(const double* src, double* dstSin, double* dstCos, int len) {
  return wideBlockKernel<FpEnvStandard, X87Untouched, 4, sinCosByTable<F64x2, reduceModerate>,
                         sinCosByTable<F64x2>, ownSinCosSpecial_64f>(src, dstSin, dstCos, len);
}

// Both formulas need the wrapper, since sinCosByTable yields the sine first and a complex number
// starts with the cosine.
Status KERNEL ownsCIS_64fc_A53(const double* src, Complex64fc* dst, int len) {
  return wideBlockKernel<FpEnvStandard, X87Untouched, 4, cisFormula<sinCosByTable<F64x2, reduceModerate>>,
                         cisFormula<sinCosByTable<F64x2>>, ownCISSpecial_64fc>(src, dst, len);
}

}  // namespace mthvm
