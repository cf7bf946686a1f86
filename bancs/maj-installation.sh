#!/usr/bin/env bash
# The update under Wine: from the click on "INSTALLER LA MISE À JOUR" to the new build's window,
# for a build of 20 MiB served by the loopback update service (download, digest, swap, full
# close, start of the new copy). Prints figures; asserts nothing.
set -euo pipefail
HARNAIS_NOM="banc mise à jour"
racine=$(cd "$(dirname "$0")/.." && pwd)
# shellcheck source=tests/e2e/harnais.sh
source "$racine/tests/e2e/harnais.sh"
# shellcheck source=tests/e2e/maj_service.sh
source "$racine/tests/e2e/maj_service.sh"

harnais_preparer
taille=$((20 * 1024 * 1024))
maj_publier_suivant $((taille - $(stat -c %s "$HARNAIS_CONSTRUCTION/Vellumtide.exe")))
maj_service_demarrer
harnais_lancer
attendre maj_ecran_visible || harnais_echec "pas d'écran de mise à jour"
ancien=$HARNAIS_PID
debut=$(date +%s.%N)
cliquer 660 529
attendre_pendant 60 maj_nouvelle_fenetre "$ancien" || harnais_echec "pas de nouvelle fenêtre"
fin=$(date +%s.%N)
echo "[ chiffres ] mise à jour de $((taille / 1048576)) Mio sous Wine : du clic à la fenêtre du" \
  "nouveau build en $(awk "BEGIN { printf \"%.2f\", $fin - $debut }") s (le pointeur compte 0,2 s)"
