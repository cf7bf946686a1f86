#!/bin/sh
# Draws the logo shown in the menu, the home page and the update screen: a rounded square
# in the accent colours, light at the top left and deep at the bottom right, bearing the
# white "V" of the icon. The letter is a polygon, so the result does not depend on fonts.
set -eu
cd "$(dirname "$0")"

convert -size 192x192 -define gradient:direction=SouthEast 'gradient:#8B5CF6-#6D28D9' \
    \( -size 192x192 xc:none -fill white -draw 'roundrectangle 6,6 185,185 36,36' \) \
    -compose CopyOpacity -composite -compose Over \
    -fill white -draw 'polygon 44,42 74,42 96,124 118,42 148,42 111,153 81,153' \
    -strip -depth 8 PNG32:logo.png
