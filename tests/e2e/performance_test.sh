#!/usr/bin/env bash
# The performance test by clicks: the diagnostics page's last tab, a first test that becomes
# the reference, a second one in the same minute that is still a new test and shows its gains
# beside the reference, then the last result made the reference. Each step read back from the
# data file; screenshots in $HARNAIS_CAPTURES.
set -euo pipefail
HARNAIS_NOM="e2e performance"
# shellcheck source=tests/e2e/harnais.sh
source "$(dirname "$0")/harnais.sh"

# numero_de <bench_reference|bench_dernier>: the stored result's number, empty without one.
numero_de() {
  python3 -c 'import json, sys
d = json.load(open(sys.argv[1], encoding="utf-8"))
print(d.get(sys.argv[2], {}).get("numero", ""))' "$HARNAIS_DONNEES" "$1" 2>/dev/null
}
date_de() {
  python3 -c 'import json, sys
print(json.load(open(sys.argv[1], encoding="utf-8")).get(sys.argv[2], {}).get("date", ""))' \
    "$HARNAIS_DONNEES" "$1" 2>/dev/null
}
numeros_sont() {  # numeros_sont <reference> <last>
  [ "$(numero_de bench_reference)" = "$1" ] && [ "$(numero_de bench_dernier)" = "$2" ]
}

harnais_preparer
harnais_lancer
aller_page 1
sleep 1
capture performance-01-diagnostic
# The fourth tab: its label starts after the three analyses' (about x = 580 in either language).
cliquer 660 76
sleep 1
capture performance-02-sans-test

# The card's button at (1064, y0 + 18, 200, 40), the scroll region starting at 136.
cliquer 1164 174
verifier "le premier test est la référence et le dernier résultat" \
  attendre_pendant 40 numeros_sont 1 1
sleep 1
capture performance-03-reference
cliquer 1164 174
verifier "le second est un nouveau test, comparé au premier" attendre_pendant 40 numeros_sont 1 2
verifier "mesures réelles : une latence d'au moins 1 ms" python3 -c 'import json, sys
d = json.load(open(sys.argv[1], encoding="utf-8"))["bench_dernier"]
sys.exit(0 if d["lat_moy"] >= 0.9 and d["mono"] > 0 and d["multi"] > 0 else 1)' "$HARNAIS_DONNEES"
sleep 1
capture performance-04-deux-tests
echo "e2e performance: référence $(date_de bench_reference), dernier $(date_de bench_dernier)"

# "Prendre comme référence", at (1064, y0 + 156, 200, 28).
cliquer 1164 306
verifier "le dernier résultat devient la référence" attendre numeros_sont 2 2
sleep 1
capture performance-05-nouvelle-reference

harnais_fermer
harnais_bilan
