#!/usr/bin/env bash
# Libraries planted beside the downloaded program. Vellumtide.exe is copied into a downloads
# folder together with a plant of every library it loads by name (each leaves a mark beside
# itself when loaded), and Wine is told to prefer a copy found there (n,b), as Windows does
# for a library that is not on its known list. The program must reach its window and draw,
# and no plant may have been loaded. Screenshot in $HARNAIS_CAPTURES.
set -euo pipefail
HARNAIS_NOM="e2e bibliotheques"
# shellcheck source=tests/e2e/harnais.sh
source "$(dirname "$0")/harnais.sh"

fond_page=0B0911

# Every library the backend binds, by the name it gives to Liaison, but those the program
# also imports: verifier-importations.sh keeps them on the system's known list, which Windows
# never takes from the program's folder (Wine has no such list and would).
importees=$(x86_64-w64-mingw32-objdump -p "$HARNAIS_CONSTRUCTION/Vellumtide.exe" \
  | sed -n 's/^\s*DLL Name: \(.*\)\.dll$/\1/Ip' | tr '[:upper:]' '[:lower:]')
mapfile -t bibliotheques < <(grep -rhoE 'Liaison [A-Za-z0-9]+\(L"[^"]+\.dll"\)' \
  "$HARNAIS_RACINE/src/plateforme/windows" | sed -E 's/.*L"([^"]+)\.dll".*/\1/' \
  | tr '[:upper:]' '[:lower:]' | sort -u | grep -vxF -f <(printf '%s\n' "$importees") || true)
piege="$HARNAIS_CONSTRUCTION/pieges/piege.dll"
[ ${#bibliotheques[@]} -gt 0 ] || harnais_echec "aucune bibliothèque liée trouvée dans les sources"
[ -f "$piege" ] || harnais_echec "pas de piege.dll dans $HARNAIS_CONSTRUCTION/pieges"

harnais_preparer

telechargements="$WINEPREFIX/drive_c/Telechargements"
mkdir -p "$telechargements/temoin"
cp "$HARNAIS_CONSTRUCTION/Vellumtide.exe" "$telechargements/"
for nom in "${bibliotheques[@]}"; do cp "$piege" "$telechargements/$nom.dll"; done
echo "$HARNAIS_NOM: pièges ${bibliotheques[*]} à côté de C:\\Telechargements\\Vellumtide.exe"

marques() { find "$telechargements" -maxdepth 1 -name '*.charge' -printf '%f '; }

# The plant works: loaded by any means, it leaves its mark.
cp "$piege" "$telechargements/temoin/temoin.dll"
(cd "$WINEPREFIX/drive_c" && wine regsvr32 /s 'C:\Telechargements\temoin\temoin.dll' \
  </dev/null >/dev/null 2>&1 || true)
verifier "un piège chargé laisse sa marque" test -f "$telechargements/temoin/temoin.dll.charge"

liste=$(IFS=,; echo "${bibliotheques[*]}")
export WINEDLLOVERRIDES="$WINEDLLOVERRIDES;$liste=n,b"
HARNAIS_EXE_WINDOWS='C:\Telechargements\Vellumtide.exe'
# Without its window the marks are still read: they tell which plant stopped it.
verifier "fenêtre ouverte depuis C:\\Telechargements" harnais_lancer
if [ -n "$HARNAIS_FENETRE" ]; then
  sleep 1
  capture 01-telechargements
  fond=$(pixel 200 800)
  verifier "dessinée : fond de page en (200, 800) ($fond)" proche "$fond" "$fond_page" 1
  verifier "fermée par son bouton" harnais_fermer
fi
verifier "aucun piège chargé (marques : $(marques))" test -z "$(marques)"

harnais_bilan
