#!/usr/bin/env bash
# Runs clang-tidy over src/. It takes longer than all the tests together, so CI leaves it out.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/.."

tools/packages.sh play test fuzz
cmake --preset fuzz --log-level=WARNING >/dev/null # for clang's compile commands, with assertions on
git ls-files -z 'src/*.cpp' | xargs -0 -n 4 -P "$(nproc)" clang-tidy-16 -p build-fuzz --quiet
