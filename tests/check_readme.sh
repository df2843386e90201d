#!/usr/bin/env bash
# The README's first program, built by each of the README's routes, as pasted from a folder of one's own,
# prints what the README says.
set -euo pipefail
source "$(dirname "$0")/readme.sh"

# Both routes build first, so that a machine that cannot run the programs still builds them.
# By hand: the compile line, with the clone's folders put in.
by_hand="$scratch/by hand"
mkdir "$by_hand"
printf '%s\n' "$snippet" >"$by_hand/hello.c"
(cd "$by_hand" && run_line "$compile")

# With CMake: the library installed into DIR, and a project of one's own built against it, with the DLL of
# DIR put beside its program.
install_package
project="$scratch/my project"
mkdir "$project"
printf '%s\n' "$snippet" >"$project/hello.c"
printf '%s\n' "$cmake_lists" >"$project/CMakeLists.txt"
build_project "$project"
(cd "$project" && run_line "$copy")

cd "$by_hand"
expect_prints "hello.exe, run by $run" run_line "$run"
cd "$project"
expect_prints "build/hello.exe of the project, run by $run_project" run_line "$run_project"
