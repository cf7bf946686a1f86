#!/usr/bin/env bash
# Builds one preset or both: construire.sh [hote|windows|tout]. Safe to run again.
set -euo pipefail
racine=$(cd "$(dirname "$0")/.." && pwd)
cd "$racine"

construire() {
  local preset=$1 debut=$SECONDS
  cmake --preset "$preset" -DVELLUMTIDE_WERROR=ON >/dev/null
  cmake --build --preset "$preset"
  [ "$preset" = hote ] && ln -sf "build/hote/compile_commands.json" compile_commands.json
  echo "construire: $preset en $((SECONDS - debut)) s"
}

case "${1:-tout}" in
  hote) construire hote ;;
  windows) construire windows ;;
  tout) construire hote; construire windows ;;
  *) echo "usage: $0 [hote|windows|tout]" >&2; exit 2 ;;
esac
