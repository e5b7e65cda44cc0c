#!/usr/bin/env bash
# Installs the Debian packages of the named groups, and does nothing when they are all there.
# Usage: tools/packages.sh play [test] [ci] [fuzz] [art]
set -euo pipefail

declare -A groups=(
  [play]="g++ cmake ninja-build ccache mold pkg-config
          libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libgles-dev libegl-mesa0 libgl1-mesa-dri libstb-dev
          libfreetype-dev libfontconfig-dev fonts-wqy-zenhei libbox2d-dev libtbb-dev libglm-dev nlohmann-json3-dev
          libspdlog-dev libfmt-dev libcli11-dev libsqlite3-dev"
  [test]="libgtest-dev libgmock-dev libbenchmark-dev xvfb xauth xdotool"
  [ci]="git clang-format-16"
  [fuzz]="clang-16 clang-tidy-16 libclang-rt-16-dev"
  [art]="python3-pil python3-numpy vorbis-tools"
)

missing=()
for group in "$@"; do
  for package in ${groups[$group]}; do
    [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
  done
done
((${#missing[@]})) || exit 0

echo "Installing ${missing[*]}"
as_root=()
((EUID == 0)) || as_root=(sudo)
"${as_root[@]}" apt-get update -qq
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
