# What the scripts' tests share. expect WHAT SAID WANTED: fails, showing both, where SAID is not WANTED.
expect() {
  [ "$2" = "$3" ] || { printf '%s said\n%s\nin place of\n%s\n' "$1" "$2" "$3"; exit 1; }
}
