// The 80-bit numbers of the x87 unit. Their arithmetic follows the x87 control word, never MXCSR.
#pragma once

#include <bit>
#include <cstdint>

namespace mthvm {

using Extended = long double;

// The conversions are spelled out because GCC would join two of them into one SSE instruction, which
// obeys denormals-are-zero, flush-to-zero and the rounding mode of MXCSR.
inline Extended toExtended(const float& x) {
  Extended result;
  asm("flds %1" : "=t"(result) : "m"(x));
  return result;
}

inline Extended toExtended(const double& x) {
  Extended result;
  asm("fldl %1" : "=t"(result) : "m"(x));
  return result;
}

// The same for a double in an array, which need not be aligned to 8 bytes.
struct Unaligned64 {
  char bytes[8];
};

inline Extended loadExtended(const double* x) {
  Extended result;
  asm("fldl %1" : "=t"(result) : "m"(*reinterpret_cast<const Unaligned64*>(x)));
  return result;
}

inline void storeRounded(double* destination, Extended x) {
  asm("fstpl %0" : "=m"(*reinterpret_cast<Unaligned64*>(destination)) : "t"(x) : "st");
}

inline void storeRounded(float& destination, Extended x) {
  asm("fstps %0" : "=m"(destination) : "t"(x) : "st");
}
inline void storeRounded(double& destination, Extended x) {
  asm("fstpl %0" : "=m"(destination) : "t"(x) : "st");
}

// ---- Fields -----------------------------------------------------------------------------------------

// The layout in memory. Padding follows, to 12 bytes in the DLL and to 16 on the host.
struct [[gnu::may_alias]] ExtendedFields {
  uint64_t significand;  // its top bit is the integer bit
  uint16_t signAndExponent;
};

constexpr int ExtendedBias = 16383;

inline ExtendedFields fieldsOf(Extended x) {
  ExtendedFields fields;
  asm("fstpt %0" : "=m"(fields) : "t"(x) : "st");
  return fields;
}

inline Extended fromFields(const ExtendedFields& fields) {
  Extended result;
  asm("fldt %1" : "=t"(result) : "m"(fields));
  return result;
}

inline bool hasSignBit(Extended x) { return fieldsOf(x).signAndExponent >> 15; }

// floor(log2 |x|) of a normal number. Zeros and subnormals give -16383, infinities and NaNs 16384.
inline int exponentOf(Extended x) { return (fieldsOf(x).signAndExponent & 0x7FFF) - ExtendedBias; }

// 2^n, for -16382 <= n <= 16383.
inline Extended extendedPowerOfTwo(int n) {
  // A float is stored in one piece and loaded at once. Ten bytes, or a double in 32-bit code, would be stored
  // in pieces, and the load would wait for them all to reach the cache.
  if (n >= -126 && n <= 127) return toExtended(std::bit_cast<float>(uint32_t(n + 127) << 23));
  return fromFields({uint64_t(1) << 63, uint16_t(n + ExtendedBias)});
}

// The lowest `Count` bits of a word as a whole number. They are cut out in the vector unit: 32-bit code would
// store them in two halves, and the x87 unit would wait for both to reach the cache.
template <int Count>
inline Extended lowBitsAsExtended(const uint64_t& word) {
  int64_t low;
  double scratch;
  asm("movq %2, %1; psllq %3, %1; psrlq %3, %1; movq %1, %0"
      : "=m"(low), "=x"(scratch)
      : "m"(word), "i"(64 - Count));
  return low;
}

// Constants that the compiler is to leave where they are, as operands in memory. It would widen doubles to
// ten bytes, which are slow to load, or crowd the register stack with them.
template <class T>
inline const T& inMemory(const T& constants) {
  const T* address = &constants;
  asm("" : "+r"(address));
  return *address;
}

// ---- Single instructions ----------------------------------------------------------------------------

inline Extended abs(Extended x) { return __builtin_fabsl(x); }

inline Extended sqrt(Extended x) {
  asm("fsqrt" : "+t"(x));
  return x;
}

// The angle of the point (x, y), by FPATAN.
inline Extended x87Atan2(Extended y, Extended x) {
  asm("fpatan" : "+t"(x) : "u"(y) : "st(1)");
  return x;
}

// factor * log2 x, by FYL2X.
inline Extended x87ScaledLog2(Extended factor, Extended x) {
  asm("fyl2x" : "+t"(x) : "u"(factor) : "st(1)");
  return x;
}

}  // namespace mthvm
