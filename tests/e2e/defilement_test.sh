#!/usr/bin/env bash
# Scrolling in the real window: the optimisations page scrolled by the wheel is drawn from
# the page cache; once it stops (the pointer over no zone, so nothing asks for a full frame)
# the picture is compared with the full frame the window draws at the same place after
# coming back from the taskbar, which releases every buffer. Screenshots in $HARNAIS_CAPTURES.
set -euo pipefail
HARNAIS_NOM="e2e défilement"
# shellcheck source=tests/e2e/harnais.sh
source "$(dirname "$0")/harnais.sh"

page_optimisations=3
# A card at rest.
fond_carte=16121F

# Differing pixels between two pictures of the window.
ecarts() { compare -metric AE "$1" "$2" null: 2>&1 | cut -d' ' -f1; }

harnais_preparer
harnais_lancer
aller_page "$page_optimisations"
# Below the scroll region's zones, beside the toast's place: it hovers nothing.
survoler 700 830
sleep 1.5
capture defilement-haut
xdotool click --repeat 12 --delay 40 5
sleep 0.1
capture defilement-en-cours
sleep 2
capture defilement-arrete
verifier "des cartes après le défilement" proche "$(pixel 130 400)" "$fond_carte" 40
verifier "défilé : l'image a changé" test "$(ecarts "$HARNAIS_CAPTURES/defilement-haut.png" \
  "$HARNAIS_CAPTURES/defilement-arrete.png")" -gt 1000

xdotool windowminimize "$HARNAIS_FENETRE"
sleep 1
xdotool windowactivate "$HARNAIS_FENETRE" 2>/dev/null || xdotool windowmap "$HARNAIS_FENETRE"
sleep 2
capture defilement-image-complete
# GDI+ rounds a few glyphs apart at the display's scale: at most 0.5 % of the window.
tolere=$((HARNAIS_LARGEUR * HARNAIS_HAUTEUR / 200))
ecart=$(ecarts "$HARNAIS_CAPTURES/defilement-arrete.png" "$HARNAIS_CAPTURES/defilement-image-complete.png")
verifier "image du cache = image complète ($ecart pixels de écart, au plus $tolere)" test "$ecart" -le "$tolere"
harnais_bilan
