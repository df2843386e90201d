#!/usr/bin/env bash
# Installs the win32 build and uses the installation as a customer would.
set -euo pipefail
build=$1
root=$(realpath "$(dirname "$0")/..")
prefix=$build/package-test/prefix
rm -rf "$build/package-test"

cmake --install "$build" --prefix "$prefix"
ls "$prefix"/{bin/mthvm.dll,lib/libmthvm.dll.a,lib/mthvm.def}

# The header stands alone, in strict C and in strict C++.
strict=(-Wall -Wextra -pedantic -Werror -fsyntax-only "$prefix/include/mthvm.h")
i686-w64-mingw32-gcc-win32 -x c -std=c99 "${strict[@]}"
i686-w64-mingw32-g++-win32 -x c++ -std=c++11 "${strict[@]}"

cmake -S "$root/examples" -B "$build/package-test/examples" -G Ninja \
  --toolchain "$root/cmake/mingw32.cmake" -DCMAKE_PREFIX_PATH="$prefix"
cmake --build "$build/package-test/examples"

# The program must ask the DLL for the undecorated name.
imports=$(i686-w64-mingw32-objdump -p "$build/package-test/examples/tour.exe")
grep -E '[[:space:]]mthsExp_32f_A24[[:space:]]*$' <<<"$imports"
