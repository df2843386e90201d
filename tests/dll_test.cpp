// What only the real DLL can show: its export table, its entry point and its calling convention.

#include "harness/each_name.h"
#include "harness/samples.h"
#include "loaders/mapped_dll.h"

// Calls `function` on `count` argument words, with the stack `offset` bytes below a 16-byte boundary.
// Returns the bytes that the function removed, or -1 if it changed a register that it must preserve.
extern "C" int callOnStack(void* function, const uint32_t* words, int count, int offset);
asm(R"(
        .pushsection .text
callOnStack:
        push %ebp; mov %esp, %ebp; push %ebx; push %esi; push %edi
        and $-16, %esp; sub 20(%ebp), %esp
        mov 12(%ebp), %edx; mov 16(%ebp), %ecx
1:      push -4(%edx, %ecx, 4); loop 1b
        mov %esp, %ebx; mov $0x5151, %esi; mov $0xD1D1, %edi
        call *8(%ebp)
        mov %esp, %eax; sub %ebx, %eax
        xor $0x5151, %esi; xor $0xD1D1, %edi; or %esi, %edi; jz 2f
        mov $-1, %eax
2:      lea -12(%ebp), %esp; pop %edi; pop %esi; pop %ebx; pop %ebp; ret
        .popsection
)");

namespace harness {
namespace {

TEST(Dll, ExportsTheListedNamesInOrderAndNothingElse) {
  std::vector<std::string> listed, exported;
  for (const Function& f : functions()) listed.push_back("mths" + f.name);
  listed.push_back("mthvmGetLibVersion");
  for (const auto& entry : mappedDll().exports) exported.emplace_back(entry.name);
  EXPECT_EQ(exported, listed);
}

TEST(Dll, AcceptsEveryNotification) {
  for (const unsigned reason : {2, 3, 0, 1}) EXPECT_EQ(mappedDll().entryPoint(nullptr, reason, nullptr), 1);
}

SUITE_OVER_EACH_NAME(Stdcall);

TEST_P(Stdcall, RemovesItsArgumentsFromAStackOfAnyAlignment) {
  const Samples samples = hostileSamples(f, 101);
  const Outcome usual = evaluate(f, samples);
  for (const int offset : {0, 4, 8, 12}) {
    Buffers buffers(f, samples);
    const Arrays arrays = buffers.arrays();
    std::vector<uint32_t> words = {uintptr_t(arrays.src1)};
    if (f.shape == Shape::TwoInputs) words.push_back(uintptr_t(arrays.src2));
    if (f.shape == Shape::InputAndScalar) {
      words.resize(1 + f.sourceBytes() / 4);
      std::memcpy(&words[1], arrays.src2, f.sourceBytes());
    }
    words.push_back(uintptr_t(arrays.dst1));
    if (f.shape == Shape::TwoOutputs) words.push_back(uintptr_t(arrays.dst2));
    words.push_back(samples.size());

    ASSERT_EQ(callOnStack(f.address, words.data(), words.size(), offset), int(4 * words.size()));
    for (size_t i = 0; i < samples.size(); ++i)
      ASSERT_TRUE(sameValues(resultAt(f, arrays, i), usual.results[i]));
  }
}

}  // namespace
}  // namespace harness
