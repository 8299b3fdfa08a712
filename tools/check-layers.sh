#!/usr/bin/env bash
# Fails when a folder of src/ or content/ includes one that stands above it, or when folders include in a
# circle. The baker in tools/ stands above them all, so content/ includes nothing of it.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/.."

# From the ground up. Folders on one line stand side by side.
floors='engine/math
engine/core
engine/device engine/assets engine/input
engine/audio engine/render
engine/physics engine/ui
engine/host
server
platform
game/base
game/data game/text game/audio
game/services game/player
game/ui game/models game/online
game/capture game/puzzle game/diorama game/catalogue game/shop game/contest game/cloud game/notices
game/screens game/devtools
game/app
content/kit
content/paint content/props
content/pictures content/dioramas'

# Paths in src/ are included without it.
includes=$(grep -rE '^#include "' --include='*.h' --include='*.cpp' src content |
  awk -F '[:"]' '
    function folder(path, steps) {
      sub(/^src\//, "", path)
      split(path, steps, "/")
      return steps[1] ~ /^(engine|game|content)$/ ? steps[1] "/" steps[2] : steps[1]
    }
    folder($1) != folder($3) { print folder($1), folder($3), $1, $3 }')

awk -v floors="$floors" '
  BEGIN {
    for (floor = split(floors, lines, "\n"); floor > 0; --floor)
      for (i = split(lines[floor], folders, " "); i > 0; --i) floorOf[folders[i]] = floor
  }
  !($1 in floorOf) || !($2 in floorOf) || floorOf[$2] > floorOf[$1] || $1 == "server" {
    print $3 " may not include " $4
    failed = 1
  }
  END { exit failed }' <<<"$includes"

cut -d ' ' -f 1,2 <<<"$includes" | sort -u | tsort >/dev/null
