#!/usr/bin/env bash
# Writes the golden headless reigns (tests/golden/) again with the program of a
# build folder (default: build), after a change to the rules made on purpose.
# Read `git diff tests/golden` before committing what it wrote.
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build}"
cmake --build "$build" --target zentravia >/dev/null
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
while read -r file options; do
  case "$file" in "" | "#"*) continue ;; esac
  # $options unquoted: its words are the command line
  # each reign from an empty folder, as the test plays them
  "$build/app/zentravia" --headless $options --data-dir "$data/$file" >"tests/golden/$file"
  echo "tests/golden/$file"
done <tests/golden/runs.txt
