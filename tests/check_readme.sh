#!/usr/bin/env bash
# The README's first program, built and run by the README's own two commands, prints what the README says.
set -euo pipefail
root=$(realpath "$(dirname "$0")/..")
build=$(realpath "$1")  # the folder of mthvm.dll and its import library
readme=$root/README.md
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

sed -n '/^```c$/,/^```$/{/^```/d;p}' "$readme" >"$scratch/hello.c"
compile=$(sed -n 's/^    \(i686-w64-mingw32-gcc .*hello\.c.*\)$/\1/p' "$readme")
run=$(sed -n 's/^    \(tools\/wine hello\.exe\)$/\1/p' "$readme")
printed=$(sed -n 's/^The snippet prints `\(.*\)`, and returns 0.*$/\1/p' "$readme")
[ -s "$scratch/hello.c" ] && [ -n "$compile" ] && [ -n "$run" ] && [ -n "$printed" ] ||
  { echo "the README no longer shows its program, the commands that build and run it, or what it prints"; exit 1; }

# The commands name the clone's folders from its root; the program is built aside, not in the clone.
cd "$scratch"
compile=${compile// include / $root/include }
${compile//build\/win32\//$build/}  # unquoted: its words are the arguments
status=0
output=$(${run/tools\//$root/tools/}) || status=$?
[ $status != 77 ] || exit 77  # no Wine here
[ $status = 0 ] || { echo "hello.exe exited with $status"; exit 1; }
output=$(tr -d '\r' <<<"$output")
[ "$output" = "$printed" ] || { printf 'hello.exe printed\n%s\nin place of\n%s\n' "$output" "$printed"; exit 1; }
