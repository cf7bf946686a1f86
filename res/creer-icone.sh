#!/bin/sh
# Draws the application icon: a rounded teal square bearing a white "V".
# The letter is a polygon, so the result does not depend on the fonts installed.
set -eu
cd "$(dirname "$0")"
travail=$(mktemp -d)
trap 'rm -rf "$travail"' EXIT

convert -size 256x256 xc:none \
    -fill '#0F8B8D' -draw 'roundrectangle 8,8 247,247 48,48' \
    -fill white -draw 'polygon 58,56 98,56 128,166 158,56 198,56 148,204 108,204' \
    -depth 8 "PNG32:$travail/icone-256.png"

for taille in 16 24 32 48 64 128; do
    convert "$travail/icone-256.png" -resize "${taille}x${taille}" -depth 8 "PNG32:$travail/icone-$taille.png"
done
convert "$travail/icone-16.png" "$travail/icone-24.png" "$travail/icone-32.png" \
    "$travail/icone-48.png" "$travail/icone-64.png" "$travail/icone-128.png" \
    "$travail/icone-256.png" vellumtide.ico
