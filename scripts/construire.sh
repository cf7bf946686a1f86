#!/usr/bin/env bash
# Builds one preset or both: construire.sh [hote|windows|tout] [target...] (the default
# targets when none is named). Safe to run again.
set -euo pipefail
racine=$(cd "$(dirname "$0")/.." && pwd)
cd "$racine"

cibles=("${@:2}")

construire() {
  local preset=$1 debut=$SECONDS
  cmake --preset "$preset" -DVELLUMTIDE_WERROR=ON >/dev/null
  cmake --build --preset "$preset" ${cibles[@]:+--target "${cibles[@]}"}
  [ "$preset" = hote ] && ln -sf "build/hote/compile_commands.json" compile_commands.json
  echo "construire: $preset en $((SECONDS - debut)) s"
}

case "${1:-tout}" in
  hote) construire hote ;;
  windows) construire windows ;;
  tout) construire hote; construire windows ;;
  *) echo "usage: $0 [hote|windows|tout] [cible...]" >&2; exit 2 ;;
esac
