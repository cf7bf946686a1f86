#!/usr/bin/env bash
# Builds Vellumtide.exe and runs it under Wine on the demo PC, in a throwaway prefix.
# With a display the window stays until you close it. Without one it runs under Xvfb and
# tours the whole program, saving a screenshot of each step in sortie/demo/: the home page
# with its gauges, the menu, a setting switched on, a quick analysis's report, a game sheet,
# the overclock page after consent, cleanup after measuring, the startup, applications and
# tools pages, the home page in English; then again at a window scale of 1.5 (a display of
# 144 dpi), the home page in both languages and every page for its icons.
set -euo pipefail
racine=$(cd "$(dirname "$0")/.." && pwd)
cd "$racine"

"$racine/scripts/installer.sh"
"$racine/scripts/construire.sh" windows

affichage=${DISPLAY:-}
export HARNAIS_CAPTURES="$racine/sortie/demo"
# The window is drawn 1.14 times the system's scale while the screen has room: this screen
# holds it at 1.14 under 96 dpi, and at 1.5 under 144 dpi.
export HARNAIS_ECRAN=2064x1400
# shellcheck source=tests/e2e/harnais.sh
source "$racine/tests/e2e/harnais.sh"
harnais_preparer
# Something for cleanup to measure: days-old temporary files and browser and shader caches.
plante() {  # plante <folder> <file> <size>
  mkdir -p "$1"
  truncate -s "$3" "$1/$2"
  touch -d '3 days ago' "$1/$2"
}
temp=$(cd "$WINEPREFIX/drive_c" && wine cmd /c 'echo %TEMP%' 2>/dev/null </dev/null | tr -d '\r')
temp=$(winepath -u "$temp" 2>/dev/null)
plante "$temp" setup-4f2a.tmp 38M
plante "$temp/chrome_installer" unpacked.7z 112M
plante "$HARNAIS_LOCAL/Google/Chrome/User Data/Default/Cache/Cache_Data" data_3 240M
plante "$HARNAIS_LOCAL/D3DSCache/9c3e1d" shaders.idx 96M
plante "$HARNAIS_LOCAL/NVIDIA/DXCache" cs2.bin 61M
harnais_lancer
echo "demo: fenêtre ${HARNAIS_LARGEUR}x${HARNAIS_HAUTEUR} (préfixe $WINEPREFIX)"

if [ -n "$affichage" ]; then
  echo "demo: ferme la fenêtre pour finir"
  while kill -0 "$HARNAIS_PID" 2>/dev/null; do sleep 1; done
  exit 0
fi
rm -f "$HARNAIS_CAPTURES"/*.png

# The tools page's language card: "Français" and "English", 126 wide, from 282 left of the
# card's right edge (116 + 1172).
langue() {  # langue fr|en
  local x=$((116 + 1172 - 282 + 4 + 63)) y=$((136 + 21 + 4 + 17))
  [ "$1" = en ] && x=$((x + 126))
  aller_page 8
  survoler "$x" "$y"
  sleep 0.5
  cliquer "$x" "$y"
  sleep 1.5
}

# A page through the menu, the pointer then out of the way, and its picture.
montrer() {  # montrer <page> <name> [seconds]
  aller_page "$1"
  survoler 700 20
  sleep "${3:-2}"
  capture "$2"
}

# The overclock consent's continue button turns primary purple once the word is typed; its
# height follows the warning's wrapped lines.
continuer_oc() {
  local y
  for y in $(seq 430 6 620); do
    if proche "$(pixel 850 "$y")" 8B5CF6 40; then
      cliquer 850 $((y + 10))
      return 0
    fi
  done
  return 1
}

# A first start speaks English: the tour is in French, its last picture in English.
langue fr
aller_page 0
survoler 700 800
# The gauges ease towards the tick's samples: a few seconds of figures.
sleep 4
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

# The diagnostics page: the quick analysis run by its button, then its report.
aller_page 1
survoler 700 600
sleep 2
cliquer 1132 211
survoler 700 800
sleep 6
capture 05-diagnostic

# The games page, then the sheet of the third game.
montrer 2 06-jeux 4
cliquer $((116 + 476 + 109)) $((136 + 163))
sleep 3
capture 07-fiche
xdotool key Escape

# The overclock page: the consent word typed, then the card.
montrer 4 08-overclock-accord
cliquer 700 420
sleep 0.3
xdotool type --delay 40 "overclock"
attendre continuer_oc || echo "demo: bouton CONTINUER introuvable" >&2
survoler 700 20
sleep 2
capture 09-overclock

# Cleanup: measured by its button.
montrer 6 10-nettoyage-avant 1
cliquer 1052 78
survoler 700 20
sleep 4
capture 11-nettoyage-mesure

montrer 7 12-demarrage 3
montrer 5 13-applications 4
montrer 8 14-outils 1
langue en
montrer 0 15-accueil-anglais 2
harnais_fermer

# Again at 144 dpi: the language remembered is English.
(cd "$WINEPREFIX/drive_c" \
  && wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d 144 /f \
    </dev/null >/dev/null 2>&1)
harnais_lancer
echo "demo: fenêtre ${HARNAIS_LARGEUR}x${HARNAIS_HAUTEUR} à 144 dpi"
# The second start shows the closing reminder: Enter presses its button.
sleep 2
capture 19-rappel-x1.5
xdotool windowfocus --sync "$HARNAIS_FENETRE" 2>/dev/null || true
xdotool key Return
survoler 700 800
sleep 4
capture 20-accueil-anglais-x1.5
langue fr
montrer 0 21-accueil-x1.5 3
for page in 1 2 3 4 5 6 7 8; do montrer "$page" "2$((page + 1))-page-$page-x1.5" 2; done
survoler 40 400
sleep 1
capture 30-menu-x1.5
harnais_fermer
echo "demo: captures dans $HARNAIS_CAPTURES"
ls "$HARNAIS_CAPTURES"
