#!/usr/bin/env bash
# Game mode end to end: a stand-in game and a stand-in browser, one small program copied under
# their real names, each setting its own priority class. With game mode on, the browser drops
# below normal within one watch period (4 s) of the game's start, and gets its class back
# within one period of the game's end. Screenshots of the game-mode and memory cards in
# $HARNAIS_CAPTURES. Switching off during a game and closing the program during a game put every
# priority back.
set -euo pipefail
HARNAIS_NOM="e2e mode partie"
# shellcheck source=tests/e2e/harnais.sh
source "$(dirname "$0")/harnais.sh"

normale=20
sous_normale=4000
haute=80
# One watch period, and the time the helper below takes to start under Wine.
delai=7

harnais_preparer
substituts="$WINEPREFIX/drive_c/substituts"
mkdir -p "$substituts"
for nom in chrome.exe msedge.exe cs2.exe lire.exe; do
  cp "$HARNAIS_CONSTRUCTION/substitut_processus.exe" "$substituts/$nom"
done
demarrer() {  # demarrer <name> <class>
  (cd "$WINEPREFIX/drive_c" && exec wine "C:\\substituts\\$1" "$2" </dev/null >/dev/null 2>&1) &
}
classe() {
  (cd "$WINEPREFIX/drive_c" && wine 'C:\substituts\lire.exe' lire "$1" </dev/null 2>/dev/null) \
    | tr -d '\r'
}
classe_est() { [ "$(classe "$1")" = "$2" ]; }
# The Linux process Wine runs the stand-in in, in this prefix only.
arreter() { harnais_processus "C:\\\\substituts\\\\$1" | xargs -r kill; }

harnais_lancer
demarrer chrome.exe normale
demarrer msedge.exe haute
verifier "navigateur lancé en priorité normale" attendre classe_est chrome.exe "$normale"
verifier "second navigateur lancé en priorité haute" attendre classe_est msedge.exe "$haute"
sleep 5
verifier "sans jeu, rien ne bouge" classe_est chrome.exe "$normale"

demarrer cs2.exe normale
verifier "jeu lancé" attendre classe_est cs2.exe "$normale"
verifier "le navigateur passe sous la normale en une période" \
  attendre_pendant "$delai" classe_est chrome.exe "$sous_normale"
verifier "le second aussi" attendre_pendant "$delai" classe_est msedge.exe "$sous_normale"
verifier "le jeu garde sa priorité" classe_est cs2.exe "$normale"

# The last tab of the optimisations page: the game-mode card shows the game.
aller_page 3
sleep 2
cliquer 560 77
survoler 700 800
sleep 3
capture mode-partie-actif

# Switched off during the game, everything is put back at once; on again, lowered again.
cliquer 1234 194
verifier "coupé : le navigateur retrouve sa priorité" \
  attendre_pendant "$delai" classe_est chrome.exe "$normale"
verifier "coupé : mémorisé dans le fichier de données" grep -q '"mode_partie": false' "$HARNAIS_DONNEES"
sleep 2
capture mode-partie-coupe
cliquer 1234 194
verifier "rallumé : le navigateur repasse sous la normale" \
  attendre_pendant "$delai" classe_est chrome.exe "$sous_normale"

arreter cs2.exe
verifier "le navigateur retrouve sa priorité en une période" \
  attendre_pendant "$delai" classe_est chrome.exe "$normale"
verifier "le second retrouve la haute" attendre_pendant "$delai" classe_est msedge.exe "$haute"
sleep 3
capture mode-partie-attente

cliquer 1174 323
sleep 2
capture memoire-purge

# Closed during a game: every priority is back when the program has ended.
demarrer cs2.exe normale
verifier "jeu relancé : navigateur abaissé" \
  attendre_pendant 15 classe_est chrome.exe "$sous_normale"
harnais_fermer
verifier "fermé : le navigateur retrouve sa priorité" classe_est chrome.exe "$normale"
verifier "fermé : le second retrouve la haute" classe_est msedge.exe "$haute"
arreter cs2.exe
arreter chrome.exe
arreter msedge.exe
harnais_bilan
