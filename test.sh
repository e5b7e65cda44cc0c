#!/usr/bin/env bash
# Installs what is missing, builds everything and runs all tests. Needs no display and no sound device.
# Options go to ctest: ./test.sh -R Inventory
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")"

tools/packages.sh play test
cmake --preset test --log-level=WARNING
cmake --build --preset test
ctest --preset test --parallel "$(nproc)" "$@"
