# What the scripts in tools/ share. Sourcing it moves to the root of the project.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

say() { printf '\n== %s\n' "$*"; }
fail() { printf 'error: %s\n' "$*" >&2; exit 1; }

# need PACKAGE...: installs those of the Debian packages that are missing.
need() {
  command -v dpkg-query >/dev/null || fail "this script needs Debian, to install: $*"
  local package missing=() as_root=()
  for package in "$@"; do
    local query=$package
    [[ $package == *:* ]] || query=$package:$(dpkg --print-architecture)
    dpkg-query -W -f '${Status}\n' "$query" "${package%:*}:all" 2>/dev/null | grep 'ok installed' >/dev/null ||
      [ "${PIPESTATUS[1]}" = 0 ] || missing+=("$package")
  done
  [ ${#missing[@]} -gt 0 ] || return 0

  say "Installing ${missing[*]}"
  [ "$(id -u)" = 0 ] || as_root=(sudo)
  {
    { [[ ${missing[*]} != *:i386* ]] || "${as_root[@]}" dpkg --add-architecture i386; } &&
      "${as_root[@]}" apt-get update -qq &&
      "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -qq -y --no-install-recommends "${missing[@]}" >/dev/null
  } || fail "could not install these packages; install them as root and try again: ${missing[*]}"
}

need_compilers() { need cmake ninja-build g++ g++-mingw-w64-i686-win32; }
need_test_libraries() { need libgtest-dev libmpfr-dev libmpc-dev; }
need_32_bit_test_libraries() { need g++-multilib libgtest-dev:i386 libmpfr-dev:i386 libmpc-dev:i386; }
need_wine() { need wine wine32:i386; }

# Whether this kernel runs 32-bit programs. The probe is one that only exits.
runs_32_bit() {
  mkdir -p build
  echo '.globl _start; _start: mov $1, %eax; xor %ebx, %ebx; int $0x80' |
    gcc -m32 -nostdlib -static -x assembler -o build/probe32 - || fail "gcc cannot assemble for i386"
  build/probe32 2>/dev/null
}

# build PRESET [TARGET...]: configures and builds, quietly unless it fails.
build() {
  local preset=$1 log=build/$1.log
  shift
  mkdir -p build
  { cmake --preset "$preset" && cmake --build "build/$preset" ${1:+--target "$@"}; } >"$log" 2>&1 ||
    { cat "$log" >&2; fail "the $preset build failed"; }
}
