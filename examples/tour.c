/* A first look at mthvm: one function at its three accuracies, and what a warning looks like. */
#include <mthvm.h>
#include <stdio.h>

enum { Count = 5 };

int main(void) {
  const float x[Count] = {-10.0f, -1.0f, 0.5f, 1.0f, 20.0f};
  const float extremes[2] = {1.0f, 100.0f};
  float fast[Count], mid[Count], high[Count], y[2];
  const VersionRecord* version = mthvmGetLibVersion();
  Status status;

  printf("%s, version %s\n\n", version->name, version->version);

  if (mthsExp_32f_A11(x, fast, Count) != StatusNoError || mthsExp_32f_A21(x, mid, Count) != StatusNoError ||
      mthsExp_32f_A24(x, high, Count) != StatusNoError) {
    return 1;
  }
  printf("%6s %16s %16s %16s\n", "x", "e^x, A11", "e^x, A21", "e^x, A24");
  for (int i = 0; i < Count; ++i) printf("%6g %16.9g %16.9g %16.9g\n", x[i], fast[i], mid[i], high[i]);

  /* A warning does not stop the call: every element still gets its result. */
  status = mthsExp_32f_A24(extremes, y, 2);
  printf("\ne^1 = %.9g and e^100 = %g, with status %d (StatusOverflow is %d)\n", y[0], y[1], status,
         StatusOverflow);
  return status == StatusOverflow ? 0 : 1;
}
