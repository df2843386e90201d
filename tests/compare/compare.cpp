// Compares two builds of the DLL name by name, bit for bit: results, statuses, the calls of the error hook,
// the floating-point state after each call, and every byte around the arrays. See tools/compare.

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <bit>
#include <cfloat>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "harness/samples.h"
#include "loaders/mapped_dll.h"

namespace compare {
namespace {

using namespace harness;

// ---- The error hook ----------------------------------------------------------------------------------

struct HookCall {
  int code, index;
  const void* pointers[4];
  const char* text;
};

constexpr int HookCapacity = 8192;  // a call reports each element once at most

// count can run past HookCapacity, while calls keeps the first HookCapacity entries, so a reader
// has to clamp count before using it as a length.
struct HookLog {
  int count;
  HookCall calls[HookCapacity];
};

// One log for each thread, because the hook runs on the thread that made the call and run()
// compares several functions at once.
thread_local HookLog hookLog;

// Reached by a jump from the hook of either DLL, in the floating-point state of the kernel that reports:
// it stores integers only, so that it leaves that state as it is. A Windows caller aligns the stack to 4.
extern "C" [[gnu::force_align_arg_pointer]] void recordHook(int code, int index, const void* src1,
                                                            const void* src2, void* dst1, void* dst2,
                                                            const char* text) {
  HookLog& log = hookLog;
  if (log.count < HookCapacity) log.calls[log.count] = {code, index, {src1, src2, dst1, dst2}, text};
  // Counted even when the array is full, so that judge() still sees two builds that differ in the
  // number of calls.
  ++log.count;
}

// The hook's address and that of whatever follows it, from the linker's map of the DLL.
std::pair<uint32_t, uint32_t> hookInMap(const std::string& path) {
  std::ifstream map(path);
  if (!map) throw std::runtime_error("cannot read " + path);
  std::vector<uint32_t> addresses;
  uint32_t hook = 0;
  for (std::string line; std::getline(map, line);) {
    // The first hexadecimal number on a line is taken as its address, and lines without one are
    // skipped.
    const size_t at = line.find("0x");
    if (at == line.npos) continue;
    const uint32_t address = std::stoul(line.substr(at), nullptr, 16);
    addresses.push_back(address);
    // The parenthesis in the search keeps a longer name with the same beginning from matching.
    if (line.find("ownErrorHook(") != line.npos) hook = address;
  }
  if (hook == 0) throw std::runtime_error(path + " does not show the error hook");
  // Stays at the maximum if nothing follows the hook, and the size check in divertHook() then
  // passes.
  uint32_t next = UINT32_MAX;
  for (const uint32_t address : addresses) {
    if (address > hook) next = std::min(next, address);
  }
  return {hook, next};
}

// Replaces the hook's empty body with a jump to the recorder.
void divertHook(const MappedDll& dll, const std::string& mapPath) {
  const auto [hook, next] = hookInMap(mapPath);
  // The map gives addresses for the preferred base, so the difference is the offset into the image
  // wherever it was mapped.
  char* place = dll.image + (hook - dll.preferredBase);
  // 0xC3 is a plain return, which an empty body starts with. The jump takes 5 bytes, so the next
  // symbol must lie at least that far on, or the patch would run into it.
  if (next - hook < 5 || uint8_t(*place) != 0xC3) {
    throw std::runtime_error(mapPath + " is not the map of " + dll.path + ", or its hook is not empty");
  }
  unsigned char jump[5] = {0xE9};
  // The operand of E9 counts from the end of the jump. For a place at 0x1000 and a recorder at
  // 0x2000 it is 0x2000 - 0x1005 = 0xFFB; a backward distance wraps modulo 2^32, as the processor
  // expects.
  const uint32_t distance = uintptr_t(&recordHook) - uintptr_t(place + 5);
  std::memcpy(jump + 1, &distance, 4);

  const long page = sysconf(_SC_PAGESIZE);
  // mprotect wants an address on a page boundary, and -page as a mask rounds down to one. The
  // length runs from there to the end of the jump, so that a jump across two pages has both of
  // them opened.
  char* first = reinterpret_cast<char*>(uintptr_t(place) & -page);
  const size_t length = place + 5 - first;
  // The page cannot be executed until the second mprotect, so no other thread may be running code
  // of the DLL meanwhile. run() diverts both hooks before it starts its workers.
  mprotect(first, length, PROT_READ | PROT_WRITE);
  std::memcpy(place, jump, 5);
  mprotect(first, length, PROT_READ | PROT_EXEC);
}

// ---- Arguments ---------------------------------------------------------------------------------------

// A part is held as its bits, in the low half for a float.
uint64_t bitsOf(const Function& f, double x) {
  const uint64_t b = std::bit_cast<uint64_t>(x);
  if (!f.isSingle()) return b;
  // A NaN is narrowed by moving its bits, since a conversion to float would make a signalling NaN
  // quiet. The sign goes from bit 63 to bit 31 and the top 23 mantissa bits are kept:
  // 0x7FF8000000000000 becomes 0x7FC00000.
  if (x != x) return b >> 63 << 31 | 0x7F800000 | (b >> 29 & 0x7FFFFF);
  return std::bit_cast<uint32_t>(float(x));
}

struct Format {
  int width, mantissa;  // bits
  // Patterns of the function's own element type, right-aligned in 64 bits. For a float,
  // exponentMask is 0x7F800000, which is also infinity, and largest, the greatest finite number,
  // is one below it, 0x7F7FFFFF.
  uint64_t signBit, exponentMask, mantissaMask, one, largest;
};

Format formatOf(const Function& f) {
  const int width = f.isSingle() ? 32 : 64, mantissa = f.isSingle() ? 23 : 52;
  const uint64_t signBit = 1ull << (width - 1), mantissaMask = (1ull << mantissa) - 1;
  const uint64_t exponentMask = (signBit - 1) & ~mantissaMask;
  return {width, mantissa, signBit, exponentMask, mantissaMask, bitsOf(f, 1.0), exponentMask - 1};
}

// Parts of every class, and the family's own values from the test samples.
class Draw {
 public:
  // The pool is filled once and then drawn from by part(). Everything follows from f and the seed,
  // so the same pair gives the same sequence of calls again. The object keeps a reference to f,
  // which must outlive it.
  Draw(const Function& f, uint64_t seed) : f(f), format(formatOf(f)), engine(seed) {
    for (const Samples& samples :
         {broadSamples(f, 300, seed), edgeSamples(f), hostileSamples(f, 3000, seed)}) {
      for (const Arguments& x : samples) {
        for (int i = 0; i < f.argumentCount(); ++i) pool.push_back(bitsOf(f, x[i]));
      }
    }
    for (const Case& c : familyOf(f).cases) {
      for (int i = 0; i < f.argumentCount(); ++i) pool.push_back(bitsOf(f, c.arguments[i]));
    }
  }

  // The count must not be 0, as it is the divisor.
  uint64_t below(uint64_t count) { return engine() % count; }

  uint64_t part() {
    const Format& F = format;
    const uint64_t sign = below(2) ? F.signBit : 0, mantissa = engine() & F.mantissaMask;
    // Adding exponentUnit to a pattern steps the exponent by one. For a float it is 2^23, and bias
    // is 0x3F800000 >> 23 = 127.
    const uint64_t exponentUnit = F.mantissaMask + 1, bias = F.one >> F.mantissa;
    switch (below(20)) {
      case 0:
      case 1:
        return engine() & (F.signBit | (F.signBit - 1));  // any bits
      case 2:
      case 3:
      case 4: {
        // In order: zero, the smallest and the largest subnormal, the smallest normal, 1 and its
        // two neighbours, the largest finite number, infinity, 2 and 1/2.
        const uint64_t special[] = {0,
                                    1,
                                    F.mantissaMask,
                                    exponentUnit,
                                    F.one,
                                    F.one + 1,
                                    F.one - 1,
                                    F.largest,
                                    F.exponentMask,
                                    F.one + exponentUnit,
                                    F.one - exponentUnit};
        return sign | special[below(std::size(special))];
      }
      case 5:  // a NaN, quiet or signalling, of any payload
        // A mantissa of 0 would make this an infinity, hence at least 1.
        return sign | F.exponentMask | std::max<uint64_t>(mantissa, 1);
      case 6:  // subnormal
        return sign | mantissa;
      case 7:  // near the ends of the normal numbers
        return sign | (below(2) ? exponentUnit + below(8) : F.largest - below(8));
      case 8:
      case 9:
      case 10:  // of any size
        // The exponent field runs from 0 to one below that of infinity, 0 to 254 for a float, so
        // the result is finite and may be subnormal.
        return sign | below(F.exponentMask / exponentUnit) * exponentUnit | mantissa;
      case 11:
      case 12:  // of moderate size
        // 25 exponents centred on that of 1, so magnitudes from 2^-12 to just under 2^13.
        return sign | (bias - 12 + below(25)) * exponentUnit | mantissa;
      default:
        // The remaining 7 cases of 20 take a value from the pool.
        return pool[below(pool.size())];
    }
  }

  // `count` elements: everyday ones, of which a share, the same throughout, have some parts of any class.
  std::vector<uint64_t> elements(int count) {
    const int parts = f.argumentCount();
    std::vector<uint64_t> bits;
    for (const Arguments& x : everydaySamples(f, count, engine())) {
      for (int i = 0; i < parts; ++i) bits.push_back(bitsOf(f, x[i]));
    }
    const uint64_t share[] = {0, 1, 8, 32, 64};  // of 64
    // Drawn once for the whole array, so that some calls are free of odd elements, some have a few
    // among ordinary ones, and some consist of them. Vector code may treat these mixtures
    // differently.
    const uint64_t odd = share[below(std::size(share))];
    for (int e = 0; e < count; ++e) {
      if (below(64) >= odd) continue;
      // Bit i of the mask selects part i. With two parts it is 1 + below(3), so 1, 2 or 3: the
      // first, the second or both.
      const uint64_t mask = 1 + below((1u << parts) - 1);  // not none
      for (int i = 0; i < parts; ++i) {
        if (mask >> i & 1) bits[e * parts + i] = part();
      }
    }
    // The scalar's parts follow those of the source and are as many. A call has one scalar, so the
    // first element's is copied to the others; fill() relies on this, as it writes the scalar once
    // for each element to the same place.
    if (f.shape == Shape::InputAndScalar && count > 0) {
      const int first = f.sourceParts();
      if (below(2)) {
        for (int i = first; i < parts; ++i) bits[i] = part();
      }
      for (int e = 1; e < count; ++e) std::copy_n(&bits[first], first, &bits[e * parts + first]);
    }
    return bits;
  }

  const Function& f;
  const Format format;

 private:
  std::mt19937_64 engine;
  std::vector<uint64_t> pool;
};

// ---- One call --------------------------------------------------------------------------------------

enum { Src1, Src2, Dst1, Dst2, ArrayCount };
// Indexed by the enumeration above, so the two must keep the same order.
const char* const arrayNames[] = {"src1", "src2", "dst1", "dst2"};

// The arrays of a call, as offsets into a region that both builds see at the same address. Around and
// between them lie guard bytes.
struct Layout {
  int len;
  int offset[ArrayCount];  // or -1 for none
  bool inPlace;
  size_t size;
};

constexpr int Gap = 64;
// The destinations start as Untouched and the bytes around the arrays as Guard. An element that
// one build skips keeps the first pattern and so differs from the other build's result, unless
// that happens to have the same bytes.
constexpr unsigned char Untouched = 0xA5, Guard = 0x5A;

Layout layoutFor(const Function& f, int len, Draw& draw) {
  Layout layout = {len, {-1, -1, -1, -1}, false, 0};
  const int count = std::max(len, 0);
  const int bytes[] = {count * f.sourceBytes(),
                       f.shape == Shape::TwoInputs        ? count * f.sourceBytes()
                       : f.shape == Shape::InputAndScalar ? f.sourceBytes()
                                                          : 0,
                       count * f.destinationBytes(),
                       f.shape == Shape::TwoOutputs ? count * f.partBytes() : 0};
  size_t end = Gap;
  for (int a = 0; a < ArrayCount; ++a) {
    // The first source and destination get a place even for no elements, so that such a call still
    // passes real pointers for them. The second ones stay null when they have no bytes.
    if (a != Src1 && a != Dst1 && bytes[a] == 0) continue;
    // With end at 64 this gives 64, 68, 72 or 76. The offsets translate into alignments of
    // addresses because run() places the region on a multiple of 64.
    end = (end + 15) / 16 * 16 + 4 * draw.below(4);  // any alignment to 16 that a float or a double has
    layout.offset[a] = end;
    end += bytes[a] + Gap;
  }
  layout.size = end;

  // In place, where an element's source and destination have the same width.
  if (f.sourceBytes() == f.destinationBytes() && draw.below(4) == 0) {
    // Moving a destination onto a source leaves its former place as guard bytes, which outside()
    // then counts among those that must not change.
    layout.inPlace = true;
    if (f.shape == Shape::TwoInputs && draw.below(2)) {
      layout.offset[Dst1] = layout.offset[Src2];
    } else if (f.shape == Shape::TwoOutputs && draw.below(2)) {
      layout.offset[Dst2] = layout.offset[Src1];
    } else {
      layout.offset[Dst1] = layout.offset[Src1];
    }
  }
  return layout;
}

// Now and then a call that the argument checks refuse, or one of no elements.
void spoil(const Function& f, Layout& layout, Draw& draw) {
  // The offsets and the size stay those of the valid call, so the region needs no new layout. The
  // last two cases change nothing for functions of other shapes.
  switch (draw.below(5)) {
    case 0:
      // 0, -1 or -2. Lengths below 1 count as no elements, so outside() then covers the whole
      // region and a single changed byte is reported.
      layout.len = -int(draw.below(3));
      break;
    case 1:
      layout.offset[Src1] = -1;
      break;
    case 2:
      layout.offset[Dst1] = -1;
      break;
    case 3:
      if (f.shape == Shape::TwoInputs) layout.offset[Src2] = -1;
      break;
    default:
      if (f.shape == Shape::TwoOutputs) layout.offset[Dst2] = -1;
  }
}

struct Setting {
  Environment environment;
  // Kept beside the environment because observe() also hands the flags to callIn() as a separate
  // argument.
  bool flagsRaised;
};

std::vector<Setting> settings() {
  std::vector<Setting> list;
  for (const Environment& mode : everyMode) {
    for (const uint16_t precision : {0, 0x100}) {  // 53 bits, as Windows starts a thread, and 64
      for (const bool raised : {false, true}) {
        Environment e = mode;
        // The precision field of the x87 control word is bits 8 and 9, where 0x200 means 53 bits
        // and 0x300 means 64. Setting bit 8 turns the first into the second.
        e.x87Control |= precision;
        // The low six bits of MXCSR are the sticky exception flags. Starting with them raised
        // shows whether both builds treat earlier flags alike.
        if (raised) e.mxcsr |= 0x3F;
        list.push_back({e, raised});
      }
    }
  }
  return list;
}

struct Observed {
  Aftermath aftermath;
  std::vector<unsigned char> region;
  std::vector<HookCall> hooks;
  // The number of calls made, which may exceed the size of hooks.
  int hookCount;
};

void observe(const Function& f, const Layout& layout, const Setting& setting, unsigned char* region,
             const std::vector<unsigned char>& before, Observed& out) {
  // Restored before every call, since the previous one has written its results here and, if in
  // place, over its arguments.
  std::memcpy(region, before.data(), layout.size);
  void* at[ArrayCount];
  for (int a = 0; a < ArrayCount; ++a) at[a] = layout.offset[a] < 0 ? nullptr : region + layout.offset[a];
  hookLog.count = 0;
  out.aftermath = callIn(setting.environment, f, {at[Src1], at[Src2], at[Dst1], at[Dst2]}, layout.len,
                         setting.flagsRaised ? 0x3F : 0);
  // Copied out because the other build's call reuses the same region.
  out.region.assign(region, region + layout.size);
  out.hookCount = hookLog.count;
  out.hooks.assign(hookLog.calls, hookLog.calls + std::min(hookLog.count, HookCapacity));
}

// ---- Telling the differences -------------------------------------------------------------------------

struct Tally {
  uint64_t arguments = 0, elements = 0, calls = 0, hooks = 0, differingElements = 0, differingCalls = 0;
  std::string details;
  int shown = 0;
};

// The width is in bits, one digit for 4 of them: 32 gives 8 digits. A larger value is printed in
// full, not cut.
std::string hex(uint64_t bits, int width) {
  char text[24];
  std::snprintf(text, sizeof text, "%0*llx", width / 4, static_cast<unsigned long long>(bits));
  return text;
}

class Comparison {
 public:
  Comparison(const Function& ref, const Function& now, int show) : ref(ref), now(now), show(show) {}

  void run(uint64_t count, uint64_t seed) {
    Draw draw(now, seed);
    const std::vector<Setting> all = settings();
    std::vector<unsigned char> region, before;
    for (uint64_t drawn = 0; drawn < count;) {
      // Of ten calls about four have up to 40 elements, three 41 to 300, two 300 to 1999 and one
      // 2000 to 4096. The short ones exercise the beginnings and tails of loops, the long ones
      // their main bodies.
      const uint64_t kind = draw.below(10);
      const int len = kind < 4   ? draw.below(41)
                      : kind < 7 ? 41 + draw.below(260)
                      : kind < 9 ? 300 + draw.below(1700)
                                 : 2000 + draw.below(2097);
      Layout layout = layoutFor(now, len, draw);
      const std::vector<uint64_t> arguments = draw.elements(len);
      // Done after the elements are drawn. A spoiled length is never above the drawn one, so the
      // arguments still suffice for fill().
      if (draw.below(64) == 0) spoil(now, layout, draw);
      drawn += len;
      tally.arguments += std::max(len, 0);

      before.assign(layout.size, Guard);
      fill(layout, arguments, before);
      // The 64 extra bytes leave room to move the start up to a multiple of 64. Resizing may move
      // the vector, so the aligned start is computed anew for each layout.
      region.resize(layout.size + 64);
      // The negated address modulo 64 is the distance to the next multiple: an address ending in
      // 0x08 moves up by 56.
      unsigned char* aligned = region.data() + (-uintptr_t(region.data()) & 63);
      for (const Setting& setting : all) {
        // Both builds get the same addresses, so alignment cannot cause a difference and the
        // pointers passed to the hook can be compared directly.
        observe(ref, layout, setting, aligned, before, observed[0]);
        observe(now, layout, setting, aligned, before, observed[1]);
        judge(layout, setting, arguments, before, aligned);
      }
    }
  }

  Tally tally;

 private:
  int partsOf(int array) const {
    return array == Src1 || array == Src2 ? now.sourceParts() : array == Dst1 ? now.destinationParts() : 1;
  }

  // The untouched destinations, then the sources over them where a call is in place.
  void fill(const Layout& layout, const std::vector<uint64_t>& arguments,
            std::vector<unsigned char>& bytes) const {
    const int partBytes = now.partBytes(), count = std::max(layout.len, 0);
    // The destinations must come first: for a call in place the arguments then overwrite the
    // pattern, and the other order would wipe them out.
    for (const int a : {Dst1, Dst2}) {
      if (layout.offset[a] >= 0)
        std::memset(&bytes[layout.offset[a]], Untouched, count * partsOf(a) * partBytes);
    }
    const int parts = now.argumentCount();
    for (int e = 0; e < count; ++e) {
      for (int i = 0; i < parts; ++i) {
        const int array = i < now.sourceParts() ? Src1 : Src2;
        const int index = now.shape == Shape::InputAndScalar && array == Src2 ? 0 : e;
        if (layout.offset[array] < 0) continue;
        // With two parts to a source element, argument 3 of element 5 is part 3 % 2 = 1 of the
        // second source, at part 5 * 2 + 1 = 11 of that array.
        const int at = layout.offset[array] + (index * partsOf(array) + i % now.sourceParts()) * partBytes;
        std::memcpy(&bytes[at], &arguments[e * parts + i], partBytes);
      }
    }
  }

  // The stretches of the region that are no destination, which no call may change.
  std::vector<std::pair<size_t, size_t>> outside(const Layout& layout) const {
    std::vector<std::pair<size_t, size_t>> destinations, stretches;
    for (const int a : {Dst1, Dst2}) {
      const size_t bytes = std::max(layout.len, 0) * partsOf(a) * now.partBytes();
      if (layout.offset[a] >= 0) destinations.push_back({layout.offset[a], layout.offset[a] + bytes});
    }
    // In order of address, so that one pass can collect the gaps between them.
    std::ranges::sort(destinations);
    size_t at = 0;
    for (const auto& [first, end] : destinations) {
      if (first > at) stretches.push_back({at, first});
      // The maximum keeps the position from moving back if two destinations overlap.
      at = std::max(at, end);
    }
    stretches.push_back({at, layout.size});
    return stretches;
  }

  std::string where(const void* pointer, const unsigned char* region) const {
    if (!pointer) return "null";
    // Given as an offset, so that the report does not depend on where the region was allocated.
    return "region+" + hex(static_cast<const unsigned char*>(pointer) - region, 16);
  }

  std::string describeHook(const HookCall& h, const unsigned char* region) const {
    std::string text = "(" + std::to_string(h.code) + ", " + std::to_string(h.index);
    for (const void* p : h.pointers) text += ", " + where(p, region);
    return text + ", \"" + h.text + "\")";
  }

  std::string context(const Layout& layout, const Setting& setting) const {
    char text[160];
    std::snprintf(text, sizeof text, "MXCSR %04x, x87 control %03x%s, len %d", setting.environment.mxcsr,
                  setting.environment.x87Control, setting.flagsRaised ? ", flags raised" : "", layout.len);
    std::string all = text;
    for (int a = 0; a < ArrayCount; ++a) {
      if (layout.offset[a] >= 0)
        all += ", " + std::string(arrayNames[a]) + " at " + std::to_string(layout.offset[a]);
    }
    return all;
  }

  void note(const std::string& line) {
    // The counter goes on past the limit, but the text stops growing, so a function that differs
    // everywhere does not flood the report.
    if (tally.shown++ < show) tally.details += "    " + line + "\n";
  }

  std::string element(const Layout& layout, const std::vector<unsigned char>& bytes, int e, bool inputs,
                      const std::vector<uint64_t>& arguments) const {
    const int width = 8 * now.partBytes();
    std::string text;
    const auto add = [&](uint64_t bits) { text += (text.empty() ? "" : " ") + hex(bits, width); };
    if (inputs) {
      for (int i = 0; i < now.argumentCount(); ++i) add(arguments[e * now.argumentCount() + i]);
      return text;
    }
    for (const int a : {Dst1, Dst2}) {
      if (layout.offset[a] < 0) continue;
      for (int i = 0; i < partsOf(a); ++i) {
        // Cleared first because a float fills just the low 4 bytes.
        uint64_t bits = 0;
        std::memcpy(&bits, &bytes[layout.offset[a] + (e * partsOf(a) + i) * now.partBytes()],
                    now.partBytes());
        add(bits);
      }
    }
    return text;
  }

  void judge(const Layout& layout, const Setting& setting, const std::vector<uint64_t>& arguments,
             const std::vector<unsigned char>& before, const unsigned char* region) {
    const Observed &a = observed[0], &b = observed[1];
    const int count = std::max(layout.len, 0);
    ++tally.calls;
    tally.elements += count;
    // Taken from REF alone; a different number in the other build shows up as a fault of the call.
    tally.hooks += a.hookCount;

    std::vector<std::string> faults;
    const auto differs = [&](const char* what, uint32_t x, uint32_t y) {
      if (x != y) faults.push_back(std::string(what) + " " + hex(x, 32) + " / " + hex(y, 32));
    };
    differs("status", a.aftermath.status, b.aftermath.status);
    differs("MXCSR", a.aftermath.environment.mxcsr, b.aftermath.environment.mxcsr);
    differs("x87 control", a.aftermath.environment.x87Control, b.aftermath.environment.x87Control);
    differs("x87 status", a.aftermath.x87Status, b.aftermath.x87Status);
    differs("x87 tags", a.aftermath.x87Tags, b.aftermath.x87Tags);

    const size_t hooks = std::min(a.hooks.size(), b.hooks.size());
    // Finds the first call that differs among those both logs hold. If one log is merely longer,
    // this ends at the length of the shorter.
    size_t firstHook = 0;
    while (firstHook < hooks && sameHook(a.hooks[firstHook], b.hooks[firstHook])) ++firstHook;
    if (a.hookCount != b.hookCount || firstHook < hooks) {
      std::string text = "hook calls " + std::to_string(a.hookCount) + " / " + std::to_string(b.hookCount);
      // False when the kept calls agree and the totals differ beyond the capacity of the log; then
      // there is no call to describe.
      if (firstHook < std::max(a.hooks.size(), b.hooks.size())) {
        text += "; call " + std::to_string(firstHook) + ":";
        for (const Observed* o : {&a, &b})
          text += " " + (firstHook < o->hooks.size() ? describeHook(o->hooks[firstHook], region) : "none");
        // The element it reports, which may have the same result in both.
        const HookCall& h = (firstHook < a.hooks.size() ? a : b).hooks[firstHook];
        // The index comes from the DLL, so it is checked before it is used to look up an element.
        if (h.index >= 0 && h.index < count) text += "; " + elementText(layout, h.index, before, arguments);
      }
      faults.push_back(text);
    }

    for (const Observed* o : {&a, &b}) {
      for (const auto& [first, end] : outside(layout)) {
        // Compared with the bytes before the call, not with the other build, so a stray write that
        // both builds make is reported too.
        if (std::memcmp(&o->region[first], &before[first], end - first) == 0) continue;
        size_t at = first;
        while (o->region[at] == before[at]) ++at;
        faults.push_back(std::string(o == &a ? "REF" : "this tree") + " wrote outside its destinations, at " +
                         std::to_string(at));
        break;
      }
    }
    // However many faults a call has, it counts once and takes one line.
    if (!faults.empty()) {
      ++tally.differingCalls;
      std::string line = context(layout, setting) + ": REF / this tree:";
      for (const std::string& fault : faults) line += " " + fault + ";";
      note(line);
    }

    // Equal regions mean equal results, which spares the loop over the elements in the usual case.
    if (a.region == b.region) return;
    // Indexed by array; the two sources are not looked at here.
    const int bytes[] = {0, 0, now.destinationBytes(), now.partBytes()};
    for (int e = 0; e < count; ++e) {
      bool same = true;
      for (const int d : {Dst1, Dst2}) {
        if (layout.offset[d] < 0) continue;
        const size_t at = layout.offset[d] + e * bytes[d];
        same = same && std::memcmp(&a.region[at], &b.region[at], bytes[d]) == 0;
      }
      if (same) continue;
      // An element is counted anew in each setting where it differs, so the total can exceed the
      // number of arguments drawn.
      ++tally.differingElements;
      note(context(layout, setting) + ", " + elementText(layout, e, before, arguments));
    }
  }

  // Element e: its arguments, and its results in each build.
  std::string elementText(const Layout& layout, int e, const std::vector<unsigned char>& before,
                          const std::vector<uint64_t>& arguments) const {
    return "element " + std::to_string(e) + ": " + element(layout, before, e, true, arguments) + " -> REF " +
           element(layout, observed[0].region, e, false, arguments) + ", this tree " +
           element(layout, observed[1].region, e, false, arguments);
  }

  static bool sameHook(const HookCall& x, const HookCall& y) {
    // The texts are compared by content, as each DLL passes a pointer to its own string.
    return x.code == y.code && x.index == y.index && std::equal(x.pointers, x.pointers + 4, y.pointers) &&
           std::strcmp(x.text, y.text) == 0;
  }

  const Function &ref, &now;
  const int show;
  Observed observed[2];
};

// ---- The command -------------------------------------------------------------------------------------

struct Options {
  // parse() fills these by position, so their order must remain that of the command line.
  std::string nowDll, nowMap, refDll, refMap;
  uint64_t count = 1000000, seed = 1;
  int jobs = std::thread::hardware_concurrency(), show = 5;
  std::vector<char*> words;
};

// FNV-1a, so that a name's arguments do not depend on the others chosen.
uint64_t hashOf(const std::string& text) {
  uint64_t hash = 0xCBF29CE484222325;
  for (const char c : text) hash = (hash ^ uint8_t(c)) * 0x100000001B3;
  return hash;
}

Options parse(int argc, char** argv) {
  if (argc < 5) {
    throw std::runtime_error(
        "usage: compare DLL MAP REF_DLL REF_MAP [--quick | --count N] [--jobs N] [--show N] [--seed N] "
        "[names]");
  }
  Options options{argv[1], argv[2], argv[3], argv[4]};
  for (int i = 5; i < argc; ++i) {
    const std::string word = argv[i];
    const auto number = [&] {
      if (i + 1 == argc) throw std::runtime_error(word + " needs a number");
      // Steps over the number as well, so that the loop in parse() does not take it for a name.
      return std::stoull(argv[++i]);
    };
    if (word == "--quick") {
      options.count = 20000;
    } else if (word == "--count") {
      options.count = number();
    } else if (word == "--jobs") {
      // At least one worker, since run() waits for every line and without workers would wait for
      // ever.
      options.jobs = std::max<uint64_t>(number(), 1);
    } else if (word == "--show") {
      options.show = number();
    } else if (word == "--seed") {
      options.seed = number();
    } else {
      options.words.push_back(argv[i]);
    }
  }
  return options;
}

int run(const Options& options) {
  chooseDll(options.nowDll);
  const MappedDll refDll = mapDll(options.refDll);
  // Both hooks must be diverted before the first call, or reports would go to the empty body and
  // be lost.
  divertHook(mappedDll(), options.nowMap);
  divertHook(refDll, options.refMap);

  const std::string selector = selectorOf(options.words);
  std::vector<const Function*> chosen;
  for (const Function& f : functions()) {
    if (f.isIn(selector)) chosen.push_back(&f);
  }
  const std::vector<Function> refFunctions = functionsOf(refDll);
  std::printf("Comparing %zu names, %llu arguments each in %zu settings of the floating-point state.\n",
              chosen.size(), static_cast<unsigned long long>(options.count), settings().size());
  std::fflush(stdout);

  std::vector<std::string> lines(chosen.size());
  std::vector<char> done(chosen.size());
  // Each worker takes the next index from the shared counter, so no function is compared twice and
  // a slow one does not hold up the rest.
  std::atomic<size_t> next = 0, differing = 0;
  std::mutex mutex;
  std::condition_variable finished;
  const auto work = [&] {
    for (size_t i; (i = next++) < chosen.size();) {
      const Function& now = *chosen[i];
      // The two lists are matched by position, so functionsOf() must return the names in the same
      // order as functions().
      const Function& ref = refFunctions[&now - functions().data()];
      std::string line;
      if (!ref.address) {
        line = now.name + ": absent from REF\n";
        // A name without an address in REF counts as differing and so makes the exit status 1.
        ++differing;
      } else {
        Comparison comparison(ref, now, options.show);
        // Mixing in the name gives each function its own sequence, which stays the same when other
        // names or another number of jobs are chosen.
        comparison.run(options.count, options.seed ^ hashOf(now.name));
        const Tally& t = comparison.tally;
        char text[200];
        std::snprintf(
            text, sizeof text,
            "%-18s %8llu arguments, %10llu elements, %6llu calls, %8llu hook calls: ", now.name.c_str(),
            static_cast<unsigned long long>(t.arguments), static_cast<unsigned long long>(t.elements),
            static_cast<unsigned long long>(t.calls), static_cast<unsigned long long>(t.hooks));
        line = text;
        if (t.differingElements + t.differingCalls == 0) {
          line += "all equal\n";
        } else {
          ++differing;
          line += std::to_string(t.differingElements) + " elements and " + std::to_string(t.differingCalls) +
                  " calls differ\n" + t.details;
        }
      }
      // Guards lines and done together, so that the printing loop finds the line complete once it
      // sees the mark.
      const std::lock_guard lock(mutex);
      lines[i] = line;
      done[i] = true;
      // One wake-up is enough, because the main thread is the sole waiter.
      finished.notify_one();
    }
  };

  const auto start = std::chrono::steady_clock::now();
  std::vector<std::thread> threads;
  for (int j = 0; j < options.jobs; ++j) threads.emplace_back(work);
  // Functions finish in any order but are printed in the order chosen, each as soon as those
  // before it are out.
  for (size_t printed = 0; printed < chosen.size(); ++printed) {
    std::unique_lock lock(mutex);
    finished.wait(lock, [&] { return done[printed]; });
    std::fputs(lines[printed].c_str(), stdout);
    std::fflush(stdout);
  }
  // Joined before the final count is read, and before the local variables that the workers refer
  // to go away.
  for (std::thread& thread : threads) thread.join();
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::printf("\n%zu of %zu names differ (%.0f s).\n", differing.load(), chosen.size(), seconds);
  return differing ? 1 : 0;
}

}  // namespace
}  // namespace compare

int main(int argc, char** argv) {
  try {
    return compare::run(compare::parse(argc, argv));
  } catch (const std::exception& e) {
    std::fprintf(stderr, "error: %s\n", e.what());
    // Distinct from the 1 that run() returns for differences, so a script can tell a failed
    // comparison from one that could not be made.
    return 2;
  }
}
