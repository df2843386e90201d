#!/usr/bin/env bash
# tools/wine as a user runs their own program, built in a folder outside the clone whose path has spaces:
# every argument arrives as it was given, the program runs in the caller's folder and still finds the DLL of
# build/win32, and its status comes back. A command without a program, or with a missing one, is told plainly
# before Wine starts or anything is installed.
set -euo pipefail
source "$(dirname "$0")/expect.sh"
wine=$(realpath "$(dirname "$0")/../tools/wine")
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir "$scratch/my prog" "$scratch/the caller"
cp "$1" "$scratch/my prog/args.exe"
cd "$scratch/the caller"
echo "in the caller's folder" >input.txt

# A wildcard that would match, and a quote and backslashes that Windows' command line must escape.
status=0
said=$("$wine" "../my prog/args.exe" a b "c d" "" "*" "?x" '"c" \d\' 2>&1) || status=$?
[ $status != 77 ] || { printf '%s\n' "$said"; exit 77; } # no Wine here, which tools/wine has said
expect "the program" "$(tr -d '\r' <<<"$said")" '[a]
[b]
[c d]
[]
[*]
[?x]
["c" \d\]
input.txt: in the caller'"'"'s folder'
expect "the program's status" $status 7

# Wine and the commands that install here only say that they ran.
mkdir "$scratch/fakes"
for fake in wine wineserver dpkg-query dpkg apt-get sudo; do
  printf '#!/bin/sh\necho "%s ran" >&2\n' $fake >"$scratch/fakes/$fake"
  chmod +x "$scratch/fakes/$fake"
done
export PATH=$scratch/fakes:$PATH
# refused WANTED ARGUMENT...: tools/wine says WANTED, on standard error alone, and fails, though not as a skip.
refused() {
  local wanted=$1 said status=0
  shift
  said=$("$wine" "$@" 2>&1 >/dev/null) || status=$?
  expect "tools/wine $*" "$said" "$wanted"
  [ $status != 0 ] && [ $status != 77 ] || expect "the status of tools/wine $*" $status "neither 0 nor 77"
}
refused 'usage: tools/wine PROGRAM [ARGUMENT...]'
refused 'error: no such program: ../my prog/missing.exe' '../my prog/missing.exe' a b
refused 'error: no such program: ../my prog' '../my prog'
refused "error: no such program: ''" ''
