#!/usr/bin/env bash
# Installs the clone's win32 build and uses the installation as a customer would, by the README's lines.
set -euo pipefail
source "$(dirname "$0")/readme.sh"
prefix=${places[DIR]}

install_package
ls "$prefix"/{bin/mthvm.dll,lib/libmthvm.dll.a,lib/mthvm.def,include/mthvm.h}
ls "$prefix"/lib/cmake/mthvm/{mthvmConfig.cmake,mthvmConfigVersion.cmake,mingw32.cmake}

# The header stands alone, in strict C and in strict C++.
strict=(-Wall -Wextra -pedantic -Werror -fsyntax-only "$prefix/include/mthvm.h")
i686-w64-mingw32-gcc-win32 -x c -std=c99 "${strict[@]}"
i686-w64-mingw32-g++-win32 -x c++ -std=c++11 "${strict[@]}"

# The examples build on their own against the installation, from a folder outside the clone.
examples="$scratch/the examples"
cp -r "$root/examples" "$examples"
build_project "$examples"

# The program must ask the DLL for the undecorated name.
imports=$(i686-w64-mingw32-objdump -p "$examples/build/tour.exe")
grep -E '[[:space:]]mthsExp_32f_A24[[:space:]]*$' <<<"$imports"
