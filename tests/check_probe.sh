#!/usr/bin/env bash
# Whether the kernel runs 32-bit programs is a quiet yes or no, also where the probe dies of a signal, as on a
# host that kills 32-bit system calls: no word of the shell's own may reach the scripts' output.
set -euo pipefail
native_calls_only=$1
root=$(realpath "$(dirname "$0")/..")
probe="source '$root/tools/common.sh' && if runs_32_bit; then echo yes; else echo no; fi"

said=$(bash -c "$probe" 2>&1)
[[ $said == yes || $said == no ]] || { printf 'the probe said\n%s\n' "$said"; exit 1; }

status=0
said=$("$native_calls_only" bash -c "$probe" 2>&1) || status=$?
[ $status != 77 ] || { echo "$said"; exit 77; }
[ "$said" = no ] || { printf 'with 32-bit system calls forbidden, the probe said\n%s\n' "$said"; exit 1; }
