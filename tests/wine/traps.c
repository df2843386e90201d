/* Unmasked exceptions on Windows, where a trap arrives as a structured exception: a name traps only where
 * the header says it may. The tests of every name do the same under Linux; this checks that Windows
 * delivers what they found, at the cases that show each kind of name. */
#include <mthvm.h>
#include <stdint.h>
#include <stdio.h>
#include <string.h>
#include <windows.h>

static volatile LONG traps;

/* Counts the trap, masks every exception in the interrupted context and lets the instruction run again. */
static LONG CALLBACK onException(EXCEPTION_POINTERS* exception) {
  const DWORD code = exception->ExceptionRecord->ExceptionCode;
  CONTEXT* context = exception->ContextRecord;
  const int floating = (code >= 0xC000008D && code <= 0xC0000093) || code == 0xC00002B4 || code == 0xC00002B5;
  if (!floating) return EXCEPTION_CONTINUE_SEARCH;
  InterlockedIncrement(&traps);
  uint32_t mxcsr;
  memcpy(&mxcsr, context->ExtendedRegisters + 24, sizeof mxcsr); /* the fxsave image holds MXCSR there */
  mxcsr |= 0x1F80;
  memcpy(context->ExtendedRegisters + 24, &mxcsr, sizeof mxcsr);
  context->FloatSave.ControlWord |= 0x3F;
  context->FloatSave.StatusWord &= ~0x80FFu;
  return EXCEPTION_CONTINUE_EXECUTION;
}

static uint32_t f32(float x) {
  uint32_t bits;
  memcpy(&bits, &x, sizeof bits);
  return bits;
}

static float fromBits32(uint32_t bits) {
  float x;
  memcpy(&x, &bits, sizeof x);
  return x;
}

static double fromBits64(uint64_t bits) {
  double x;
  memcpy(&x, &bits, sizeof x);
  return x;
}

/* The arguments of each case, built from bit patterns so that this program computes nothing itself. */
static float realFloats[8];
static double realDoubles[4];
static Complex32fc complexFloats[4];
static Complex64fc complexDoubles[2];
static float floatResults[8];
static double doubleResults[4];
static Complex32fc complexFloatResults[4];
static Complex64fc complexDoubleResults[2];

static void callExp32f(void) { mthsExp_32f_A24(realFloats, floatResults, 8); }
static void callDiv32f(void) { mthsDiv_32f_A11(realFloats, realFloats + 4, floatResults, 4); }
static void callLn64f(void) { mthsLn_64f_A26(realDoubles, doubleResults, 4); }
static void callExp32fcA11(void) { mthsExp_32fc_A11(complexFloats, complexFloatResults, 4); }
static void callExp32fcA21(void) { mthsExp_32fc_A21(complexFloats, complexFloatResults, 4); }
static void callExp32fcA24(void) { mthsExp_32fc_A24(complexFloats, complexFloatResults, 4); }
static void callTan32fc(void) { mthsTan_32fc_A24(complexFloats, complexFloatResults, 4); }
static void callAtanh64fc(void) { mthsAtanh_64fc_A53(complexDoubles, complexDoubleResults, 2); }
static void callExp64fcA53(void) { mthsExp_64fc_A53(complexDoubles, complexDoubleResults, 2); }

struct Case {
  const char* what;
  void (*call)(void);
  uint32_t mxcsr;
  uint16_t x87Control;
  int traps; /* whether the header lets it trap there, and these arguments make it */
};

/* Runs one case with the given control words and the caller's usual ones around it. */
static int run(const struct Case* c) {
  const uint32_t usualMxcsr = 0x1F80;
  const uint16_t usualX87 = 0x27F;
  uint32_t mxcsrAfter;
  uint16_t x87After;
  traps = 0;
  __asm__ volatile("fnclex; fldcw %0; ldmxcsr %1" : : "m"(c->x87Control), "m"(c->mxcsr) : "memory");
  c->call();
  __asm__ volatile("stmxcsr %0; fnstcw %1" : "=m"(mxcsrAfter), "=m"(x87After) : : "memory");
  __asm__ volatile("fnclex; fldcw %0; ldmxcsr %1" : : "m"(usualX87), "m"(usualMxcsr) : "memory");

  int failed = (traps != 0) != c->traps;
  /* A call that did not trap hands back the caller's control fields. */
  if (!traps && ((mxcsrAfter & 0xFFC0) != (c->mxcsr & 0xFFC0) || x87After != c->x87Control)) failed = 1;
  printf("%-60s %s, %ld trap(s)\n", c->what, failed ? "FAILED" : "ok", (long)traps);
  return failed;
}

int main(void) {
  /* Overflow, underflow, a subnormal, invalid operations and quiet and signalling NaNs; and 1 / 0. */
  const uint32_t floats[8] = {f32(100.0f), f32(-100.0f), 1, f32(0.5f), 0x7FC00000, 0x7FA00000, 0, 0xFF800000};
  for (int i = 0; i < 8; ++i) realFloats[i] = fromBits32(floats[i]);
  const uint64_t doubles[4] = {1, 0, 0xBFF0000000000000, 0x7FF4000000000000};
  for (int i = 0; i < 4; ++i) realDoubles[i] = fromBits64(doubles[i]);

  AddVectoredExceptionHandler(1, onException);
  int failures = 0;
  const struct Case usual[] = {
      {"Exp_32f_A24, all unmasked: masked inside the call", callExp32f, 0x0000, 0x27F, 0},
      {"Div_32f_A11 by 0 and subnormals, all unmasked, x87 too", callDiv32f, 0x0000, 0x240, 0},
      {"Ln_64f_A26 of subnormals and zeros, all unmasked, x87 too", callLn64f, 0x0000, 0x240, 0},
  };
  for (size_t i = 0; i < sizeof usual / sizeof usual[0]; ++i) failures += run(&usual[i]);

  /* The beyond-range lanes of Exp on complex floats at A21 raise no invalid; the element routine redoes
   * them. Exp at A24 overflows to float after e^x: stated, and a trap. */
  complexFloats[0] = (Complex32fc){fromBits32(0x713F9AFF), fromBits32(0x71A76BD9)}; /* 9.5e29, 1.7e30 */
  complexFloats[1] = (Complex32fc){fromBits32(0x7F800000), 1};
  complexFloats[2] = (Complex32fc){1, fromBits32(0xFF800000)};
  complexFloats[3] = (Complex32fc){fromBits32(0x7FC00000), fromBits32(0x7FC00000)};
  failures += run(
      &(struct Case){"Exp_32fc_A21 beyond its range, invalid unmasked", callExp32fcA21, 0x1F00, 0x27F, 0});
  complexFloats[0] = (Complex32fc){fromBits32(0x438983AE), fromBits32(0xBA9C97FF)};
  failures += run(
      &(struct Case){"Exp_32fc_A24 overflowing, all but inexact unmasked", callExp32fcA24, 0x1000, 0x27F, 1});

  /* Tan on complex floats raises underflow where its real part is a subnormal double before it is rounded
   * to float, though the float is 0: from |Im z| = 354.4973 on where Re z = 1, and not below. */
  for (int i = 0; i < 4; ++i) complexFloats[i] = (Complex32fc){1, fromBits32(0x43B10000)}; /* 1 + 354i */
  failures +=
      run(&(struct Case){"Tan_32fc_A24 below its band, underflow unmasked", callTan32fc, 0x1780, 0x27F, 0});
  complexFloats[2].im = fromBits32(0x43B14000); /* 1 + 354.5i */
  failures +=
      run(&(struct Case){"Tan_32fc_A24 in its band, underflow unmasked", callTan32fc, 0x1780, 0x27F, 1});
  /* Exp on complex floats at A11 squares a tiny Re z, which is then subnormal. */
  for (int i = 0; i < 4; ++i) complexFloats[i] = (Complex32fc){1, 0};
  complexFloats[1].re = fromBits32(0x9A46DD00); /* -4.1e-23 */
  failures +=
      run(&(struct Case){"Exp_32fc_A11 of a tiny part, denormal unmasked", callExp32fcA11, 0x1E80, 0x27F, 1});

  /* The complex functions that leave MXCSR alone: stated, and a trap. */
  complexFloats[0] = (Complex32fc){fromBits32(0x3E6EF7E4), fromBits32(0x44ED355A)};
  failures += run(&(struct Case){"Tan_32fc_A24 to (0, 1), all unmasked", callTan32fc, 0x0000, 0x27F, 1});
  complexDoubles[0] = (Complex64fc){fromBits64(0x00085AEA5223B429), 0};
  complexDoubles[1] = (Complex64fc){fromBits64(0x00085AEA5223B429), 0};
  failures += run(
      &(struct Case){"Atanh_64fc_A53 of a subnormal, underflow unmasked", callAtanh64fc, 0x1780, 0x27F, 1});

  /* Exp on complex doubles at A53 multiplies the tails of e^x and of the sine, x and -y^3/6 scaled by 2^100,
   * to a subnormal number for a tiny x and a y of few bits, here 1.1e-123 + 3.4e-72i. With a y of 53 bits
   * the tail of the sine is large. */
  for (int i = 0; i < 2; ++i)
    complexDoubles[i] = (Complex64fc){fromBits64(0x2668000000000000), fromBits64(0x3118000000000001)};
  failures += run(&(struct Case){"Exp_64fc_A53, tiny parts, y of 53 bits, denormal unmasked", callExp64fcA53,
                                 0x1E80, 0x27F, 0});
  complexDoubles[1].im = fromBits64(0x3118000000000000);
  failures += run(&(struct Case){"Exp_64fc_A53, tiny parts, y of 2 bits, denormal unmasked", callExp64fcA53,
                                 0x1E80, 0x27F, 1});

  printf("%s\n", failures ? "FAILED" : "all held");
  return failures != 0;
}
