// The library under test: a catalogue of its names, and one way to call them all.
#pragma once

#include <array>
#include <cstdint>
#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "mthvm.h"

namespace harness {

// From loaders/.
extern const char* const libraryKind;
void* findExport(std::string_view name);

enum class Shape { OneInput, TwoInputs, TwoOutputs, InputAndScalar, ComplexToReal, RealToComplex };

// The real numbers that go into one element and that come out of it, in the order of the arguments, real
// part before imaginary. Floats are held exactly, NaNs with their bits.
using Arguments = std::array<double, 4>;
using Results = std::array<double, 2>;

// The arrays of a call. A function ignores those it does not have, and takes its scalar from src2[0].
struct Arrays {
  const void* src1;
  const void* src2;
  void* dst1;
  void* dst2;
};

struct Function {
  std::string name;  // without the prefix: "Exp_32f_A24"
  std::string family, type;
  std::string level;  // "A24", or empty
  Shape shape;
  void* address;
  Status (*invoke)(void* address, const Arrays&, int len);

  Status operator()(const Arrays& arrays, int len) const { return invoke(address, arrays, len); }

  bool isSingle() const { return type.starts_with("32"); }
  bool isComplex() const { return type.ends_with('c'); }
  int sources() const { return shape == Shape::TwoInputs || shape == Shape::InputAndScalar ? 2 : 1; }
  int destinations() const { return shape == Shape::TwoOutputs ? 2 : 1; }
  int sourceParts() const { return isComplex() && shape != Shape::RealToComplex ? 2 : 1; }
  int destinationParts() const { return isComplex() && shape != Shape::ComplexToReal ? 2 : 1; }
  int argumentCount() const { return sources() * sourceParts(); }
  int resultCount() const { return destinations() * destinationParts(); }
  int partBytes() const { return isSingle() ? 4 : 8; }
  int sourceBytes() const { return sourceParts() * partBytes(); }
  int destinationBytes() const { return destinationParts() * partBytes(); }

  // A selector lists alternatives between spaces. Each is a family, a type or a level, or several of them
  // joined as in the name: "32f", "A50 A26", "64fc_A53", "Exp_32f". "*" selects all, and "" none.
  bool isIn(std::string_view selector) const;
};

inline std::ostream& operator<<(std::ostream& out, const Function& f) { return out << f.name; }

// In export order.
const std::vector<Function>& functions();

// The names of one family and type, which are adjacent.
using Record = std::span<const Function>;
std::vector<Record> records();

// ---- The caller's floating-point environment --------------------------------------------------------

struct Environment {
  uint32_t mxcsr = 0x1F80;
  uint16_t x87Control = 0x27F;  // as a Windows thread starts

  bool roundsToNearest() const { return (mxcsr & 0x6000) == 0; }
  bool flushesToZero() const { return mxcsr & 0x8000; }
  bool denormalsAreZero() const { return mxcsr & 0x40; }
  bool isDefault() const { return roundsToNearest() && !flushesToZero() && !denormalsAreZero(); }
};

constexpr Environment RoundingDown = {0x3F80, 0x67F}, RoundingUp = {0x5F80, 0xA7F},
                      RoundingTowardZero = {0x7F80, 0xE7F}, FlushToZero = {0x9F80},
                      DenormalsAreZero = {0x1FC0};
constexpr Environment everyRounding[] = {{}, RoundingDown, RoundingUp, RoundingTowardZero};
constexpr Environment everyMode[] = {{},          RoundingDown,     RoundingUp, RoundingTowardZero,
                                     FlushToZero, DenormalsAreZero, {0x9FC0}};

// What a call left behind.
struct Aftermath {
  Status status;
  Environment environment;
  uint16_t x87Status, x87Tags;
};

// `x87Flags` are raised before the call; they must be masked.
Aftermath callIn(Environment, const Function&, const Arrays&, int len, uint16_t x87Flags = 0);

// ---- Between numbers and arrays ---------------------------------------------------------------------

using Bytes = std::vector<unsigned char>;

// The arrays for a list of arguments. The scalar of Powx is that of the first element.
struct Buffers {
  Bytes src1, src2, dst1, dst2;

  Buffers(const Function&, std::span<const Arguments>);
  Arrays arrays() { return {src1.data(), src2.data(), dst1.data(), dst2.data()}; }
};

Results resultAt(const Function&, const Arrays&, int index);

struct Outcome {
  std::vector<Results> results;
  Status status = StatusNoError;
};

// One call, or for Powx one for each run of equal exponents; the status is the last warning.
Outcome evaluate(const Function&, std::span<const Arguments>, Environment = {});

// In hexadecimal, as a test failure shows them.
std::string toText(std::span<const double> numbers);
std::string describe(const Function&, const Arguments&, const Results&, Environment = {});

}  // namespace harness
