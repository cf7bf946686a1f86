#!/usr/bin/env bash
# The cleanup page end to end: old and recent files in the prefix's cache folders, links from
# them into a sentinel tree, one Recycle Bin item; measured, then cleaned by clicks through
# the confirmation. The sentinel must be byte-identical and exactly the old cache files gone.
# Screenshots in $HARNAIS_CAPTURES.
set -euo pipefail
HARNAIS_NOM="e2e nettoyage"
# shellcheck source=tests/e2e/harnais.sh
source "$(dirname "$0")/harnais.sh"

harnais_preparer

c="$WINEPREFIX/drive_c"
local_="$HARNAIS_LOCAL"
sentinelle="$c/Sentinelle"
mkdir -p "$sentinelle/sous"
printf 'sentinelle a' >"$sentinelle/a.txt"
printf 'sentinelle b' >"$sentinelle/sous/b.txt"
find "$sentinelle" -exec touch -d '30 days ago' {} +
empreinte() { (cd "$sentinelle" && find . -printf '%p %s %T@\n' | sort && find . -type f -exec sha256sum {} + | sort); }
avant=$(empreinte)

temp_windows=$(cd "$c" && wine cmd /c 'echo %TEMP%' 2>/dev/null </dev/null | tr -d '\r')
temp=$(winepath -u "$temp_windows" 2>/dev/null)
mkdir -p "$temp" "$local_/D3DSCache/sous" "$local_/Google/Chrome/User Data/Default/Cache/Cache_Data"
printf 'vieux' >"$temp/vieux.tmp"
touch -d '3 days ago' "$temp/vieux.tmp"
printf 'jeune' >"$temp/jeune.tmp"
touch -d '3 hours ago' "$temp/jeune.tmp"
printf 'shader' >"$local_/D3DSCache/sous/a.bin"
printf 'cache' >"$local_/Google/Chrome/User Data/Default/Cache/Cache_Data/f_000001"
printf 'cookies' >"$local_/Google/Chrome/User Data/Default/Cookies"
ln -s "$sentinelle" "$temp/jonction"
ln -s "$sentinelle/a.txt" "$local_/D3DSCache/lien.bin"
ln -s "$sentinelle" "$local_/Google/Chrome/User Data/Profile 9"
mkdir -p "$local_/NVIDIA"
ln -s "$sentinelle/sous" "$local_/NVIDIA/DXCache"
mkdir -p "$XDG_DATA_HOME/Trash/files" "$XDG_DATA_HOME/Trash/info"
head -c 4096 /dev/zero >"$XDG_DATA_HOME/Trash/files/jete.txt"
printf '[Trash Info]\nPath=/home/joueur/jete.txt\nDeletionDate=2026-12-01T10:00:00\n' \
  >"$XDG_DATA_HOME/Trash/info/jete.txt.trashinfo"

harnais_lancer
aller_page 6
survoler 700 20
sleep 1
capture nettoyage-avant
# Rows 84 apart from y = 136; "shaders", the third, starts unselected.
cliquer 600 $((136 + 2 * 84 + 37))
cliquer 1052 78
sleep 3
capture nettoyage-mesure

# The dialog's primary button: the violet run in its card, found on the screen.
bouton_principal() {
  import -window root -crop "${HARNAIS_LARGEUR}x${HARNAIS_HAUTEUR}+${HARNAIS_X}+${HARNAIS_Y}" \
    +repage -depth 8 txt:- | awk -v l="$HARNAIS_LARGEUR" -F'[ ,:()]+' '
      NR > 1 {
        x = $1 * 1320 / l; y = $2 * 1320 / l
        if (x > 400 && x < 920 && y > 250 && y < 800 && $3 > 90 && $3 < 180 && $4 < 110 && $5 > 200) {
          n++; sx += x; sy += y
        }
      }
      END { if (n > 200) printf "%d %d\n", sx / n, sy / n }'
}
cliquer 1210 78
sleep 1
position=""
attendre_position() { position=$(bouton_principal); [ -n "$position" ]; }
verifier "la confirmation s'ouvre" attendre attendre_position
capture nettoyage-confirmation
# shellcheck disable=SC2086
cliquer ${position:-0 0}
parti() { [ ! -e "$1" ]; }
verifier "le vieux fichier temporaire est supprimé" attendre parti "$temp/vieux.tmp"
verifier "le cache des shaders choisi est vidé" attendre parti "$local_/D3DSCache/sous/a.bin"
verifier "le cache du navigateur est vidé" attendre parti \
  "$local_/Google/Chrome/User Data/Default/Cache/Cache_Data/f_000001"
verifier "la corbeille est vidée" attendre parti "$XDG_DATA_HOME/Trash/files/jete.txt"
sleep 2
capture nettoyage-apres
verifier "le fichier récent reste" test -e "$temp/jeune.tmp"
verifier "les cookies restent" test -e "$local_/Google/Chrome/User Data/Default/Cookies"
for lien in "$temp/jonction" "$local_/D3DSCache/lien.bin" \
  "$local_/Google/Chrome/User Data/Profile 9" "$local_/NVIDIA/DXCache"; do
  verifier "le lien ${lien##*/} reste" test -L "$lien"
done
verifier "la sentinelle n'a pas changé d'un octet" test "$(empreinte)" = "$avant"
# The summary card, below the rows.
survoler 700 500
xdotool click 5 click 5 click 5
sleep 1
capture nettoyage-total

harnais_fermer
harnais_bilan
