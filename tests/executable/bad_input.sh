#!/usr/bin/env bash
# Whatever is wrong with its input, the real executable says so in one line and fails.
# Usage: bad_input.sh <duskfield> <asset folder>
set -uo pipefail
game=$1 assets=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
failures=0

run() { "$game" --assets "$scratch/assets" --signed-in --frames 30 --size 320x180 >/dev/null 2>"$scratch/errors"; }

fail() {
  echo "FAILED: $1"
  cat "$scratch/errors"
  failures=$((failures + 1))
}

# Usage: refuses <text of the error> <command that damages the assets>
refuses() {
  rm -rf "$scratch/assets" && cp -r "$assets" "$scratch/assets"
  (cd "$scratch/assets" && "${@:2}")
  run
  local status=$?
  [[ $status == 1 && $(wc -l <"$scratch/errors") == 1 ]] && grep -qF "$1" "$scratch/errors" || fail "${*:2} (status $status)"
}

refuses Config/map0.tmj.txt truncate -s 500 Config/map0.tmj.txt
refuses Config/atlis/tree.png rm Config/atlis/tree.png
refuses Sprite/Creatures/Bat_walk.png truncate -s 40 Sprite/Creatures/Bat_walk.png
refuses Audio/Wood.wav truncate -s 10 Audio/Wood.wav
refuses Audio/Bgm1.ogg truncate -s 100 Audio/Bgm1.ogg
refuses "SO/Items/Wood.asset: title" sed -i '/"title"/d' SO/Items/Wood.asset
refuses Shaders/Plain.glsl sed -i 's/void main/void mane/' Shaders/Plain.glsl

rm -rf "$scratch/assets" && cp -r "$assets" "$scratch/assets"

# Usage: refuses_without <text of the error> <name of the variable> <value that takes something away>
refuses_without() {
  env "$2=$3" "$game" --assets "$scratch/assets" --signed-in --frames 30 --size 320x180 >/dev/null 2>"$scratch/errors"
  local status=$?
  [[ $status == 1 && $(wc -l <"$scratch/errors") == 1 ]] && grep -qF "$1" "$scratch/errors" || fail "$2=$3 (status $status)"
}

refuses_without "OpenGL ES" SDL_VIDEODRIVER dummy
printf '<fontconfig></fontconfig>\n' >"$scratch/no-fonts.conf"
refuses_without "is not installed" FONTCONFIG_FILE "$scratch/no-fonts.conf"
SDL_AUDIODRIVER=none run && grep -q warning "$scratch/errors" || fail "no sound device is only a warning"
"$game" --no-such-option >"$scratch/errors" 2>&1 && fail "an unknown option"

exit $((failures > 0))
