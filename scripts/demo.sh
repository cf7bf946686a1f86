#!/usr/bin/env bash
# Builds Vellumtide.exe and runs it under Wine on the demo PC, in a throwaway prefix.
# With a display the window stays until you close it. Without one it runs under Xvfb: the
# script opens the menu, visits the optimisations and tools pages, runs the quick analysis,
# saves a screenshot of each step in sortie/demo/ and closes the window.
set -euo pipefail
racine=$(cd "$(dirname "$0")/.." && pwd)
cd "$racine"

"$racine/scripts/installer.sh"
"$racine/scripts/construire.sh" windows

affichage=${DISPLAY:-}
export HARNAIS_CAPTURES="$racine/sortie/demo"
# shellcheck source=tests/e2e/harnais.sh
source "$racine/tests/e2e/harnais.sh"
harnais_preparer
harnais_lancer
echo "demo: fenêtre ${HARNAIS_LARGEUR}x${HARNAIS_HAUTEUR} (préfixe $WINEPREFIX)"

if [ -n "$affichage" ]; then
  echo "demo: ferme la fenêtre pour finir"
  while kill -0 "$HARNAIS_PID" 2>/dev/null; do sleep 1; done
  exit 0
fi

sleep 2
capture 01-accueil
survoler 40 400
sleep 1
capture 02-menu
cliquer 40 "$(y_entree 3)"
survoler 700 500
sleep 3
capture 03-optimisations
cliquer 700 260
sleep 4
capture 04-bascule
aller_page 8
survoler 700 600
sleep 3
capture 05-outils
# The diagnostics page: the quick analysis run by its button, then its report.
aller_page 1
survoler 700 600
sleep 2
cliquer 1132 211
survoler 700 800
sleep 6
capture 06-diagnostic
harnais_fermer
echo "demo: captures dans $HARNAIS_CAPTURES"
ls "$HARNAIS_CAPTURES"
