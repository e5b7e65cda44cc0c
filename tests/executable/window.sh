#!/usr/bin/env bash
# Plays the real executable in a real X window: logs in, opens the bag and closes the window.
# Usage: xvfb-run window.sh <duskfield>
set -euo pipefail
log=$(mktemp)
SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy "$1" --seed 1 >"$log" 2>&1 &
game=$!
trap 'kill $game 2>/dev/null; rm -f "$log"' EXIT

# Usage: repeat_until <text of the log> <command>. How long a frame takes depends on the machine.
repeat_until() {
  for _ in $(seq 120); do
    grep -q "$1" "$log" && return
    "${@:2}"
    sleep 0.5
  done
  echo "never saw $1 in:" && cat "$log" && exit 1
}

click() { xdotool mousemove --window "$window" "$1" "$2" click 1; }

repeat_until "register anit ui" true
window=$(xdotool search --onlyvisible --name Duskfield | head -1)
repeat_until 验证通过 click 640 600
repeat_until 角色实体初始化完成 true
repeat_until 打开bag click 1224 56

# The window is asked to close, as at the end of a desktop session.
kill -TERM $game
trap 'rm -f "$log"' EXIT
wait $game || { cat "$log" && exit 1; }
