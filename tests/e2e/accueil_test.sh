#!/usr/bin/env bash
# The home page by clicks: the program opens on it, and each counter card and shortcut tile
# that leads to a page opens that page. Screenshots in $HARNAIS_CAPTURES.
set -euo pipefail
HARNAIS_NOM="e2e accueil"
# shellcheck source=tests/e2e/harnais.sh
source "$(dirname "$0")/harnais.sh"

violet_de() { echo $(($(canal "$1" 4) - $(canal "$1" 2))); }
# The current page's entry in the strip is purple: bluer than green by far more than another.
selection_sur() {  # selection_sur <entry> <other entry>
  local a b
  a=$(pixel 24 "$(y_entree "$1")")
  b=$(pixel 24 "$(y_entree "$2")")
  [ $(($(violet_de "$a") - $(violet_de "$b"))) -ge 15 ]
}
# The greeting card's gradient starts purple at its top left.
carte_salutation() { [ "$(violet_de "$(pixel 124 54)")" -ge 20 ]; }

harnais_preparer
harnais_lancer
sleep 1
verifier "ouvert sur l'accueil" attendre selection_sur 0 1
verifier "la carte de salutation est dessinée" attendre carte_salutation
capture 01-accueil

# Counter cards at x = 116 + 396 j, y 212, 380 × 112; tiles at x = 116 + 237.6 m, y 656.
for cas in "306 268 3" "702 268 1" "1098 268 2" "226 698 1" "939 698 6" "1176 698 8"; do
  read -r x y page <<<"$cas"
  aller_page 0
  survoler 700 800
  verifier "retour à l'accueil" attendre selection_sur 0 "$page"
  cliquer "$x" "$y"
  verifier "($x, $y) ouvre la page $page" attendre selection_sur "$page" 0
done
capture 02-depuis-l-accueil
harnais_fermer

harnais_bilan
