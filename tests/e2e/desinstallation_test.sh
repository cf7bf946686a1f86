#!/usr/bin/env bash
# The uninstaller end to end: "Lanterne 5.2", whose stand-in uninstaller removes its own key
# after a delay, is uninstalled from the applications page by clicks through the search and
# the confirmation. Its key and install folder must go, the folder into the Recycle Bin; its
# other version, the vendor's other application, the shared data folder and the sentinel tree
# behind a link must stay byte for byte. Screenshots in $HARNAIS_CAPTURES.
set -euo pipefail
HARNAIS_NOM="e2e désinstallation"
# shellcheck source=tests/e2e/harnais.sh
source "$(dirname "$0")/harnais.sh"

harnais_preparer

c="$WINEPREFIX/drive_c"
roaming=$(winepath -u "$(cd "$c" && wine cmd /c 'echo %APPDATA%' 2>/dev/null </dev/null | tr -d '\r')" 2>/dev/null)
phare="$c/Program Files (x86)/Phare"
lanterne="$phare/Lanterne 5"
ancienne="$c/Program Files/Lanterne 4"
sentinelle="$c/Sentinelle"
cle='SOFTWARE\WOW6432Node\Microsoft\Windows\CurrentVersion\Uninstall\Lanterne_is1'

mkdir -p "$lanterne" "$phare/Boussole" "$ancienne" "$roaming/Lanterne" "$sentinelle/sous"
cp "$HARNAIS_CONSTRUCTION/pieges/desinstalleur.exe" "$lanterne/unins000.exe"
printf 'lanterne 5' >"$lanterne/lanterne.exe"
printf 'boussole' >"$phare/Boussole/boussole.exe"
printf 'lanterne 4' >"$ancienne/lanterne.exe"
printf 'partage' >"$roaming/Lanterne/reglages.ini"
printf 'sentinelle a' >"$sentinelle/a.txt"
printf 'sentinelle b' >"$sentinelle/sous/b.txt"
ln -s "$sentinelle" "$roaming/Lanterne/lien"

cat >"$HARNAIS_TRAVAIL/applications.reg" <<'REG'
REGEDIT4

[HKEY_LOCAL_MACHINE\SOFTWARE\WOW6432Node\Microsoft\Windows\CurrentVersion\Uninstall\Lanterne_is1]
"DisplayName"="Lanterne 5.2"
"Publisher"="Phare"
"DisplayVersion"="5.2"
"InstallDate"="20251103"
"EstimatedSize"=dword:00000800
"UninstallString"="\"C:\\Program Files (x86)\\Phare\\Lanterne 5\\unins000.exe\" SOFTWARE\\WOW6432Node\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Lanterne_is1 4000"
"InstallLocation"="C:\\Program Files (x86)\\Phare\\Lanterne 5"

[HKEY_CURRENT_USER\SOFTWARE\Microsoft\Windows\CurrentVersion\Uninstall\Lanterne 4]
"DisplayName"="Lanterne 4.0"
"Publisher"="Phare"
"DisplayVersion"="4.0"
"UninstallString"="C:\\Program Files\\Lanterne 4\\uninst.exe"
"InstallLocation"="C:\\Program Files\\Lanterne 4"

[HKEY_LOCAL_MACHINE\SOFTWARE\Microsoft\Windows\CurrentVersion\Uninstall\Boussole]
"DisplayName"="Boussole"
"Publisher"="Phare"
"DisplayVersion"="1.0"
"UninstallString"="\"C:\\Program Files (x86)\\Phare\\Boussole\\uninst.exe\""
"InstallLocation"="C:\\Program Files (x86)\\Phare\\Boussole"

[HKEY_CURRENT_USER\SOFTWARE\Lanterne]
"Langue"="fr"
REG
(cd "$c" && wine regedit /s "$(winepath -w "$HARNAIS_TRAVAIL/applications.reg")" >/dev/null 2>&1 </dev/null)

empreinte() {
  for d in "$sentinelle" "$phare/Boussole" "$ancienne" "$roaming/Lanterne"; do
    (cd "$d" && find . -printf '%p %s %y\n' | sort && find . -type f -exec sha256sum {} + | sort)
  done
  (cd "$c" && wine reg query 'HKCU\SOFTWARE\Microsoft\Windows\CurrentVersion\Uninstall\Lanterne 4' \
    && wine reg query 'HKLM\SOFTWARE\Microsoft\Windows\CurrentVersion\Uninstall\Boussole' \
    && wine reg query 'HKCU\SOFTWARE\Lanterne') 2>/dev/null </dev/null
}
avant=$(empreinte)
cle_presente() { (cd "$c" && wine reg query "HKLM\\$cle" >/dev/null 2>&1 </dev/null); }
verifier "la clé de Lanterne 5.2 est plantée" cle_presente

harnais_lancer
aller_page 5
survoler 700 20
sleep 4
capture applications-page
cliquer 1266 78
sleep 0.5
xdotool type --delay 80 "lant"
sleep 1.5
capture applications-recherche

# The filtered rows, 80 apart from y = 136: "Lanterne 4.0" then "Lanterne 5.2".
cliquer 1188 $((136 + 80 + 36))
sleep 1
# The dialog's danger button: the lowest run of red in its card.
bouton_danger() {
  import -window root -crop "${HARNAIS_LARGEUR}x${HARNAIS_HAUTEUR}+${HARNAIS_X}+${HARNAIS_Y}" \
    +repage -depth 8 txt:- | awk -v l="$HARNAIS_LARGEUR" -F'[ ,:()]+' '
      NR > 1 {
        x = $1 * 1320 / l; y = $2 * 1320 / l
        if (x > 660 && x < 920 && y > 250 && y < 800 && $3 > 200 && $4 < 120 && $5 < 150) {
          n++; xs[n] = x; ys[n] = y; if (y > bas) bas = y
        }
      }
      END {
        for (i = 1; i <= n; i++) if (ys[i] > bas - 40) { m++; sx += xs[i]; sy += ys[i] }
        if (m > 100) printf "%d %d\n", sx / m, sy / m
      }'
}
position=""
attendre_position() { position=$(bouton_danger); [ -n "$position" ]; }
verifier "la confirmation s'ouvre" attendre attendre_position
capture applications-confirmation
# shellcheck disable=SC2086
cliquer ${position:-0 0}
parti() { [ ! -e "$1" ]; }
cle_partie() { ! cle_presente; }
verifier "la clé de désinstallation est partie" attendre_pendant 60 cle_partie
verifier "le dossier d'installation est parti" attendre_pendant 60 parti "$lanterne"
dans_corbeille() { compgen -G "$XDG_DATA_HOME/Trash/files/Lanterne 5*" >/dev/null; }
verifier "le dossier est dans la corbeille" attendre dans_corbeille
sleep 3
capture applications-apres
verifier "l'autre version, l'autre application de l'éditeur, le dossier partagé et la sentinelle n'ont pas changé" \
  test "$(empreinte)" = "$avant"
verifier "le lien vers la sentinelle reste" test -L "$roaming/Lanterne/lien"

harnais_fermer
harnais_bilan
