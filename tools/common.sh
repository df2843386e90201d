# What the scripts in tools/ share. Sourcing it moves to the root of the project.
set -euo pipefail
caller_folder=$PWD  # where a path that the caller gives starts
invocation=()
[ -z "${BASH_SOURCE[1]:-}" ] || invocation=("$(realpath -m "${BASH_SOURCE[1]}")" "$@")
cd "$(dirname "${BASH_SOURCE[0]}")/.."
# The tool that sources this, with its arguments, to be run again as another user: any script under tools/,
# but nothing else, such as a test that sources this to try a function.
[[ ${invocation[0]:-} == "$(realpath tools)"/* ]] || invocation=()

# on_signal [COMMAND]: on SIGINT, SIGTERM or SIGHUP, runs COMMAND and ends as the signal's status says, as
# interrupted (130) for a Ctrl-C. The shell runs it once what it waits for has stopped: in a terminal, all
# that a run started hears the Ctrl-C too, and cleans up after itself.
on_signal() {
  trap "${1:-} exit 130" INT
  trap "${1:-} exit 143" TERM
  trap "${1:-} exit 129" HUP
}
on_signal

say() { printf '\n== %s\n' "$*"; }
fail() { printf 'error: %s\n' "$*" >&2; exit 1; }

# Root in a clone that belongs to someone else only installs: the rest of the command runs as the clone's
# owner, so that every file in it stays theirs. builder is the user who builds, and as_owner the prefix that
# runs a command as them where that is not who runs this. An owner without an account here keeps the group
# of the clone, and has no home. The owner's environment is root's but for what is root's own: its home, the
# folders of its PATH that lie there, and its runtime folder.
builder=$EUID
[ "$EUID" != 0 ] || [ ${#invocation[@]} = 0 ] || builder=$(stat -c %u .)
if IFS=: read -r builder_name _ _ builder_group _ builder_home _ < <(getent passwd "$builder"); then
  builder_chown=$builder_name:
  owner_ids=(--reuid="$builder" --regid="$builder_group" --init-groups)
  owner_environment=(HOME="$builder_home" USER="$builder_name" LOGNAME="$builder_name")
else
  builder_group=$(stat -c %g .)
  builder_name="uid $builder" builder_chown=$builder:$builder_group
  owner_ids=(--reuid="$builder" --regid="$builder_group" --clear-groups)
  owner_environment=(-u USER -u LOGNAME HOME=/nonexistent)
fi
# path_without_home: the folders of PATH that do not lie in HOME.
path_without_home() {
  local folder kept=() folders
  IFS=: read -ra folders <<<"$PATH"
  for folder in "${folders[@]}"; do
    [[ ${HOME:-/} != / && ($folder == "$HOME" || $folder == "$HOME"/*) ]] || kept+=("$folder")
  done
  (IFS=: && printf %s "${kept[*]}")
}
owner_environment+=(PATH="$(path_without_home)")
if [ -d "/run/user/$builder" ] && [ "$(stat -c %u "/run/user/$builder")" = "$builder" ]; then
  owner_environment+=(XDG_RUNTIME_DIR="/run/user/$builder")
else
  owner_environment=(-u XDG_RUNTIME_DIR "${owner_environment[@]}")
fi
as_owner=(setpriv "${owner_ids[@]}" env "${owner_environment[@]}")
[ "$builder" != "$EUID" ] || as_owner=()

# go_on_as_owner: as root in another's clone, runs this command again, from the start, as its owner.
go_on_as_owner() {
  [ ${#as_owner[@]} -gt 0 ] || return 0
  say "Going on as $builder_name, whose clone this is"
  cd "$caller_folder"
  exec "${as_owner[@]}" "${invocation[@]}"
}

# need PACKAGE...: installs at once those of the Debian packages that are missing, as root or through a sudo
# that asks for no password. Anyone else is told every missing package and the commands that install them.
# Then root in another's clone goes on as its owner.
need() {
  install_missing "$@"
  go_on_as_owner
}

install_missing() {
  command -v dpkg-query >/dev/null || fail "this script needs Debian, to install: $*"
  local package query missing=() commands=() as_root=()
  for package in "$@"; do
    query=$package
    [[ $package == *:* ]] || query=$package:$(dpkg --print-architecture)
    # A package that is the same for every architecture answers only to :all.
    [[ $(dpkg-query -W -f '${Status}\n' "$query" "${package%:*}:all" 2>/dev/null) == *'ok installed'* ]] ||
      missing+=("$package")
  done
  [ ${#missing[@]} -gt 0 ] || return 0

  # Until i386 is added, apt knows no package of it.
  [[ ${missing[*]} != *:i386* ]] || commands+=('dpkg --add-architecture i386')
  commands+=('apt-get update' "apt-get install -y --no-install-recommends ${missing[*]}")
  local advice
  advice=$(printf 'these Debian packages are missing: %s\nAs root, run\n' "${missing[*]}"
    printf '    %s\n' "${commands[@]}"
    printf 'and try again.')

  if [ "$(id -u)" != 0 ]; then
    sudo -n true 2>/dev/null || fail "$advice"  # -n: a sudo that wants a password fails at once
    as_root=(sudo -n)
  fi
  say "Installing ${missing[*]}"
  local command
  for command in "${commands[@]}"; do
    printf '   %s\n' "$command"
    # apt tells its progress among its errors, which stay; the rest of its output, which is long, is dropped.
    # (Not on a descriptor of its own: sudo closes all but the first three.) Debconf's warnings, such as that
    # it will configure the packages later, are no news.
    [[ $command != apt-get* ]] || command+=' -o APT::Status-Fd=2'
    # $command unquoted: its words are the arguments.
    { "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive DEBCONF_NOWARNINGS=yes $command 2>&1 >/dev/null
      echo "exit:$?"; } | progress || fail "$advice"
  done
}

# progress: shows apt's status lines on standard input as a line for each stage with a figure every 10%, and
# passes the other lines on to standard error. It exits with the status that the line "exit:STATUS" at their
# end gives; a stage that ended well is shown whole.
progress() {
  local line stage='' open='' shown=0 percent status=1
  while IFS= read -r line; do
    if [[ $line =~ ^exit:([0-9]+)$ ]]; then
      status=${BASH_REMATCH[1]}
      [ "$status" = 0 ] && [ -n "$stage" ] || continue
      percent=100
    # dlstatus:FILE:PERCENT:TEXT or pmstatus:PACKAGE:PERCENT:TEXT, where a package can be name:arch.
    elif [[ $line =~ ^(dl|pm)status:.*:([0-9]+)\.[0-9]+: ]]; then
      percent=${BASH_REMATCH[2]}
      if [ "${BASH_REMATCH[1]}" != "$stage" ]; then
        [ -z "$open" ] || echo
        stage=${BASH_REMATCH[1]} open='' shown=-10
      fi
    else
      [ -z "$open" ] || echo
      open=''
      printf '%s\n' "$line" >&2
      continue
    fi
    if [ -z "$open" ]; then
      if [ "$stage" = dl ]; then printf '     downloading'; else printf '     installing'; fi
      open=yes
    fi
    figures
  done
  [ -z "$open" ] || echo
  return "$status"
}

# figures: prints a figure for every tenth past the caller's shown, up to its percent, and moves shown on.
figures() {
  while ((percent >= shown + 10)); do
    shown=$((shown + 10))
    printf ' %d%%' "$shown"
  done
}

# The groups of packages that the scripts need, to be named all together in one call of need.
compilers='cmake ninja-build g++ g++-mingw-w64-i686-win32'
test_libraries='libgtest-dev libmpfr-dev libmpc-dev'
test_libraries_32_bit='g++-multilib libgtest-dev:i386 libmpfr-dev:i386 libmpc-dev:i386'
wine='wine wine32:i386'

# Whether this kernel runs 32-bit programs, known before anything is installed. The probe is written byte
# by byte: a static i386 program that only exits.
runs_32_bit() {
  local probe=(
    7f454c46 01010100 00000000 00000000           # ELF, 32-bit, little-endian, version 1
    0200 0300 01000000 54800408 34000000 00000000 # an i386 executable, its entry, its program header at 52
    00000000 3400 2000 0100 0000 0000 0000        # the sizes of the headers: one program header, no sections
    01000000 00000000 00800408 00800408           # one segment: from the file's start, at 0x8048000
    5d000000 5d000000 05000000 00100000           # all 93 bytes, to read and run
    b801000000 31db cd80                          # mov $1, %eax; xor %ebx, %ebx; int $0x80: exit(0)
  )
  open_build
  # Written aside and renamed, for a file that another script runs cannot be written; by whoever builds.
  printf %b "$(printf %s "${probe[@]}" | sed 's/../\\x&/g')" | "${as_owner[@]}" tee build/probe32.$$ >/dev/null
  "${as_owner[@]}" chmod +x build/probe32.$$
  "${as_owner[@]}" mv build/probe32.$$ build/probe32
  # Any failure is a quiet no: a format the kernel lacks, and also a signal, such as SIGSYS where 32-bit
  # system calls are forbidden. The shell's own word of a killed program is written by the shell that waits
  # for it, so the probe runs in a subshell whose errors go where the probe's do.
  { (build/probe32; exit); } >/dev/null 2>&1
}

# open_build: makes build/ where it is missing. Where some of the files and folders in it are someone else's,
# and cannot be written by whoever builds, it says which, whose they are and what gives them back, and stops.
# (Files of the builder's own that are read-only are left alone: Wine keeps one, and the builder may change
# them anyway. A link in build/ does not count, for it is replaced, not written; build/ itself may be one.)
# The command is printed to be pasted, so its path is quoted for the shell.
open_build() {
  [ -z "${build_is_open:-}" ] || return 0
  local user path count=0 listed='' heading
  while IFS=/ read -r user path; do
    [ -e "$path" ] || continue  # gone since, as while a test cleans up
    count=$((count + 1))
    [ $count -gt 5 ] || listed+=$(printf '\n    %s (owned by %s)' "$path" "$user")
  done < <("${as_owner[@]}" find build/ ! -type l ! -user "$builder" ! -writable -printf '%u/%p\n' 2>/dev/null |
    LC_ALL=C sort -t/ -k2)
  heading="these files and folders in build/:"
  [ $count -le 5 ] || heading="$count files and folders in build/, the first five:"
  [ $count = 0 ] || fail "$builder_name cannot write $heading$listed
As root, run
    chown -R $(printf %q "$builder_chown") $(printf %q "$PWD/build/")
and try again."
  "${as_owner[@]}" mkdir -p build
  build_is_open=yes
}

# build PRESET [TARGET...]: configures and builds, quietly but for its progress unless it fails.
build() {
  local preset=$1
  shift
  open_build
  { cmake --preset "$preset" && cmake --build "build/$preset" ${1:+--target "$@"}; echo "exit:$?"; } 2>&1 |
    build_progress "build/$preset.log" || fail "the $preset build failed"
}

export NINJA_STATUS='[%f/%t] ' # ninja's counts as build_progress reads them, whatever the caller's

# build_progress LOG: shows the progress of a configure and build whose output is on standard input, as the
# install does: a line for the configure, and one for the build with a figure every 10% of ninja's "[N/M]"
# counts. The output goes to a new file, which becomes LOG, and is shown on standard error where the build
# fails. It exits with the status that the line "exit:STATUS" at the end gives; a build that ended well is
# shown whole. Interrupted, it removes the new file and ends as interrupted.
build_progress() {
  local log=$1 line stage=configuring shown=-10 percent=0 step base=0 last=0 status=1
  on_signal 'rm -f "$log.$$";'
  printf '     configuring'
  while IFS= read -r line; do
    if [[ $line =~ ^exit:([0-9]+)$ ]]; then
      status=${BASH_REMATCH[1]}
      continue
    fi
    printf '%s\n' "$line" >&3
    [[ $line =~ ^\[([0-9]+)/([0-9]+)\]\  ]] || continue
    if [ $stage = configuring ]; then
      printf '\n     building'
      stage=building
    fi
    # Ninja counts from 0 again for each build it runs, such as the one that makes build.ninja anew before the
    # rest, and a total can grow: a new count fills the share that is left, and the figures never go back.
    # 100% is for a build that ended well.
    ((BASH_REMATCH[1] >= last)) || base=$percent
    last=${BASH_REMATCH[1]}
    step=$((base + (100 - base) * last / (BASH_REMATCH[2] > 0 ? BASH_REMATCH[2] : 1)))
    ((step <= percent)) || percent=$((step < 100 ? step : 99))
    figures
  done 3>"$log.$$"
  if [ "$status" = 0 ]; then
    [ $stage = building ] || printf '\n     building'
    percent=100
    figures
  fi
  echo
  [ "$status" = 0 ] || cat "$log.$$" >&2
  mv -f "$log.$$" "$log"
  return "$status"
}

# dll_with_map SOURCE FOLDER: builds the DLL of the sources in SOURCE as its win32 preset does, in FOLDER,
# with the linker's map beside it (mthvm.map), which shows where the error hook is. The map is only written
# out: the DLL is the same, byte for byte.
dll_with_map() {
  local out
  out=$(realpath -m "$2")
  open_build
  mkdir -p "$out"
  say "Building the DLL in $2"
  # The map is named from the build folder, where the link runs: a flag is split at spaces, so the folder's own
  # path, which may hold them, cannot stand in it.
  { cmake -S "$1" --preset win32 -B "$out" -DCMAKE_SHARED_LINKER_FLAGS=-Wl,-Map=mthvm.map &&
    cmake --build "$out" --target mthvm; echo "exit:$?"; } 2>&1 | build_progress "$out.log" ||
    fail "the DLL of $1 failed to build"
}

# dll_of REF: builds the DLL of REF, a revision or the folder of another checkout, and sets dll_folder to
# where it and its map are. A revision's sources are taken out once, into build/compare/.
dll_of() {
  local ref=$1 checkout commit
  checkout=$(cd "$caller_folder" && realpath -e "$ref" 2>/dev/null) || checkout=
  if [ -f "$checkout/CMakePresets.json" ]; then
    dll_folder=build/compare/checkout-$(printf %s "$checkout" | sha1sum | cut -c1-12)
    dll_with_map "$checkout" "$dll_folder"
    return
  fi
  commit=$(git rev-parse --verify -q "$ref^{commit}") || fail "$ref is neither a revision nor a checkout"
  dll_folder=build/compare/$commit
  if [ ! -d "$dll_folder/source" ]; then
    mkdir -p "$dll_folder/source.new"
    git archive "$commit" | tar -x -C "$dll_folder/source.new"
    mv "$dll_folder/source.new" "$dll_folder/source"
  fi
  dll_with_map "$dll_folder/source" "$dll_folder/build"
  dll_folder+=/build
}
