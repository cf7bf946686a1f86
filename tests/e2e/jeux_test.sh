#!/usr/bin/env bash
# The games page end to end: the demo PC's games with their covers (from Steam's cache in its
# three layouts and from the loopback image server, whose broken answers cache nothing), a
# tile opening its sheet, "apply all" then "undo all" leaving the registry and the game's
# settings files byte-identical to the start, and Escape closing the sheet. Screenshots in
# $HARNAIS_CAPTURES.
set -euo pipefail
HARNAIS_NOM="e2e jeux"
# shellcheck source=tests/e2e/harnais.sh
source "$(dirname "$0")/harnais.sh"

dans_prefixe() {
  (cd "$WINEPREFIX/drive_c" && { wine "$@" </dev/null 2>/dev/null || true; }) | tr -d '\r'
}
cles=(
  'HKLM\SOFTWARE\Microsoft\Windows NT\CurrentVersion\Image File Execution Options'
  'HKCU\Software\Microsoft\DirectX'
  'HKCU\Software\Microsoft\Windows NT\CurrentVersion\AppCompatFlags'
)
# The keys the game's settings write, and the game's settings files, as one text.
etat() {
  local i
  for i in "${!cles[@]}"; do
    dans_prefixe reg export "${cles[$i]}" "C:\\etat-$i.reg" /y >/dev/null
    iconv -f UTF-16 -t UTF-8 "$WINEPREFIX/drive_c/etat-$i.reg" 2>/dev/null \
      || echo "(absente) ${cles[$i]}"
    rm -f "$WINEPREFIX/drive_c/etat-$i.reg"
  done
  find "$WINEPREFIX/drive_c/Program Files (x86)/Steam/userdata" -name cs2_video.txt -print0 \
    | sort -z | xargs -0 sha256sum
}
demande() { grep -q "^/steam/apps/$1/library_600x900.jpg" "$HARNAIS_JOURNAL_IMAGES"; }
jamais_demande() { ! grep -q "/steam/apps/$1/" "$HARNAIS_JOURNAL_IMAGES"; }
en_cache() { [ -f "$HARNAIS_LOCAL/Vellumtide/jaquettes/$1_library_600x900.jpg" ]; }
pas_en_cache() { ! en_cache "$1"; }
molette() {  # molette <4 up | 5 down> <clicks>
  survoler 700 500
  xdotool click --repeat "$2" --delay 60 "$1"
}
cle_prio() {
  dans_prefixe reg query 'HKLM\SOFTWARE\Microsoft\Windows NT\CurrentVersion\Image File Execution Options\cs2.exe\PerfOptions' \
    /v CpuPriorityClass | grep -q 0x3
}
pas_cle_prio() { ! cle_prio; }
# The tile of the game at that place in the grid: 5 a row from (116, 136), 238.4 and 391.6
# apart; its middle.
x_tuile() { awk -v i="$1" 'BEGIN { printf "%d", 116 + 238.4 * (i % 5) + 109 }'; }
y_tuile() { awk -v i="$1" 'BEGIN { printf "%d", 136 + 391.6 * int(i / 5) + 163 }'; }

harnais_preparer
avant=$(etat)
harnais_lancer
aller_page 2
survoler 700 100
sleep 8
capture jeux
for appid in 730 1172470 252490; do
  verifier "$appid trouvé dans le cache de Steam, rien demandé" jamais_demande "$appid"
done
# The cover of Counter-Strike 2 (Steam's flat layout) is drawn: its purple, not the
# placeholder's dark gradient.
couleur=$(pixel "$(x_tuile 2)" "$(($(y_tuile 2) - 120))")
verifier "jaquette dessinée sur la tuile ($couleur)" proche "$couleur" 5A24B2 60

# "Ajouter un jeu" opens the system's file dialog, which closes again on Escape.
dialogue=""
titre_selecteur="^(Choisis le .exe de ton jeu|Choose your game's .exe)$"
dialogue_ouvert() {
  dialogue=$(xdotool search --name "$titre_selecteur" 2>/dev/null | head -1)
  [ -n "$dialogue" ]
}
dialogue_ferme() { ! dialogue_ouvert; }
cliquer 928 78
verifier "« Ajouter un jeu » ouvre le sélecteur de fichier" attendre dialogue_ouvert
import -window root "$HARNAIS_CAPTURES/jeux-selecteur.png"
# No window manager here: a click in the dialog gives it the keyboard.
xdotool mousemove --window "${dialogue:-0}" 20 20 click 1 2>/dev/null || true
sleep 0.3
xdotool key Escape
verifier "le sélecteur se ferme sur Échap" attendre dialogue_ferme

# The lower rows: covers only the image server has, or answers it gets wrong.
molette 5 15
verifier "Valheim demandé au serveur" attendre_pendant 30 demande 892970
verifier "sa jaquette mise en cache" attendre en_cache 892970
for appid in 359550 271590 4000; do
  verifier "$appid demandé" attendre demande "$appid"
done
sleep 4
capture jeux-bas
for appid in 359550 271590 4000 252950; do
  verifier "$appid : réponse du serveur pas mise en cache" pas_en_cache "$appid"
done
molette 4 15
sleep 2

cliquer "$(x_tuile 2)" "$(y_tuile 2)"
sleep 3
capture fiche
cliquer 1134 514
verifier "« OPTIMISER LE JEU » écrit la priorité" attendre_pendant 30 cle_prio
sleep 3
capture fiche-optimisee
verifier "les réglages ont changé" test "$(etat)" != "$avant"
cliquer 1134 563
verifier "« Tout remettre comme avant » enlève la priorité" attendre_pendant 30 pas_cle_prio
sleep 3
capture fiche-remise
verifier "registre et fichiers de réglages identiques au départ" test "$(etat)" = "$avant"

# Escape closes the sheet: its purple "OPTIMISER LE JEU" gives way to the grid.
fiche_ouverte() { proche "$(pixel 1020 514)" 8B5CF6 40; }
fiche_fermee() { ! fiche_ouverte; }
verifier "la fiche est ouverte avant Échap" fiche_ouverte
xdotool windowfocus --sync "$HARNAIS_FENETRE" 2>/dev/null || true
xdotool key Escape
verifier "Échap referme la fiche" attendre fiche_fermee
capture fiche-echap

harnais_fermer
harnais_bilan
