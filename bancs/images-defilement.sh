#!/usr/bin/env bash
# Frames per second of a 2-second wheel scroll of the optimisations page, in the real window
# under Wine: the program logs the time of each frame it paints (VELLUMTIDE_JOURNAL_IMAGES,
# written when its window goes) and the frames between the first and the last notch are
# counted. The wheel goes down then up, five notches each way, a notch every 40 ms, so that
# the scroll never rests at an end. Prints figures; asserts nothing.
set -euo pipefail
HARNAIS_NOM="banc images du défilement"
# shellcheck source=tests/e2e/harnais.sh
source "$(dirname "$0")/../tests/e2e/harnais.sh"

page_optimisations=3

harnais_preparer
export VELLUMTIDE_JOURNAL_IMAGES='C:\journal-images.txt'
harnais_lancer
aller_page "$page_optimisations"
# Below the scroll region's zones: the pointer hovers nothing.
survoler 700 830
sleep 1.5
debut=$(date +%s.%N)
for _ in 1 2 3 4 5; do
  xdotool click --repeat 5 --delay 40 5
  xdotool click --repeat 5 --delay 40 4
done
fin=$(date +%s.%N)
sleep 0.5
harnais_fermer
journal="$WINEPREFIX/drive_c/journal-images.txt"
attendre_pendant 10 test -s "$journal" || harnais_echec "pas de journal des images" || exit 1
awk -v d="$debut" -v f="$fin" '$1 >= d && $1 <= f { n++ }
  END { printf "[ chiffres ] défilement à la molette dans la fenêtre, page Optimisations : %d images en %.2f s, %.1f images/s\n", n, f - d, n / (f - d) }' "$journal"
