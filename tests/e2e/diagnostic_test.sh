#!/usr/bin/env bash
# The diagnostics page by clicks: a prefix with Windows' game mode off, the quick analysis
# shows it as its only problem, its button switches it on (registry and backup), and the next
# run finds it fine with a note 12 points higher. Each tab before and after its own run in
# $HARNAIS_CAPTURES.
set -euo pipefail
HARNAIS_NOM="e2e diagnostic"
# shellcheck source=tests/e2e/harnais.sh
source "$(dirname "$0")/harnais.sh"

cle_game_bar='HKCU\Software\Microsoft\GameBar'
rouge=FF5B73
orange=F5A524
vert=22D3A0
fond_carte=16121F

dans_prefixe() {
  (cd "$WINEPREFIX/drive_c" && { wine "$@" </dev/null 2>/dev/null || true; }) | tr -d '\r'
}
valeur_reg() { dans_prefixe reg query "$1" /v "$2" | awk -v n="$2" '$1 == n { print $3 }'; }
mode_jeu_est() { [ "$(valeur_reg "$cle_game_bar" AutoGameModeEnabled)" = "$1" ]; }
sauvegarde_mode_jeu() { grep -q '"mode-jeu":' "$HARNAIS_DONNEES"; }

garer() { survoler 700 124; }
molette() {  # molette <4 up | 5 down> <clicks>
  survoler 700 500
  xdotool click --repeat "$2" --delay 60 "$1"
  garer
}

# The report's layout: the scroll region starts at 136, the note card 168 below, the list 144
# below it, a category's title 32 high, then rows every 84 with their state's bar at the left
# edge (x 116, from y + 14 to y + 60) and their button at the right.
milieu_ligne() { echo $((480 + 84 * $1 + 37)); }  # a row of the first category, at the top

etat_de() {  # a bar's colour to the finding's state: 2 problem, 1 advice, 0 fine, - none
  if proche "$1" "$rouge" 24; then echo 2
  elif proche "$1" "$orange" 24; then echo 1
  elif proche "$1" "$vert" 24; then echo 0
  else echo -; fi
}
# The states of the rows the view shows, top to bottom, one digit a bar: the bars' column read
# down, runs of a state's colour longer than half a bar.
barres() {
  local y0 y1 c etat precedent=- long=0 seuil
  y0=$(dans_photo 136)
  y1=$(dans_photo 840)
  seuil=$(dans_photo 23)
  while read -r c; do
    etat=$(etat_de "$c")
    if [ "$etat" = "$precedent" ]; then long=$((long + 1)); continue; fi
    if [ "$precedent" != - ] && [ "$long" -ge "$seuil" ]; then printf %s "$precedent"; fi
    precedent=$etat long=1
  done < <(convert "$HARNAIS_PHOTO" -crop "1x$((y1 - y0))+$(dans_photo 117)+$y0" -depth 8 txt:- \
    | grep -o '#[0-9A-F]\{6\}' | tr -d '#')
  if [ "$precedent" != - ] && [ "$long" -ge "$seuil" ]; then printf %s "$precedent"; fi
  echo
}
# The view's rows match a pattern (a glob on purpose).
# shellcheck disable=SC2053
barres_sont() { photographier; [[ "$(barres)" == $1 ]]; }
# No problem in the view but maybe its first row.
seul_probleme_en_tete() { photographier; [[ "$(barres)" != ?*2* ]]; }
# The list's last row fine, no problem in the view.
dernier_rang_ok() { [[ "$1" == *0 && "$1" != *2* ]]; }
# The note from its ring around (182, 364), radius 38: one sample a point, clockwise from the
# top, coloured where the ring is filled (the track is 0x2C2638).
note_lue() {
  local points
  points=$(awk 'BEGIN { for (k = 0; k < 100; k++) { a = (-90 + 3.6 * (k + 0.5)) * atan2(0, -1) / 180
    printf "%.1f %.1f ", 182 + 38 * cos(a), 364 + 38 * sin(a) } }')
  local c n=0
  # shellcheck disable=SC2086
  while read -r c; do
    [ $(($(canal "$c" 0) + $(canal "$c" 2) + $(canal "$c" 4))) -gt 300 ] && n=$((n + 1))
  done < <(couleurs $points)
  echo "$n"
}

# The report is there: the note card stands where the page was bare.
rapport_affiche() { photographier; proche "$(couleurs 126 314)" "$fond_carte" 6; }

harnais_preparer
HARNAIS_PHOTO="$HARNAIS_TRAVAIL/photo.png"
# The quick checks read the system drive's free space, here the host's: below 10 % free the
# report gains a problem of its own, and the rows this script reads move.
libre=$(df -P "$WINEPREFIX" | awk 'NR == 2 { printf "%d", 100 * $4 / $2 }')
if [ "$libre" -lt 11 ]; then
  harnais_echec "le disque de l'hôte n'a que $libre % de libre : le rapport aurait un autre problème"
  exit 1
fi
# Game mode off; background recording off too, so that game mode is the report's only
# problem and the first row of its first category.
dans_prefixe reg add "$cle_game_bar" /v AutoGameModeEnabled /t REG_DWORD /d 0 /f >/dev/null
dans_prefixe reg add 'HKCU\System\GameConfigStore' /v GameDVR_Enabled /t REG_DWORD /d 0 /f >/dev/null
dans_prefixe reg add 'HKCU\Software\Microsoft\Windows\CurrentVersion\GameDVR' \
  /v AppCaptureEnabled /t REG_DWORD /d 0 /f >/dev/null
# shellcheck disable=SC2119
harnais_lancer
aller_page 1
garer
sleep 1
capture diagnostic-01-rapide-avant

# The header card's button at (1002, y0 + 50, 260, 50).
cliquer 1132 211
garer
# Game mode first, then the load's advice if any and the GPU scheduling's, then the rest,
# and no other problem further down.
verifier "le mode jeu éteint est le seul problème, au premier rang" \
  attendre_pendant 40 barres_sont "2[10][10][10]*"
note_avant=$(note_lue)
sleep 1
capture diagnostic-02-rapide-apres
molette 5 15
sleep 1
# The list is short: the bottom of the view may still show game mode's row, at its top.
verifier "plus bas, aucun autre problème" seul_probleme_en_tete
molette 4 15
sleep 1

# "Activer": a primary button of 140 at the row's right end.
cliquer 1196 "$(milieu_ligne 0)"
garer
verifier "le bouton allume le mode jeu dans le registre" attendre mode_jeu_est 0x1
verifier "sauvegarde du mode jeu dans Vellumtide.json" attendre sauvegarde_mode_jeu
capture diagnostic-03-mode-jeu-active

# "RELANCER L'ANALYSE": no problem left, and the rows once the new report is drawn.
cliquer 1132 211
garer
verifier "plus aucun problème en haut du rapport" attendre_pendant 40 barres_sont "[10]*"
sleep 1
photographier
note_apres=$(note_lue)
capture diagnostic-04-rapide-relancee
# Game mode's category comes last now (its first row is an advice, after those of the quick
# checks; the display's rate is unknown under Xvfb, so no row of its own), game mode last in
# it, after the load's rows: the list's last row.
molette 5 15
sleep 1
photographier
etats_apres=$(barres)
verifier "le mode jeu est le dernier rang, un point OK ($etats_apres)" \
  dernier_rang_ok "$etats_apres"
capture diagnostic-05-rapide-relancee-bas
molette 4 15
# Game mode's problem gone is 12 points. The live load (processor above 30 %, memory from
# 80 %) may give or drop one advice between the runs, 4 points, and the ring reads within 1.
hausse=$((note_apres - note_avant))
echo "$HARNAIS_NOM: anneau de la note à $note_avant puis $note_apres"
verifier "la note monte de 12, la charge mise à part ($hausse)" \
  test "$hausse" -ge 7 -a "$hausse" -le 17

# The other two analyses, each tab before and after its run; tab labels around y = 76.
for onglet in "300 complete" "470 optimisation"; do
  read -r x nom <<<"$onglet"
  cliquer "$x" 76
  garer
  sleep 1
  capture "diagnostic-06-$nom-avant"
  cliquer 1132 211
  garer
  verifier "analyse $nom : son rapport s'affiche" attendre_pendant 120 rapport_affiche
  sleep 1
  capture "diagnostic-07-$nom-apres"
done

harnais_fermer
harnais_bilan
