#!/usr/bin/env bash
# tools/demo and tools/test where packages are missing, with fakes for the package query, id, sudo and cmake.
# Whoever may not install is told every missing package and the commands that install them, once, before
# anything is built; a sudo that asks for no password installs them all in one go.
set -euo pipefail
source "$(dirname "$0")/expect.sh"
tools=$(realpath "$(dirname "$0")/../tools")
fakes=$(mktemp -d)
trap 'rm -rf "$fakes"' EXIT
fake() { printf '#!/bin/sh\n%s\n' "$2" >"$fakes/$1" && chmod +x "$fakes/$1"; }
fake dpkg-query 'for p; do case " $installed " in *" ${p%:*} "*) echo "install ok installed" ;; esac; done'
fake id 'echo 1000'
fake cmake 'echo "cmake ran"; exit 1'
export PATH=$fakes:$PATH

advice() {
  echo "error: these Debian packages are missing: $*"
  echo 'As root, run'
  [[ $* != *:i386* ]] || echo '    dpkg --add-architecture i386'
  echo '    apt-get update'
  echo "    apt-get install -y --no-install-recommends $*"
  echo 'and try again.'
}

# A fresh system, and a sudo that is not allowed or wants a password.
fake sudo 'exit 1'
compilers='cmake ninja-build g++ g++-mingw-w64-i686-win32'
if (source "$tools/common.sh" && runs_32_bit); then
  emulator='wine wine32:i386' demo_needs=$emulator
else
  emulator=qemu-user demo_needs=libgtest-dev
fi
expect tools/demo "$(installed='' "$tools/demo" 2>&1)" "$(advice $compilers $demo_needs)"
expect tools/test "$(installed='' "$tools/test" 2>&1)" "$(advice $compilers libgtest-dev libmpfr-dev libmpc-dev \
  g++-multilib libgtest-dev:i386 libmpfr-dev:i386 libmpc-dev:i386 clang-format libbenchmark-dev libsleef-dev \
  $emulator)"

# Some packages there, and a sudo that asks for no password.
fake sudo 'echo "sudo $*" >>"$log"'
export log=$fakes/log installed='cmake g++'
(source "$tools/common.sh" && need cmake libmpfr-dev:i386 g++ wine >/dev/null)
as_root='sudo -n env DEBIAN_FRONTEND=noninteractive DEBCONF_NOWARNINGS=yes'
expect need "$(cat "$log")" "sudo -n true
$as_root dpkg --add-architecture i386
$as_root apt-get update -o APT::Status-Fd=2
$as_root apt-get install -y --no-install-recommends libmpfr-dev:i386 wine -o APT::Status-Fd=2"

# As root: apt's progress is shown, a figure every 10%, its errors too, and an installation that fails is a
# failure.
fake id 'echo 0'
fake env 'shift 2
case "$*" in
  *update*) printf "dlstatus:1:%s.0000:Retrieving file 1 of 2\n" 0 45 >&2 ;;
  *install*) printf "pmstatus:wine32:i386:%s.0000:Unpacking wine32:i386 (i386)\n" 0 25 >&2
    echo "E: Sub-process /usr/bin/dpkg returned an error code (1)" >&2; exit 100 ;;
esac'
said=$(installed='' && source "$tools/common.sh" && need wine32:i386 2>&1) && expect need "succeeded" "failed"
expect need "$said" "
== Installing wine32:i386
   dpkg --add-architecture i386
   apt-get update
     downloading 0% 10% 20% 30% 40% 50% 60% 70% 80% 90% 100%
   apt-get install -y --no-install-recommends wine32:i386
     installing 0% 10% 20%
E: Sub-process /usr/bin/dpkg returned an error code (1)
$(advice wine32:i386)"
