#!/usr/bin/env bash
# Builds the fuzz targets and runs each on its seed corpus: fuzz.sh [seconds per target]
# [preset]. 60 s by default, on the optimised `fuzz` preset; the test command reuses the
# `hote` tree it has just built. New inputs go to a throwaway folder, never into the
# committed corpus; an input that breaks a target is kept in build/<preset>/trouvailles/.
set -euo pipefail
racine=$(cd "$(dirname "$0")/.." && pwd)
cd "$racine"
duree=${1:-60}
preset=${2:-fuzz}

debut=$SECONDS
cmake --preset "$preset" -DVELLUMTIDE_WERROR=ON >/dev/null
cmake --build --preset "$preset" --target cibles_fuzz
echo "fuzz: construit en $((SECONDS - debut)) s"

# The targets rewrite the data file at every undo: a folder in memory keeps that cheap.
if [ -d /dev/shm ] && [ -w /dev/shm ]; then export TMPDIR=/dev/shm; fi
travail=$(mktemp -d)
trap 'rm -rf "$travail"' EXIT
trouvailles="$racine/build/$preset/trouvailles"
mkdir -p "$trouvailles"

echoues=()
for corpus in fuzz/corpus/*/; do
  cible=$(basename "$corpus")
  mkdir -p "$travail/$cible"
  debut=$SECONDS
  # -runs bounds a target that runs faster than expected; the time limit ends the others.
  if "build/$preset/fuzz_$cible" "$travail/$cible" "$corpus" -max_total_time="$duree" \
      -runs=$((duree * 1000000)) -timeout=20 -print_final_stats=1 \
      -artifact_prefix="$trouvailles/$cible-" >"$travail/$cible.log" 2>&1; then
    executions=$(sed -n 's/^stat::number_of_executed_units: *//p' "$travail/$cible.log")
    echo "fuzz: $cible, $executions exécutions en $((SECONDS - debut)) s"
  else
    tail -n 40 "$travail/$cible.log"
    echo "fuzz: $cible ÉCHOUE (entrée gardée dans $trouvailles)"
    echoues+=("$cible")
  fi
done
[ ${#echoues[@]} -eq 0 ] || { echo "fuzz: échecs : ${echoues[*]}"; exit 1; }
