#!/usr/bin/env bash
# Reads the DLL without running it: what it imports, which instructions it uses, and its main loops.
set -euo pipefail
dll=$1
objdump=i686-w64-mingw32-objdump
status=0
forbid() { [ -z "$2" ] || { printf '%s:\n%s\n' "$1" "$(head -n 20 <<<"$2")"; status=1; }; }

headers=$($objdump -p "$dll")
code=$($objdump -d -C --no-show-raw-insn "$dll")

forbid "imports" "$(grep 'DLL Name:' <<<"$headers" || true)"
grep -q DYNAMIC_BASE <<<"$headers" || forbid "not relocatable" "no DYNAMIC_BASE"
forbid "instructions beyond SSE4.1" \
  "$(grep -P ':\t(v[a-z0-9]+|pcmpgtq|pcmp[ei]str[im]|crc32|popcnt|lzcnt|movbe|andn) ' <<<"$code" || true)"

loops=$(awk '/^[0-9a-f]+ </ { inside = /ordinaryBlocks/ } inside' <<<"$code")
[ -n "$loops" ] || forbid "no main loops found" "ordinaryBlocks"
forbid "calls in a main loop" "$(grep -P ':\tcall' <<<"$loops" || true)"
exit $status
