#!/usr/bin/env bash
# tools/demo in a clone that root and its owner both use, in turn, with fakes for the package query and
# install, cmake and Wine, and an owner without an account here. Root installs and the owner builds and runs, whichever comes
# first, so that every file stays the owner's; a build/ that the owner cannot write is told before anything
# is written or built, with the command that fixes it.
set -euo pipefail
source "$(dirname "$0")/expect.sh"
[ "$EUID" = 0 ] || { echo "Skipped: only root can run a command as another user"; exit 77; }
owner=4242
while getent passwd $owner >/dev/null; do owner=$((owner + 1)); done
top=$(mktemp -d)
trap 'rm -rf "$top"' EXIT
chmod 755 "$top"
clone=$top/clone fakes=$top/fakes
mkdir -p "$clone/tools" "$fakes"
cp "$(dirname "$0")/../tools"/{common.sh,demo,wine} "$clone/tools/"
chown -R $owner:$owner "$clone"

fake() { printf '#!/bin/sh\n%s\n' "$2" >"$fakes/$1" && chmod 755 "$fakes/$1"; }
# All is installed but cmake, until root installs it.
fake dpkg-query '[ ! -e "$0.missing" ] || missing=cmake
for p; do case $p in -* | *Status* | $missing:*) ;; *) echo "install ok installed" ;; esac; done'
: >"$fakes/dpkg-query.missing"
fake env 'case $1 in
  DEBIAN_FRONTEND=*) echo "uid $(id -u): $3 $4" >>"$0.log" && rm -f "${0%/*}/dpkg-query.missing" ;;
  *) exec /usr/bin/env "$@" ;;
esac'
# The example tells who ran it.
fake cmake 'case $1 in
  --preset) echo "-- Configuring $2" && mkdir -p "build/$2" ;;
  --build) mkdir -p "$2/examples" && echo "[1/1] Linking" || exit
    printf "#!/bin/sh\necho \"tour ran as uid \$(id -u), at home in \$HOME\"\n" >"$2/examples/tour.exe"
    cp "$2/examples/tour.exe" "$2/examples/tour" && chmod +x "$2/examples/tour" "$2/examples/tour.exe" ;;
esac'
# Wine will not use a prefix of someone else's.
fake wine '[ ! -e "$WINEPREFIX" ] || [ -O "$WINEPREFIX" ] || { echo "wine: $WINEPREFIX is not owned by you"; exit 1; }
mkdir -p "$WINEPREFIX" && exec "$1"'
fake wineserver 'exit 0'
export PATH=$fakes:$PATH

as_root() { (cd "$clone" && tools/demo 2>&1); }
owner() { setpriv --reuid=$owner --regid=$owner --clear-groups env HOME=/nonexistent "$@"; }
as_owner() { (cd "$clone" && owner tools/demo 2>&1); }
progress='     configuring
     building 0% 10% 20% 30% 40% 50% 60% 70% 80% 90% 100%'
built="
== Building the DLL
$progress
DLL             $clone/build/win32/mthvm.dll
import library  $clone/build/win32/libmthvm.dll.a
header          $clone/include/mthvm.h
"
ran="tour ran as uid $owner, at home in /nonexistent"
if (source "$clone/tools/common.sh" && runs_32_bit); then
  built+="
== Running examples/tour.c against the DLL, under Wine
$ran"
else
  built+="
== This machine runs no 32-bit programs: running examples/tour.c against the host build
$progress
$ran"
fi
rm -rf "$clone/build"
owners_only() {
  expect "the files not the owner's, after $1" "$(find "$clone" ! -user $owner)" ""
}

# Root first, who installs, then the owner, then root again.
expect "root's run" "$(as_root)" "
== Installing cmake
   apt-get update
   apt-get install -y --no-install-recommends cmake

== Going on as uid $owner, whose clone this is
$built"
expect "the installs" "$(cat "$fakes/env.log")" "uid 0: apt-get update
uid 0: apt-get install"
owners_only "root's run"
expect "the owner's run" "$(as_owner)" "$built"
owners_only "the owner's run"
expect "root's run after the owner's" "$(as_root)" "
== Going on as uid $owner, whose clone this is
$built"
owners_only "root's run after the owner's"

# What an earlier root left is told to the owner and to root alike before the probe is written, and the
# command that is given makes it the owner's again. The owner's own read-only files, such as Wine's, are no
# hindrance.
chown -R 0:0 "$clone/build/win32"
touch "$clone/build/win32/"{build.ninja,libmthvm.dll.a,mthvm.dll}
(cd "$clone" && owner sh -c 'mkdir -p build/wine && : >build/wine/wineserver &&
  chmod a-w build/wine/wineserver build/win32.log')
said="error: uid $owner cannot write 7 files and folders in build/, the first five:
    build/win32 (owned by root)
    build/win32/build.ninja (owned by root)
    build/win32/examples (owned by root)
    build/win32/examples/tour (owned by root)
    build/win32/examples/tour.exe (owned by root)
As root, run
    chown -R $owner:$owner $clone/build
and try again."
expect "the owner's run in a build/ of root's" "$(as_owner)" "$said"
expect "root's run in a build/ of root's" "$(as_root)" "$said"
chown 0:0 "$clone/build/win32.log"
chmod a+w "$clone/build/win32.log"  # writable, though root's
expect "the owner's run in a build/ of root's with a log of root's" "$(as_owner)" "$said"
rm -r "$clone/build/win32/"*
expect "the owner's run in a folder of root's" "$(as_owner)" \
  "error: uid $owner cannot write these files and folders in build/:
    build/win32 (owned by root)
As root, run
    chown -R $owner:$owner $clone/build
and try again."
(cd "$clone" && eval "$(tail -2 <<<"$said" | head -1)")
owners_only "the fix"
expect "the owner's run after the fix" "$(as_owner)" "$built"
owners_only "the owner's run after the fix"
