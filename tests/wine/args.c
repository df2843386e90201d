/* What a user's program sees under tools/wine: prints its arguments, one a line in brackets, and the first
 * line of input.txt in its current folder, and exits with the number of its arguments. It calls the DLL, so
 * it runs only where Windows finds mthvm.dll. */
#include <mthvm.h>
#include <stdio.h>

int main(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) printf("[%s]\n", argv[i]);
  char line[256] = "(no input.txt here)\n";
  FILE* input = fopen("input.txt", "r");
  if (input) {
    if (!fgets(line, sizeof line, input)) line[0] = '\0';
    fclose(input);
  }
  printf("input.txt: %s", line);
  return mthvmGetLibVersion() ? argc - 1 : -1;
}
