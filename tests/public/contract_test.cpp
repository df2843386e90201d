// What every name promises to a caller who is hostile but keeps the rules.

#include <sys/mman.h>

#include <algorithm>
#include <climits>

#include "harness/each_name.h"
#include "harness/samples.h"

namespace harness {
namespace {

// Each test calls the name under test, f, through callIn or evaluate and then looks at what the
// call left behind: status, results, memory around the arrays and floating-point state. Results
// are mostly compared with those of a plain call on the same samples rather than with exact
// values. FencedPage supplies arrays whose neighbourhood either faults or shows a stray write. The
// hostile samples may cause warnings, so only some tests look at the status.
SUITE_OVER_EACH_NAME(Contract);

// Lengths are tried one by one up to this, then in steps of 7 up to twice it: 44, 51, 58, 65 and
// 72.
constexpr int PastTwoBlocks = 37;
// The six exception flags of the x87 status word. The control word has the masks of the same
// exceptions at the same places, so the constant selects either.
constexpr uint16_t X87Flags = 0x3F;

// A page between two that cannot be touched.
struct FencedPage {
  static constexpr size_t size = 4096;
  static constexpr unsigned char paint = 0x5A;
  // All three pages are mapped without access and this points at the middle one, the only one that
  // place() opens. The destructor steps back by a page to unmap all three.
  unsigned char* const begin =
      static_cast<unsigned char*>(mmap(nullptr, 3 * size, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0)) +
      size;

  ~FencedPage() { munmap(begin - size, 3 * size); }

  // The first `count` bytes, `gap` bytes from the lower fence, or -gap - 1 from the upper.
  unsigned char* place(const Bytes& bytes, size_t count, int gap, int access) {
    // An earlier call may have left the page read-only, so it must be opened before it is painted
    // again.
    mprotect(begin, size, PROT_READ | PROT_WRITE);
    std::memset(begin, paint, size);
    // With gap -1 the array ends right at the upper fence, at begin + size - count, and with 0 it
    // starts right at the lower one. The gap and count together must fit the page.
    unsigned char* at = gap >= 0 ? begin + gap : begin + size - count + gap + 1;
    // A destination is placed with no bytes at all, so it keeps the paint.
    std::copy_n(bytes.begin(), std::min(count, bytes.size()), at);
    if (access == PROT_READ) mprotect(begin, size, access);
    return at;
  }

  // Paints over the array itself and compares the whole page, so a difference can only come from a
  // write outside the array. This destroys the results, which must be read before, and needs a
  // page that was left writable.
  bool isCleanAround(void* array, size_t count) {
    static const Bytes clean(size, paint);
    std::memset(array, paint, count);
    return std::memcmp(begin, clean.data(), size) == 0;
  }
};

TEST_P(Contract, ChecksItsArgumentsAndThenDoesNothing) {
  Buffers buffers(f, everydaySamples(f, 1));
  const Buffers untouched = buffers;
  // The default 0x1F80 with all six exception flags raised, so that a refused call which clears or
  // reloads MXCSR is noticed.
  const Environment flagged = {0x1FBF};
  const auto expect = [&](Status wanted, Arrays arrays, int len) {
    const Aftermath after = callIn(flagged, f, arrays, len, X87Flags);
    EXPECT_EQ(after.status, wanted) << "len " << len;
    EXPECT_EQ(after.environment.mxcsr, flagged.mxcsr);
    EXPECT_EQ(after.x87Status & X87Flags, X87Flags);
    EXPECT_TRUE(buffers.dst1 == untouched.dst1 && buffers.dst2 == untouched.dst2);
  };

  const auto [src1, src2, dst1, dst2] = buffers.arrays();
  for (const int len : {0, -1, INT_MIN}) {
    expect(StatusSizeError, buffers.arrays(), len);
    // With null arrays as well, the length must still decide the status, so it is checked first.
    expect(StatusSizeError, {}, len);
  }
  expect(StatusNullPointer, {nullptr, src2, dst1, dst2}, 1);
  expect(StatusNullPointer, {src1, src2, nullptr, dst2}, 1);
  if (f.shape == Shape::TwoInputs) expect(StatusNullPointer, {src1, nullptr, dst1, dst2}, 1);
  if (f.shape == Shape::TwoOutputs) expect(StatusNullPointer, {src1, src2, dst1, nullptr}, 1);
}

TEST_P(Contract, StaysInsideItsArraysAtEveryLengthAndAlignment) {
  FencedPage src1, src2, dst1, dst2;
  // Where results depend on the place in the array, they cannot be compared with those of the
  // longer call, but the fences and the paint still count.
  const bool positional = f.isIn(familyOf(f).positional);
  for (const Samples& samples :
       {everydaySamples(f, 2 * PastTwoBlocks), hostileSamples(f, 2 * PastTwoBlocks)}) {
    const Buffers buffers(f, samples);
    const Outcome whole = evaluate(f, samples);
    for (int len = 1; len <= 2 * PastTwoBlocks; len += len < PastTwoBlocks ? 1 : 7) {
      for (const int gap : {-1, 0, 4, 8, 12, len % 16}) {
        const size_t in = len * f.sourceBytes(), out = len * f.destinationBytes();
        // Gives src2 and dst1 another alignment than src1 and dst2: at gap 4 and length 3 it is (4
        // + 12) % 16 = 0. For gaps 0 and -1 all four arrays lie alike, at a fence.
        const int other = gap > 0 ? (gap + 4 * len) % 16 : gap;
        const Arrays arrays = {src1.place(buffers.src1, in, gap, PROT_READ),
                               src2.place(buffers.src2, in, other, PROT_READ),
                               dst1.place({}, out, other, PROT_WRITE), dst2.place({}, out, gap, PROT_WRITE)};
        callIn({}, f, arrays, len);
        for (int i = 0; i < len && !positional; ++i) {
          const Results y = resultAt(f, arrays, i);
          ASSERT_TRUE(sameValues(y, whole.results[i]))
              << describe(f, samples[i], y) << " at " << i << " of " << len << ", gap " << gap << ", but "
              << toText(whole.results[i]) << " elsewhere";
        }
        ASSERT_TRUE(dst1.isCleanAround(arrays.dst1, out) && dst2.isCleanAround(arrays.dst2, out))
            << "len " << len << ", gap " << gap;
      }
    }
  }
}

TEST_P(Contract, WorksInPlace) {
  if (f.sourceBytes() != f.destinationBytes()) return;
  for (int seed = 0; seed < 8; ++seed) {
    // Lengths 160 to 167 leave every remainder modulo 8.
    const Samples samples = hostileSamples(f, 160 + seed, seed);
    const Outcome apart = evaluate(f, samples);
    for (const bool second : {false, true}) {
      Buffers buffers(f, samples);
      Arrays arrays = buffers.arrays();
      // Two inputs are overwritten in turn by the one result, and two outputs take turns at
      // overwriting the one source. For other shapes both passes are the same.
      void*& destination = second && f.shape == Shape::TwoOutputs ? arrays.dst2 : arrays.dst1;
      destination = second && f.shape == Shape::TwoInputs ? buffers.src2.data() : buffers.src1.data();

      EXPECT_EQ(callIn({}, f, arrays, samples.size()).status, apart.status);
      for (size_t i = 0; i < samples.size(); ++i) {
        const Results y = resultAt(f, arrays, i);
        ASSERT_TRUE(sameValues(y, apart.results[i])) << describe(f, samples[i], y) << " in place";
      }
    }
  }
}

TEST_P(Contract, PutsTheFloatingPointEnvironmentBack) {
  const Guard guard = settingOf(f, familyOf(f).guards, Guard::Standard);
  const bool masks = guard == Guard::Standard || guard == Guard::ExactRestore;
  const Samples samples = hostileSamples(f, 203);
  const Outcome usual = evaluate(f, samples);

  // Linux's x87 word; flags already raised; all exceptions unmasked; some, in a directed mode; and an x87
  // word with the old infinity bit set and only the precision exception unmasked, which must come back whole.
  for (Environment before :
       {Environment{0x1F80, 0x37F}, {0x1FBF, 0x27F}, {0x0000, 0x240}, {0xFB04, 0xC72}, {0x1F80, 0x125F}}) {
    // A name whose guard does not mask exceptions would trap on these samples, so all six stay
    // masked for it.
    if (!masks) before.mxcsr |= 0x1F80;
    SCOPED_TRACE(testing::Message() << std::hex << "MXCSR " << before.mxcsr << ", x87 " << before.x87Control);
    Buffers buffers(f, samples);
    const Aftermath after = callIn(before, f, buffers.arrays(), samples.size(), before.x87Control & X87Flags);

    EXPECT_EQ(after.environment.x87Control, before.x87Control);
    EXPECT_EQ(after.x87Status & X87Flags, 0);
    // Two tag bits for each of the eight registers, both set where a register is empty.
    EXPECT_EQ(after.x87Tags, 0xFFFF) << "the x87 stack is not empty";
    // With an exception unmasked, or under ExactRestore, not even a flag may differ afterwards.
    if (guard == Guard::ExactRestore || (before.mxcsr & 0x1F80) != 0x1F80) {
      EXPECT_EQ(after.environment.mxcsr, before.mxcsr);
    } else if (guard == Guard::Untouched) {
      // Newly raised flags are ignored, but those raised before must still be there.
      EXPECT_EQ(after.environment.mxcsr & (before.mxcsr | ~0x3F), before.mxcsr);
    } else {
      // Only inexact may be newly raised, and the other five flags must be clear. From 0x1FBF the
      // call must return 0x1FA0.
      EXPECT_EQ(after.environment.mxcsr & (before.mxcsr | ~0x20), before.mxcsr & ~0x1F);
    }

    // The usual results were computed in the default state, and another rounding mode may change
    // them.
    for (size_t i = 0; i < samples.size() && before.isDefault(); ++i) {
      const Results y = resultAt(f, buffers.arrays(), i);
      ASSERT_TRUE(sameValues(y, usual.results[i])) << describe(f, samples[i], y, before);
    }
  }
}

TEST_P(Contract, FollowsMxcsrRatherThanTheX87ControlWord) {
  if (f.isIn(familyOf(f).followsX87)) return;
  Samples samples = hostileSamples(f, 400);
  const Samples broad = broadSamples(f, scaled(100));
  samples.insert(samples.end(), broad.begin(), broad.end());
  const Outcome usual = evaluate(f, samples);

  // 24 and 64 bits, and the three directed modes.
  for (const uint16_t x87Control : {0x07F, 0x37F, 0x67F, 0xA7F, 0xE7F}) {
    const Outcome other = evaluate(f, samples, {.x87Control = x87Control});
    EXPECT_EQ(other.status, usual.status) << std::hex << "x87 " << x87Control;
    for (size_t i = 0; i < samples.size(); ++i) {
      ASSERT_TRUE(sameValues(other.results[i], usual.results[i]))
          << describe(f, samples[i], other.results[i]) << std::hex << " and x87 " << x87Control << ", but "
          << toText(std::span(usual.results[i]).first(f.resultCount())) << " with 0x27F";
    }
  }
}

// Under the sanitizers this is also the search for a read outside a table.
TEST_P(Contract, SurvivesAnyBitsInAnyMode) {
  const std::vector<Status>& warnings = familyOf(f).warnings;
  std::mt19937 engine(1);
  for (const Environment environment : everyMode) {
    for (int round = 0; round < 8 + scaled(100); ++round) {
      Buffers buffers(f, hostileSamples(f, 61, round));
      // Odd rounds replace the samples by raw random bytes, even ones keep them. The engine's
      // fixed seed makes every run draw the same bytes.
      if (round % 2) {
        for (auto& byte : buffers.src1) byte = engine();
        for (auto& byte : buffers.src2) byte = engine();
      }
      const Status status = callIn(environment, f, buffers.arrays(), 61).status;
      // The results are not judged here, only that the call returns and gives no status beyond the
      // family's warnings.
      ASSERT_TRUE(status == StatusNoError || std::ranges::count(warnings, status)) << "status " << status;
    }
  }
}

}  // namespace
}  // namespace harness
