#!/usr/bin/env bash
# Fails when a Windows executable imports a library outside the system's known list (KnownDLLs):
# Windows looks for any other one in the executable's own folder first, before the program runs,
# where a copy left in the Downloads folder would run with the program's rights.
#   verifier-importations.sh <exe>...
set -euo pipefail
connues=" advapi32 comdlg32 gdi32 kernel32 msvcrt ole32 oleaut32 shell32 shlwapi user32 ws2_32 "

echec=0
for exe in "$@"; do
  noms=$(x86_64-w64-mingw32-objdump -p "$exe" | sed -n 's/^\s*DLL Name: \(.*\)\.dll$/\1/Ip' \
    | tr '[:upper:]' '[:lower:]')
  if [ -z "$noms" ]; then
    echo "verifier-importations: aucune importation lue dans $exe" >&2
    echec=1
  fi
  for nom in $noms; do
    case "$connues" in
      *" $nom "*) ;;
      *)
        echo "verifier-importations: $exe importe $nom.dll, hors des bibliothèques connues" >&2
        echec=1
        ;;
    esac
  done
done
[ "$echec" -eq 0 ] && echo "verifier-importations: $# exécutable(s), importations connues seulement"
exit "$echec"
