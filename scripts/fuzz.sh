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

# One target per core: a fuzzer runs on one thread.
paralleles=$(nproc)

# fuzzer <target>: runs it, prints its line, and leaves its name in $travail/echecs on failure.
fuzzer() {
  local cible=$1 debut=$SECONDS corpus="fuzz/corpus/$1/" executions
  mkdir -p "$travail/$cible"
  # -runs bounds a target that runs faster than expected; the time limit ends the others.
  if "build/$preset/fuzz_$cible" "$travail/$cible" "$corpus" -max_total_time="$duree" \
      -runs=$((duree * 1000000)) -timeout=20 -print_final_stats=1 \
      -artifact_prefix="$trouvailles/$cible-" >"$travail/$cible.log" 2>&1; then
    executions=$(sed -n 's/^stat::number_of_executed_units: *//p' "$travail/$cible.log")
    echo "fuzz: $cible, $executions exécutions en $((SECONDS - debut)) s"
  else
    tail -n 40 "$travail/$cible.log"
    echo "fuzz: $cible ÉCHOUE (entrée gardée dans $trouvailles)"
    echo "$cible" >>"$travail/echecs"
  fi
}

for corpus in fuzz/corpus/*/; do
  while [ "$(jobs -rp | wc -l)" -ge "$paralleles" ]; do wait -n || true; done
  fuzzer "$(basename "$corpus")" &
done
wait
[ ! -s "$travail/echecs" ] || { echo "fuzz: échecs : $(tr '\n' ' ' <"$travail/echecs")"; exit 1; }
