#!/usr/bin/env bash
# Each source folder may include only itself and the folders before it here, so a reader never has to look ahead.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/../src"

order=(
  engine/{core,assets,scene,ecs,gfx,input,audio,physics,anim,account,canvas,app}
  game/{services,items,shell,ui,battle,map,combat,render,player}
  game/features/{login,bag,farming,furnace,shop,storage,workbench,skills,devices,pasture,waves}
  game/{extras,scenes}
)

grep -rn '^#include "' engine game | awk -F'[:"]' -v order="${order[*]}" '
  function rank(path,  i) {
    for (i = 1; i <= count; i++) if (index(path, folders[i] "/") == 1) return i
    return 0
  }
  BEGIN { count = split(order, folders, " ") }
  !rank($1) || !rank($4) { print "src/" $1 ":" $2 ": this file or " $4 " lies in no known folder"; failed = 1; next }
  rank($4) > rank($1)    { print "src/" $1 ":" $2 ": includes " $4 ", which comes later"; failed = 1 }
  END { exit failed }'
echo "The folders include one another in order."
