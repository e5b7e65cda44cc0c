#!/usr/bin/env bash
# Runs clang-tidy over the files named, from the top of the tree, or else over all of src/. JOBS limits the processes.
# All of it takes longer than the tests together, so CI leaves it out.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/.."

# A header is checked along with the sources that include it. One that has none stands for itself.
everything() {
  git ls-files 'src/*.cpp'
  git ls-files 'src/*.h' | while read -r header; do
    git grep -qF "#include \"${header#src/}\"" src || echo "$header"
  done
}

tools/packages.sh play test fuzz
cmake --preset fuzz --log-level=WARNING >/dev/null # for clang's compile commands, with assertions on
if (($#)); then printf '%s\n' "$@"; else everything; fi |
  xargs -n 1 -P "${JOBS:-$(nproc)}" clang-tidy-16 -p build-fuzz --quiet
