#!/usr/bin/env bash
# A cleanup benchmark's tree: <number> files of 1 KiB (sparse) in folders of 1,000.
#   arbre-nettoyage.sh <folder> [number, 200000 by default]
set -euo pipefail
dossier=$1 nombre=${2:-200000}
rm -rf "$dossier"
for ((d = 0; d * 1000 < nombre; d++)); do
  mkdir -p "$dossier/cache-$d"
  reste=$((nombre - d * 1000))
  (cd "$dossier/cache-$d" && truncate -s 1K $(seq -f 'f%g' 1 $((reste < 1000 ? reste : 1000))))
done
