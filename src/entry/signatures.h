// The argument lists of the exports and their kernels, by the words of the export list.
#pragma once

#include "mthvm.h"

namespace mthvm::signature {

using Element_32f = float;
using Element_64f = double;
using Element_32fc = Complex32fc;
using Element_64fc = Complex64fc;

template <class T>
using OneInput = Status MTHVM_CALL(const T* src, T* dst, int len);
template <class T>
using TwoInputs = Status MTHVM_CALL(const T* src1, const T* src2, T* dst, int len);
template <class T>
using TwoOutputs = Status MTHVM_CALL(const T* src, T* dst1, T* dst2, int len);
template <class T>
using InputAndScalar = Status MTHVM_CALL(const T* src, T value, T* dst, int len);
template <class T>
using ComplexToReal = Status MTHVM_CALL(const T* src, decltype(T::re)* dst, int len);
template <class T>
using RealToComplex = Status MTHVM_CALL(const decltype(T::re)* src, T* dst, int len);

}  // namespace mthvm::signature

#define MTHVM_SIGNATURE(shape, type) mthvm::signature::shape<mthvm::signature::Element_##type>
