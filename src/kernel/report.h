// How a kernel reports an element that deserves a warning.
#pragma once

#include "mthvm.h"

namespace mthvm {

// Called once for each reported element, after its result is stored. The arrays are the whole arrays of
// the call; a kernel with one source or one destination passes it twice. Defined in entry/.
void ownErrorHook(Status code, int index, const void* src1, const void* src2, void* dst1, void* dst2,
                  const char* name);

// The name of a kernel that has no text: it reads as empty, and only its address tells whose it is.
struct KernelNameSlot {
  char text[4] = {};
};

// A name helper calls the hook with the name text of its family.
struct NameHelper {
  char text[16] = {};

  void operator()(Status code, int index, const void* src1, const void* src2, void* dst1, void* dst2) const {
    ownErrorHook(code, index, src1, src2, dst1, dst2, text);
  }
};

constexpr NameHelper ownErrorAcosh_32f = {"qsAcosh"};
constexpr NameHelper ownErrorAcosh_64f = {"qdAcosh"};
constexpr NameHelper ownErrorAsin_32f = {"qsAsin"};
constexpr NameHelper ownErrorAtanh_32f = {"qsAtanh"};
constexpr NameHelper ownErrorAtanh_64f = {"qdAtanh"};
constexpr NameHelper ownErrorCdfNormInv_32f = {"qsCdfNormInv"};
constexpr NameHelper ownErrorCdfNormInv_64f = {"qdCdfNormInv"};
constexpr NameHelper ownErrorCosh_32f = {"qsCosh"};
constexpr NameHelper ownErrorDiv_32f = {"qsDiv"};
constexpr NameHelper ownErrorDiv_64f = {"qdDiv"};
constexpr NameHelper ownErrorErfc_32f = {"qsErfc"};
constexpr NameHelper ownErrorErfc_64f = {"qdErfc"};
constexpr NameHelper ownErrorErfcInv_32f = {"qsErfcInv"};
constexpr NameHelper ownErrorErfcInv_64f = {"qdErfcInv"};
constexpr NameHelper ownErrorExp_32f = {"qsExp"};
constexpr NameHelper ownErrorExp_64f = {"qdExp"};
constexpr NameHelper ownErrorInv_32f = {"qsInv"};
constexpr NameHelper ownErrorInv_64f = {"qdInv"};
constexpr NameHelper ownErrorInvCbrt_32f = {"qsInvCbrt"};
constexpr NameHelper ownErrorInvCbrt_64f = {"qdInvCbrt"};
constexpr NameHelper ownErrorInvSqrt_32f = {"qsInvSqrt"};
constexpr NameHelper ownErrorInvSqrt_64f = {"qdInvSqrt"};
constexpr NameHelper ownErrorLn_64f = {"qdLn"};
constexpr NameHelper ownErrorLog10_32f = {"qsLog10"};
constexpr NameHelper ownErrorLog10_64f = {"qdLog10"};
constexpr NameHelper ownErrorPow3o2_64f = {"qdPow3o2"};
constexpr NameHelper ownErrorPow_32f = {"qsPow"};
constexpr NameHelper ownErrorPowx_32f = {"qsPowx"};
constexpr NameHelper ownErrorSinh_32f = {"qsSinh"};
constexpr NameHelper ownErrorSinh_64f = {"qdSinh"};
constexpr NameHelper ownErrorSqrt_32f = {"qsSqrt"};
constexpr NameHelper ownErrorSqrt_64f = {"qdSqrt"};
constexpr NameHelper ownErrorTan_32f = {"sTan_HA"};

}  // namespace mthvm
