# What the tests of the README's routes share: its lines, and a scratch folder in which they run as pasted,
# with paths that have spaces put in them.
source "$(dirname "${BASH_SOURCE[0]}")/expect.sh"
root=$(realpath "$(dirname "${BASH_SOURCE[0]}")/..")
readme=$root/README.md
scratch=$(mktemp -d "${TMPDIR:-/tmp}/mthvm readme.XXXXXX")
trap 'rm -rf "$scratch"' EXIT

# readme_line WHAT PATTERN: the one command line of the README, indented as code, that the sed pattern matches.
readme_line() {
  local found
  found=$(sed -n "s/^    \\($2\\)\$/\\1/p" "$readme")
  [ -n "$found" ] && [[ $found != *$'\n'* ]] || { echo "the README no longer shows, once, $1" >&2; exit 1; }
  printf '%s\n' "$found"
}

# readme_block LANGUAGE: the README's code in LANGUAGE.
readme_block() {
  local found
  found=$(sed -n "/^\`\`\`$1\$/,/^\`\`\`\$/{/^\`\`\`/d;p}" "$readme")
  [ -n "$found" ] || { echo "the README no longer shows its $1 code" >&2; exit 1; }
  printf '%s\n' "$found"
}

snippet=$(readme_block c)
cmake_lists=$(readme_block cmake)
printed=$(sed -n 's/^The snippet prints `\(.*\)`, and returns 0.*$/\1/p' "$readme")
[ -n "$printed" ] || { echo "the README no longer says what its program prints"; exit 1; }
compile=$(readme_line "the line that compiles its program" 'i686-w64-mingw32-gcc .*hello\.c.*')
run=$(readme_line "the line that runs its program" 'CLONE\/tools\/wine hello\.exe')
install=$(readme_line "the line that installs the library" 'cmake --install .*')
configure=$(readme_line "the line that configures a project" 'cmake .*--toolchain .*')
build_line=$(readme_line "the line that builds a project" 'cmake --build .*')
copy=$(readme_line "the line that puts the DLL beside a project's program" 'cp DIR\/bin\/mthvm\.dll .*')
run_project=$(readme_line "the line that runs a project's program" 'CLONE\/tools\/wine build\/hello\.exe')

# What the lines name, in place: DIR, and the clone, seen through a link whose path has spaces.
ln -s "$root" "$scratch/the clone"
declare -A places=([DIR]="$scratch/the prefix" [CLONE]="$scratch/the clone")

# run_line LINE: runs a line of the README. It is split into words as the shell splits what is pasted, and
# only then are places put in, so that each stays one word; a place is a word, or the start of one, or what
# follows an = in one.
run_line() {
  local line_words word words=() names
  read -ra line_words <<<"$1"
  names=$(IFS='|'; echo "${!places[*]}")
  for word in "${line_words[@]}"; do
    [[ ! $word =~ ^(.*=)?($names)(/.*)?$ ]] ||
      word=${BASH_REMATCH[1]}${places[${BASH_REMATCH[2]}]}${BASH_REMATCH[3]}
    words+=("$word")
  done
  "${words[@]}"
}

# A machine that has what tools/test installs has ninja but no make: here, any make there is fails.
mkdir "$scratch/no make"
for tool in make gmake; do
  printf '#!/bin/sh\necho "%s: not installed" >&2\nexit 127\n' "$tool" >"$scratch/no make/$tool"
  chmod +x "$scratch/no make/$tool"
done
export PATH="$scratch/no make:$PATH"
unset CMAKE_GENERATOR CMAKE_PREFIX_PATH CMAKE_TOOLCHAIN_FILE

# install_package: installs the clone's build into DIR by the README's line, from a folder outside the clone.
install_package() {
  (cd "$scratch" && run_line "$install")
}

# build_project FOLDER: configures and builds the project in FOLDER by the README's lines, from FOLDER.
build_project() {
  (cd "$1" && run_line "$configure" && run_line "$build_line")
}

# expect_prints WHAT COMMAND...: the Windows program WHAT, run by COMMAND, prints what the README says its
# program prints. Where there is no Wine, it passes on what COMMAND says of that and exits with 77.
expect_prints() {
  local what=$1 output status=0
  shift
  output=$("$@") || status=$?
  [ $status != 77 ] || { printf '%s\n' "$output"; exit 77; }
  [ $status = 0 ] || { echo "$what exited with $status"; exit 1; }
  expect "$what" "$(tr -d '\r' <<<"$output")" "$printed"
}
