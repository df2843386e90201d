#!/usr/bin/env bash
# tools/demo in a clone that root and its owner both use, in turn, with fakes for the package query and
# install, cmake and Wine, and an owner without an account here. Root installs and the owner builds and runs,
# whichever comes first, so that every file stays the owner's, and the owner's run has nothing of root's own
# environment; a build/ that the owner cannot write is told before anything is written or built, with the
# command that fixes it, safe to paste in a path with spaces. Any tool under tools/ goes on as the owner.
set -euo pipefail
source "$(dirname "$0")/expect.sh"
[ "$EUID" = 0 ] || { echo "Skipped: only root can run a command as another user"; exit 77; }
uid=4242
while getent passwd $uid >/dev/null; do uid=$((uid + 1)); done
top=$(mktemp -d)
trap 'rm -rf "$top"' EXIT
chmod 755 "$top"
clone="$top/a b/clone" fakes=$top/fakes
export root_home=$top/root  # for the fake example
mkdir -p "$clone/tools/tables/family" "$fakes" "$root_home/bin"
cp "$(dirname "$0")/../tools"/{common.sh,demo,wine} "$clone/tools/"
cp "$(dirname "$0")/../tools/tables/generate" "$clone/tools/tables/"
echo 'import os; print("the generator ran as uid", os.getuid())' >"$clone/tools/tables/family/table.py"
chown -R $uid:$uid "$clone"

fake() { printf '#!/bin/sh\n%s\n' "$2" >"$fakes/$1" && chmod 755 "$fakes/$1"; }
# All is installed but cmake, until root installs it.
fake dpkg-query '[ ! -e "$0.missing" ] || missing=cmake
for p; do case $p in -* | *Status* | $missing:*) ;; *) echo "install ok installed" ;; esac; done'
: >"$fakes/dpkg-query.missing"
fake env 'case $1 in
  DEBIAN_FRONTEND=*) echo "uid $(id -u): $3 $4" >>"$0.log" && rm -f "${0%/*}/dpkg-query.missing" ;;
  *) exec /usr/bin/env "$@" ;;
esac'
# The example tells who ran it, and in what environment.
fake cmake 'case $1 in
  --preset) echo "-- Configuring $2" && mkdir -p "build/$2" ;;
  --build) mkdir -p "$2/examples" && echo "[1/1] Linking" || exit
    printf "#!/bin/sh\necho \"tour ran as uid \$(id -u), at home in \$HOME, runtime in \${XDG_RUNTIME_DIR-none}\"
case :\$PATH: in *:$root_home/*) echo \"with root'"'"'s PATH\" ;; esac\n" >"$2/examples/tour.exe"
    cp "$2/examples/tour.exe" "$2/examples/tour" && chmod +x "$2/examples/tour" "$2/examples/tour.exe" ;;
esac'
# Wine will not use a prefix of someone else's.
fake wine '[ ! -e "$WINEPREFIX" ] || [ -O "$WINEPREFIX" ] || { echo "wine: $WINEPREFIX is not owned by you"; exit 1; }
mkdir -p "$WINEPREFIX" && exec "$1"'
fake wineserver 'exit 0'
export PATH=$fakes:$PATH

# Root runs a tool with a home, a PATH and a runtime folder of its own; the owner with none of these.
root_runs() {
  (cd "$clone" && HOME=$root_home PATH=$root_home/bin:$PATH XDG_RUNTIME_DIR=/run/user/0 "$@" 2>&1)
}
owner_runs() {
  (cd "$clone" && setpriv --reuid=$uid --regid=$uid --clear-groups \
    env -u XDG_RUNTIME_DIR HOME=/nonexistent "$@" 2>&1)
}
progress='     configuring
     building 0% 10% 20% 30% 40% 50% 60% 70% 80% 90% 100%'
built="
== Building the DLL
$progress
DLL             $clone/build/win32/mthvm.dll
import library  $clone/build/win32/libmthvm.dll.a
header          $clone/include/mthvm.h
"
ran="tour ran as uid $uid, at home in /nonexistent, runtime in none"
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
  expect "the files not the owner's, after $1" "$(find "$clone" ! -user $uid)" ""
}

# Root first, who installs, then the owner, then root again.
expect "root's run" "$(root_runs tools/demo)" "
== Installing cmake
   apt-get update
   apt-get install -y --no-install-recommends cmake

== Going on as uid $uid, whose clone this is
$built"
expect "the installs" "$(cat "$fakes/env.log")" "uid 0: apt-get update
uid 0: apt-get install"
owners_only "root's run"
expect "the owner's run" "$(owner_runs tools/demo)" "$built"
owners_only "the owner's run"
expect "root's run after the owner's" "$(root_runs tools/demo)" "
== Going on as uid $uid, whose clone this is
$built"
owners_only "root's run after the owner's"

# A tool in a folder of tools/ of its own goes on as the owner too.
expect "root's run of the generators" "$(root_runs tools/tables/generate)" "
== Going on as uid $uid, whose clone this is
the generator ran as uid $uid"

# What an earlier root left is told to the owner and to root alike before the probe is written, and the
# command that is given, pasted where root stands, makes it the owner's again and touches nothing else. The
# owner's own read-only files, such as Wine's, are no hindrance.
chown -R 0:0 "$clone/build/win32"
touch "$clone/build/win32/"{build.ninja,libmthvm.dll.a,mthvm.dll}
(cd "$clone" && owner_runs sh -c 'mkdir -p build/wine && : >build/wine/wineserver &&
  chmod a-w build/wine/wineserver build/win32.log')
fix="    chown -R $uid:$uid $(printf %q "$clone/build/")"
said="error: uid $uid cannot write 7 files and folders in build/, the first five:
    build/win32 (owned by root)
    build/win32/build.ninja (owned by root)
    build/win32/examples (owned by root)
    build/win32/examples/tour (owned by root)
    build/win32/examples/tour.exe (owned by root)
As root, run
$fix
and try again."
expect "the owner's run in a build/ of root's" "$(owner_runs tools/demo)" "$said"
expect "root's run in a build/ of root's" "$(root_runs tools/demo)" "$said"
chown 0:0 "$clone/build/win32.log"
chmod a+w "$clone/build/win32.log"  # writable, though root's
expect "the owner's run in a build/ of root's with a log of root's" "$(owner_runs tools/demo)" "$said"
rm -r "$clone/build/win32/"*
# build/ may be a link to a folder elsewhere.
mv "$clone/build" "$top/build elsewhere"
owner_runs ln -s "$top/build elsewhere" build
said="error: uid $uid cannot write these files and folders in build/:
    build/win32 (owned by root)
As root, run
$fix
and try again."
expect "the owner's run in a folder of root's" "$(owner_runs tools/demo)" "$said"
mkdir "$top/a" "$top/b"
(cd "$top" && eval "$(tail -2 <<<"$said" | head -1)")
owners_only "the fix"
expect "the files not root's beside the clone, after the fix" "$(find "$top/a" "$top/b" ! -user 0)" ""
expect "the owner's run after the fix" "$(owner_runs tools/demo)" "$built"
owners_only "the owner's run after the fix"
