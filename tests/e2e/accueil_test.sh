#!/usr/bin/env bash
# The home page by clicks: the program opens on it, and each counter card and shortcut tile
# that leads to a page opens that page. Screenshots in $HARNAIS_CAPTURES.
set -euo pipefail
HARNAIS_NOM="e2e accueil"
# shellcheck source=tests/e2e/harnais.sh
source "$(dirname "$0")/harnais.sh"

violet_de() { echo $(($(canal "$1" 4) - $(canal "$1" 2))); }
# The current page's entry in the strip is purple: bluer than green by far more than another.
selection_sur() {  # selection_sur <entry> <other entry>
  local a b
  a=$(pixel 24 "$(y_entree "$1")")
  b=$(pixel 24 "$(y_entree "$2")")
  [ $(($(violet_de "$a") - $(violet_de "$b"))) -ge 15 ]
}
# The greeting card's gradient starts purple at its top left.
carte_salutation() { [ "$(violet_de "$(pixel 124 54)")" -ge 20 ]; }
# The score ring at its right end (a quarter turn): the track's grey below 25 %, the purple
# gradient above.
anneau_rempli() { [ "$(violet_de "$(pixel 1232 121)")" -ge 40 ]; }

# The dialog's primary button (8B5CF6), found in one picture of the window: sets x_bouton and
# y_bouton.
x_bouton="" y_bouton=""
trouver_primaire() {
  local points=() x y c i=0
  photographier
  for y in $(seq 300 8 700); do
    for x in $(seq 500 20 1000); do points+=("$x" "$y"); done
  done
  while read -r c; do
    if proche "$c" 8B5CF6 40; then
      x_bouton=$((points[i] + 20)) y_bouton=$((points[i + 1] + 10))
      return 0
    fi
    i=$((i + 2))
  done < <(couleurs "${points[@]}" | tr 'a-f' 'A-F')
  return 1
}

# The menu's icons are glyphs: each entry's ink (its icon box, 14 to 70 across, made black
# and white and cut to what it draws) differs from every other's by many pixels, where
# missing glyphs would all be the same box, or nothing.
icones_distinctes() {
  local i j dessin boite ecart pire=100000
  photographier
  for i in $(seq 0 8); do
    dessin="$HARNAIS_TRAVAIL/icone-$i.png"
    boite="$(dans_photo 56)x$(dans_photo 46)+$(dans_photo 14)+$(dans_photo $((112 + 54 * i)))"
    convert "$HARNAIS_PHOTO" -crop "$boite" +repage -colorspace Gray -threshold 45% -trim +repage \
      -gravity center -background black -extent 48x48 "$dessin"
    [ "$(convert "$dessin" -format '%[fx:int(mean * w * h)]' info:)" -ge 20 ] || return 1
  done
  for i in $(seq 0 7); do
    for j in $(seq $((i + 1)) 8); do
      ecart=$(compare -metric AE "$HARNAIS_TRAVAIL/icone-$i.png" "$HARNAIS_TRAVAIL/icone-$j.png" \
        null: 2>&1 || true)
      ecart=${ecart%% *}
      [ "${ecart%.*}" -lt "$pire" ] && pire=${ecart%.*}
    done
  done
  echo "$HARNAIS_NOM: icônes du menu, écart minimal entre deux : $pire pixels"
  [ "$pire" -ge 20 ]
}

harnais_preparer
harnais_lancer
sleep 1
HARNAIS_PHOTO="$HARNAIS_TRAVAIL/photo.png"
verifier "ouvert sur l'accueil" attendre selection_sur 0 1
verifier "la carte de salutation est dessinée" attendre carte_salutation
capture 01-accueil
verifier "les neuf icônes du menu sont des glyphes distincts" icones_distinctes

# The one-click optimisation asks about the restore point first; the ring then fills.
verifier "anneau presque vide avant" test "$(violet_de "$(pixel 1232 121)")" -lt 40
cliquer 258 167
verifier "question du point de restauration" attendre trouver_primaire
capture 02-question
cliquer "$x_bouton" "$y_bouton"
survoler 700 800
verifier "l'anneau du score monte" attendre_pendant 90 anneau_rempli
capture 03-optimise
# The summary offers a restart: "Plus tard", the button left of the primary one.
verifier "bilan affiché" attendre trouver_primaire
cliquer $((x_bouton - 180)) "$y_bouton"

# Counter cards at x = 116 + 396 j, y 212, 380 × 112; tiles at x = 116 + 237.6 m, y 656.
for cas in "306 268 3" "702 268 1" "1098 268 2" "226 698 1" "939 698 6" "1176 698 8"; do
  read -r x y page <<<"$cas"
  aller_page 0
  survoler 700 800
  verifier "retour à l'accueil" attendre selection_sur 0 "$page"
  cliquer "$x" "$y"
  verifier "($x, $y) ouvre la page $page" attendre selection_sur "$page" 0
done
capture 04-depuis-l-accueil
harnais_fermer

harnais_bilan
