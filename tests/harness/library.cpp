/*
 * Builds a catalogue of the exported functions and calls them through one type-erased signature
 * under a chosen floating-point environment. functions() fills the catalogue once and pairs each
 * address with the instantiation of invoke that knows its signature; records() hands out spans
 * into that list. evaluate cuts the elements into runs that one call can serve, Buffers lays a run
 * out as arrays, and resultAt reads the results back as doubles. callIn swaps the environment
 * around the call itself, so the harness's own arithmetic keeps its usual modes.
 */
#include "harness/library.h"

#include <bit>
#include <cstdio>
#include <cstring>

#include "entry/signatures.h"

namespace harness {
namespace {

// The type of f selects the overload. Here In and Out are deduced separately, so source and
// destination may differ in type.
template <class In, class Out>
Status call(Status(MTHVM_CALL* f)(const In*, Out*, int), const Arrays& a, int len) {
  return f(static_cast<const In*>(a.src1), static_cast<Out*>(a.dst1), len);
}

template <class T>
Status call(mthvm::signature::TwoInputs<T>* f, const Arrays& a, int len) {
  return f(static_cast<const T*>(a.src1), static_cast<const T*>(a.src2), static_cast<T*>(a.dst1), len);
}

template <class T>
Status call(mthvm::signature::TwoOutputs<T>* f, const Arrays& a, int len) {
  return f(static_cast<const T*>(a.src1), static_cast<T*>(a.dst1), static_cast<T*>(a.dst2), len);
}

template <class T>
Status call(mthvm::signature::InputAndScalar<T>* f, const Arrays& a, int len) {
  // Without a src2 the scalar is zero; otherwise only the first element is read.
  T value = {};
  if (a.src2) std::memcpy(&value, a.src2, sizeof value);
  return f(static_cast<const T*>(a.src1), value, static_cast<T*>(a.dst1), len);
}

// The cast is unchecked, so Signature must be the true type of what lies at the address. All
// instantiations share one type, which lets Function store them in one field.
template <class Signature>
Status invoke(void* address, const Arrays& arrays, int len) {
  return call(reinterpret_cast<Signature*>(address), arrays, len);
}

// The 28 bytes of FNSTENV.
struct X87Environment {
  uint32_t control, status, tags, pointers[4];
};

// Between the bits of the two formats. A NaN is converted by hand, so that it stays signalling.
uint64_t widenBits(uint64_t b) {
  // The signalling NaN 0x7F800001 becomes 0x7FF0000020000000: the payload moves up 29 places and
  // the quiet bit stays clear, where a floating-point conversion would set it.
  if ((b & 0x7FFFFFFF) > 0x7F800000) return b >> 31 << 63 | 0x7FFull << 52 | (b & 0x7FFFFF) << 29;
  return std::bit_cast<uint64_t>(double(std::bit_cast<float>(uint32_t(b))));
}

uint64_t narrowBits(uint64_t b) {
  // The shift drops the sign, so whatever exceeds the pattern of infinity is a NaN. Its payload
  // moves back down 29 places, which undoes widenBits exactly.
  if (b << 1 > 0x7FFull << 53) return b >> 63 << 31 | 0x7F800000 | (b >> 29 & 0x7FFFFF);
  return std::bit_cast<uint32_t>(float(std::bit_cast<double>(b)));
}

void putPart(const Function& f, Bytes& array, const double& x) {
  const uint64_t b = f.isSingle() ? narrowBits(std::bit_cast<uint64_t>(x)) : std::bit_cast<uint64_t>(x);
  for (int i = 0; i < f.partBytes(); ++i) array.push_back(b >> 8 * i);
}

void getPart(const Function& f, const void* array, int index, double& x) {
  // A float fills only the low four bytes, and widenBits needs the upper half clear.
  uint64_t b = 0;
  std::memcpy(&b, static_cast<const char*>(array) + index * f.partBytes(), f.partBytes());
  if (f.isSingle()) b = widenBits(b);
  std::memcpy(&x, &b, sizeof x);
}

}  // namespace

bool Function::isIn(std::string_view selector) const {
  if (selector == "*") return true;
  // The added underscores make a word match whole parts only: "_Exp_32f_A24_" contains "_32f_" and
  // "_Exp_32f_", but not "_32_".
  const std::string padded = "_" + name + "_";
  while (!selector.empty()) {
    const std::string_view word = selector.substr(0, selector.find(' '));
    if (padded.find("_" + std::string(word) + "_") != padded.npos) return true;
    selector.remove_prefix(std::min(word.size() + 1, selector.size()));
  }
  return false;
}

const std::vector<Function>& functions() {
  static const std::vector<Function> all = [] {
    const struct {
      const char *name, *family, *type;
      Shape shape;
      decltype(Function::invoke) invoke;
    } names[] = {
#define MTHVM_NAME(name, family, type, shape, slot) \
  {#name, #family, #type, Shape::shape, invoke<MTHVM_SIGNATURE(shape, type)>},
#include "entry/export_list.h"
    };
    std::vector<Function> list;
    for (const auto& n : names) {
      // The text after the last underscore is the level unless it equals the type: "Exp_32f_A24"
      // gives "A24", "Exp_32f" an empty level.
      const std::string name = n.name + std::strlen("mths"), last = name.substr(name.rfind('_') + 1);
      list.push_back(
          {name, n.family, n.type, last == n.type ? "" : last, n.shape, findExport(n.name), n.invoke});
    }
    return list;
  }();
  return all;
}

std::vector<Record> records() {
  std::vector<Record> list;
  for (const Function& f : functions()) {
    // A new span starts empty at f and is then extended by one. Were a family and type to return
    // later in the list, they would get a second record.
    if (list.empty() || list.back()[0].family != f.family || list.back()[0].type != f.type) {
      list.emplace_back(&f, 0);
    }
    list.back() = {list.back().data(), list.back().size() + 1};
  }
  return list;
}

Aftermath callIn(Environment wanted, const Function& f, const Arrays& arrays, int len, uint16_t x87Flags) {
  X87Environment own, during, after;
  uint32_t ownMxcsr, mxcsrAfter;
  // Clearing the flags first leaves x87Flags as the only exception flags set in during.
  asm volatile("fnclex; fnstenv %0; stmxcsr %1" : "=m"(own), "=m"(ownMxcsr));
  during = own;
  during.control = wanted.x87Control;
  during.status |= x87Flags;

  asm volatile("fldenv %0; ldmxcsr %1" : : "m"(during), "m"(wanted.mxcsr) : "memory");
  const Status status = f(arrays, len);
  // Stored before any other floating-point code can add flags. Loading own afterwards also
  // restores the tags, so registers that the call left occupied do not stay so.
  asm volatile("fnstenv %0; stmxcsr %1" : "=m"(after), "=m"(mxcsrAfter) : : "memory");
  asm volatile("fnclex; fldenv %0; ldmxcsr %1" : : "m"(own), "m"(ownMxcsr) : "memory");
  return {status, {mxcsrAfter, uint16_t(after.control)}, uint16_t(after.status), uint16_t(after.tags)};
}

// The fill keeps an element that was never written from passing for a zero.
Buffers::Buffers(const Function& f, std::span<const Arguments> elements)
    : dst1(elements.size() * f.destinationBytes(), 0xA5), dst2(dst1) {
  for (const Arguments& x : elements) {
    for (int i = 0; i < f.argumentCount(); ++i) putPart(f, i < f.sourceParts() ? src1 : src2, x[i]);
  }
}

Results resultAt(const Function& f, const Arrays& arrays, int index) {
  Results y = {};
  // The parts of a complex number are adjacent: element 3 takes parts 6 and 7.
  for (int i = 0; i < f.destinationParts(); ++i)
    getPart(f, arrays.dst1, index * f.destinationParts() + i, y[i]);
  if (f.destinations() == 2) getPart(f, arrays.dst2, index, y[1]);
  return y;
}

Outcome evaluate(const Function& f, std::span<const Arguments> elements, Environment environment) {
  const auto sameScalar = [&](const Arguments& a, const Arguments& b) {
    const int first = f.sourceParts();
    // Comparing bits lets identical NaNs share a call but separates 0 from -0. Exponents 2, 2, 3,
    // 2 make three calls, of lengths 2, 1 and 1.
    return f.shape != Shape::InputAndScalar || std::memcmp(&a[first], &b[first], first * sizeof(double)) == 0;
  };
  Outcome outcome;
  while (!elements.empty()) {
    size_t count = 1;
    while (count < elements.size() && sameScalar(elements[0], elements[count])) ++count;
    Buffers buffers(f, elements.first(count));
    if (const Status status = callIn(environment, f, buffers.arrays(), count).status) outcome.status = status;
    for (size_t i = 0; i < count; ++i) outcome.results.push_back(resultAt(f, buffers.arrays(), i));
    elements = elements.subspan(count);
  }
  return outcome;
}

std::string toText(std::span<const double> numbers) {
  std::string text;
  for (const double x : numbers) {
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%s%a", text.empty() ? "" : ", ", x);
    text += buffer;
  }
  return text;
}

std::string describe(const Function& f, const Arguments& x, const Results& y, Environment environment) {
  char mode[32];
  std::snprintf(mode, sizeof mode, " with MXCSR %#x", environment.mxcsr);
  return f.name + "(" + toText(std::span(x).first(f.argumentCount())) +
         ") = " + toText(std::span(y).first(f.resultCount())) + mode;
}

}  // namespace harness
