#!/usr/bin/env bash
# The scripts' builds, with a fake cmake: each shows its progress from ninja's counts as it goes, also where
# ninja counts several builds and where its total grows; one that fails shows its own log and no other, and
# one that is interrupted leaves nothing behind.
set -euo pipefail
source "$(dirname "$0")/expect.sh"
clone=$(mktemp -d)
trap 'rm -rf "$clone"' EXIT
mkdir "$clone/tools" "$clone/fakes"
cp "$(dirname "$0")/../tools/common.sh" "$clone/tools/"
# The fake configures with the lines of $configure and builds with those of $steps, and fails as told.
printf '#!/bin/sh\n%s\n' 'case $1 in
  --preset) printf "%s\n" "$configure"; exit "${configure_fails:-0}" ;;
  *) printf "%s\n" "$steps"; [ -z "${build_hangs:-}" ] || exec sleep 60; exit "${build_fails:-0}" ;;
esac' >"$clone/fakes/cmake"
chmod +x "$clone/fakes/cmake"
export PATH=$clone/fakes:$PATH steps configure='-- Configuring done
-- Generating done'

as_builder=()  # who builds: the runner of the test, or as root, later, nobody
build() {
  "${as_builder[@]}" bash -c "source '$clone/tools/common.sh' && build host" 2>&1 && echo "(built)"
}

# A build that goes well, after one that failed and left its log.
mkdir "$clone/build"
echo "the log of an earlier build" >"$clone/build/host.log"
steps=$(printf '[%s/4] Building\n' 1 2 3 4)
expect "a build" "$(build)" "     configuring
     building 0% 10% 20% 30% 40% 50% 60% 70% 80% 90% 100%
(built)"
expect "the log of a build" "$(cat "$clone/build/host.log")" "$configure
$steps"

# Ninja makes build.ninja anew and then builds, counting from 0 again, and its total grows from 10 to 20;
# the build fails at three fifths. Only this build's own lines are shown, and kept.
steps='[1/2] Re-running CMake...
-- Configuring done
[0/2] Re-checking globbed directories...
[1/10] Building a
[2/10] Building b
[3/20] Building c
[12/20] Building d
FAILED: e'
expect "a build that failed" "$(build_fails=1 build)" "     configuring
     building 0% 10% 20% 30% 40% 50% 60% 70% 80%
$configure
$steps
error: the host build failed"
expect "the log of a build that failed" "$(cat "$clone/build/host.log")" "$configure
$steps"

# A configure that fails builds nothing, and shows its own lines.
expect "a configure that failed" "$(configure_fails=1 build)" "     configuring
$configure
error: the host build failed"
expect "the files in build/" "$(ls "$clone/build")" host.log

# A build interrupted from a terminal, where every process of the run hears the signal, ends as interrupted and
# leaves no log of its own behind. (With job control, the build is a process group of its own, as there.)
set -m
for signal in INT:130 TERM:143; do
  steps='[1/4] Building' build_hangs=yes exec "${as_builder[@]}" bash -c \
    "source '$clone/tools/common.sh' && build host" >/dev/null 2>&1 &
  for _ in $(seq 100); do
    ! grep -qs '^\[1/4\]' "$clone"/build/host.log.* || break
    sleep 0.1
  done
  kill -"${signal%:*}" -- -$!
  set +m  # and no word of the job's end
  status=0
  wait $! || status=$?
  while kill -0 -- -$! 2>/dev/null; do sleep 0.05; done  # until every process of the build has ended
  expect "a build on SIG${signal%:*}" "exit $status, $(ls "$clone/build")" "exit ${signal#*:}, host.log"
  set -m
done
set +m

# A failed build beside a read-only log of the builder's own, as an earlier build may leave: what it shows and
# keeps is its own. (Run as root, the build runs as nobody, for whom read-only means something.)
if [ "$EUID" = 0 ]; then
  chmod 755 "$clone"
  chown -R 65534:65534 "$clone"
  as_builder=(setpriv --reuid=65534 --regid=65534 --clear-groups)
fi
echo "the log of an earlier build" >"$clone/build/host.log"
chmod a-w "$clone/build/host.log"
steps='FAILED: a'
expect "a build that failed beside a read-only log" "$(build_fails=1 build)" "     configuring
$configure
$steps
error: the host build failed"
expect "the log of that build" "$(cat "$clone/build/host.log")" "$configure
$steps"
