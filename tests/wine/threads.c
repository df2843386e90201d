/* Threads that Windows starts, and announces to the DLL, calling the same names at once, each in a
 * floating-point state of its own: each must get the bits and the status that one thread gets alone. */
#include <mthvm.h>
#include <stdint.h>
#include <stdio.h>
#include <string.h>
#include <windows.h>

#define Length 67 /* blocks, a tail, and any bits in them */
#define Threads 8
#define Rounds 200

struct State {
  uint32_t mxcsr;
  uint16_t x87Control;
};

/* Windows' own, a directed mode, Linux's x87 word, and flush-to-zero with 24 bits. */
static const struct State states[4] = {{0x1F80, 0x27F}, {0x3F80, 0x67F}, {0x1F80, 0x37F}, {0x9FC0, 0x07F}};

static float floats[2][Length];
static double doubles[2][Length];
static Complex64fc complexes[Length];

/* What one run of the names leaves behind: every result and status. */
struct Run {
  float div[Length], exp[Length], pow[Length];
  double ln[Length], sqrt[Length];
  Complex64fc cexp[Length];
  Status status[6];
};

static void runAll(const struct State* state, struct Run* run) {
  uint32_t ownMxcsr;
  uint16_t ownX87;
  __asm__ volatile("stmxcsr %0; fnstcw %1" : "=m"(ownMxcsr), "=m"(ownX87));
  __asm__ volatile("fnclex; fldcw %0; ldmxcsr %1" : : "m"(state->x87Control), "m"(state->mxcsr) : "memory");
  run->status[0] = mthsDiv_32f_A11(floats[0], floats[1], run->div, Length);
  run->status[1] = mthsExp_32f_A24(floats[0], run->exp, Length);
  run->status[2] = mthsPow_32f_A24(floats[0], floats[1], run->pow, Length);
  run->status[3] = mthsLn_64f_A26(doubles[0], run->ln, Length);
  run->status[4] = mthsSqrt_64f_A53(doubles[1], run->sqrt, Length);
  run->status[5] = mthsExp_64fc_A50(complexes, run->cexp, Length);
  __asm__ volatile("fnclex; fldcw %0; ldmxcsr %1" : : "m"(ownX87), "m"(ownMxcsr) : "memory");
}

static struct Run alone[4];
static volatile LONG waiting = Threads, differences;

static DWORD WINAPI worker(void* argument) {
  const int which = (int)(intptr_t)argument % 4;
  static struct Run runs[Threads];
  struct Run* run = &runs[(intptr_t)argument];
  InterlockedDecrement(&waiting);
  while (waiting > 0) {
  }
  for (int round = 0; round < Rounds; ++round) {
    memset(run, 0xA5, sizeof *run);
    runAll(&states[which], run);
    if (memcmp(run, &alone[which], sizeof *run) != 0) {
      InterlockedIncrement(&differences);
      break;
    }
  }
  return 0;
}

int main(void) {
  /* Mostly ordinary numbers, now and then any bits: NaNs, infinities, subnormals, negatives and zeros. */
  uint32_t seed = 1;
  for (int i = 0; i < Length; ++i) {
    for (int k = 0; k < 2; ++k) {
      seed = seed * 1103515245 + 12345;
      const uint32_t bits = seed % 5 ? 0x3E000000 | (seed >> 8 & 0x01FFFFFF) : seed;
      const uint64_t wide =
          seed % 5 ? 0x3FC0000000000000 | (uint64_t)seed << 20 : (uint64_t)seed << 32 | seed;
      memcpy(&floats[k][i], &bits, sizeof bits);
      memcpy(&doubles[k][i], &wide, sizeof wide);
    }
    memcpy(&complexes[i].re, &doubles[0][i], sizeof(double));
    memcpy(&complexes[i].im, &doubles[1][i], sizeof(double));
  }

  for (int s = 0; s < 4; ++s) {
    memset(&alone[s], 0xA5, sizeof alone[s]);
    runAll(&states[s], &alone[s]);
  }
  int warned = 0;
  for (int s = 0; s < 4; ++s) {
    for (int n = 0; n < 6; ++n) warned += alone[s].status[n] > 0;
  }

  HANDLE threads[Threads];
  for (intptr_t t = 0; t < Threads; ++t) threads[t] = CreateThread(NULL, 0, worker, (void*)t, 0, NULL);
  WaitForMultipleObjects(Threads, threads, TRUE, INFINITE);
  for (int t = 0; t < Threads; ++t) CloseHandle(threads[t]);

  const int failed = differences != 0 || warned == 0;
  printf("%s: %ld of %d threads differ from one alone; %d calls warned alone\n",
         failed ? "FAILED" : "all held", (long)differences, Threads, warned);
  return failed;
}
