#!/usr/bin/env bash
# The window end to end: its size, the menu opening on hover, navigation by click, and the
# language choice reaching the data file. Screenshots of each step in $HARNAIS_CAPTURES.
# Before the program starts, the backend's window tests run here too: they need a display.
set -euo pipefail
HARNAIS_NOM="e2e fenetre"
# shellcheck source=tests/e2e/harnais.sh
source "$(dirname "$0")/harnais.sh"

violet_de() {  # how much bluer than green a colour is
  echo $(($(canal "$1" 4) - $(canal "$1" 2)))
}

# The menu strip's gradient at a logical height: 0x110E19 at y = -1 to 0x0C0A12 at y = 841.
degrade_menu() {
  awk -v y="$1" 'BEGIN {
    t = (y + 1) / 842
    printf "%02X%02X%02X", 17 + (12 - 17) * t + 0.5, 14 + (10 - 14) * t + 0.5, 25 + (18 - 25) * t + 0.5
  }'
}

fond_page=0B0911

langue_enregistree() { grep -q "\"langue\": *\"$1\"" "$HARNAIS_DONNEES" 2>/dev/null; }

# The highlight of the current page is purple: bluer than green by far more than the strip.
selection_sur() {  # selection_sur <entry> <other entry>
  local a b
  a=$(pixel 24 "$(y_entree "$1")")
  b=$(pixel 24 "$(y_entree "$2")")
  [ $(($(violet_de "$a") - $(violet_de "$b"))) -ge 15 ]
}

harnais_preparer

echo "e2e fenetre: tests de la fenêtre sous un affichage"
verifier "tests_windows FenetreWindows*" \
  wine "$HARNAIS_CONSTRUCTION/tests_windows.exe" --gtest_filter='FenetreWindows*' --gtest_brief=1

harnais_lancer
sleep 1
capture 01-accueil
echo "e2e fenetre: fenêtre ${HARNAIS_LARGEUR}x${HARNAIS_HAUTEUR} en ${HARNAIS_X},${HARNAIS_Y}"
# One scale for both sides: W = round(1320 s), H = round(840 s).
hauteur_attendue=$(awk -v l="$HARNAIS_LARGEUR" 'BEGIN { printf "%d", 840 * l / 1320 + 0.5 }')
verifier "hauteur $HARNAIS_HAUTEUR pour la largeur $HARNAIS_LARGEUR (attendue $hauteur_attendue ± 1)" \
  test $((HARNAIS_HAUTEUR - hauteur_attendue)) -ge -1 -a $((HARNAIS_HAUTEUR - hauteur_attendue)) -le 1
verifier "agrandie au-delà de 1320 à 96 ppp" test "$HARNAIS_LARGEUR" -gt 1320
verifier "dans l'écran de 1600 x 1000" \
  test $((HARNAIS_X + HARNAIS_LARGEUR)) -le 1600 -a $((HARNAIS_Y + HARNAIS_HAUTEUR)) -le 1000

# Below the home page's tiles, and under the open menu's strip.
avant=$(pixel 200 800)
verifier "menu fermé : fond de page en (200, 800) ($avant)" proche "$avant" "$fond_page" 1

survoler 40 400
sleep 0.5
bande=$(degrade_menu 800)
menu_ouvert() { proche "$(pixel 200 800)" "$bande" 2; }
verifier "menu ouvert : bande du menu en (200, 800), $bande" attendre menu_ouvert
capture 02-menu-ouvert

verifier "sélection sur Accueil avant le clic" selection_sur 0 8
cliquer 40 "$(y_entree 8)"
verifier "sélection sur Outils après le clic" attendre selection_sur 8 0
capture 03-outils

# The language card heads the tools page at (116, 136, 1172); its selector starts 282 from
# the card's right edge and 21 below its top, with two choices 126 wide from 4 inside.
selecteur_x=$((116 + 1172 - 282))
choix_y=$((136 + 21 + 4 + 17))
francais_x=$((selecteur_x + 4 + 63))
anglais_x=$((selecteur_x + 4 + 126 + 63))

# English is the language of a first start: French first, so that English is a change.
survoler "$francais_x" "$choix_y"
sleep 0.5
cliquer "$francais_x" "$choix_y"
verifier "« Français » enregistré dans Vellumtide.json" attendre langue_enregistree fr
sleep 1.5
capture 04-francais
cliquer "$anglais_x" "$choix_y"
verifier "« English » enregistré dans Vellumtide.json" attendre langue_enregistree en
sleep 1.5
capture 05-anglais

harnais_fermer
verifier "fermée par son bouton" test -z "$(xdotool search --onlyvisible --name '^Vellumtide$' 2>/dev/null)"

harnais_bilan
