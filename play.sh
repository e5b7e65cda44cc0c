#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it. Options go to the game: try --help.
set -euo pipefail
root=$(dirname "$(readlink -f "$0")")

# In a subshell, so that paths among the options stay relative to where the player is.
(
  cd "$root"
  tools/packages.sh play
  cmake --preset play --log-level=WARNING >/dev/null
  cmake --build --preset play
)
exec "$root/build/duskfield" "$@"
