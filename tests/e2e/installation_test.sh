#!/usr/bin/env bash
# Self-installation under Wine: a download installs a byte-identical copy, starts it with the
# same arguments and goes within 10 s; the shortcuts name the installed copy; a newer
# installed build stays and runs; a running installed copy is moved aside to ".old"; a name
# holding "%" and "&" is handled like any other.
set -euo pipefail
HARNAIS_NOM="e2e installation"
# shellcheck source=tests/e2e/harnais.sh
source "$(dirname "$0")/harnais.sh"

harnais_preparer
installe="$HARNAIS_LOCAL/Programs/Vellumtide/Vellumtide.exe"
rm -rf "$HARNAIS_LOCAL/Programs/Vellumtide"
profil_windows=$(cd "$WINEPREFIX/drive_c" && wine cmd /c 'echo %USERPROFILE%' 2>/dev/null </dev/null | tr -d '\r')
profil=$(winepath -u "$profil_windows")
mkdir -p "$profil/Downloads"

# The same program with another build number in its marker.
build() {  # build <number> <file>
  python3 -c 'import sys; d = open(sys.argv[1], "rb").read()
open(sys.argv[3], "wb").write(d.replace(b"VELLUMTIDE-BUILD=0060;", b"VELLUMTIDE-BUILD=%s;" % sys.argv[2].encode()))' \
    "$HARNAIS_CONSTRUCTION/Vellumtide.exe" "$1" "$2"
}
# Starts a download by its file name in the prefix's Downloads folder.
lancer_telechargement() {  # lancer_telechargement <name> [arguments]
  HARNAIS_EXE_WINDOWS="$profil_windows\\Downloads\\$1"
  harnais_lancer "${@:2}"
}
absent_sous_10_s() { attendre_pendant 10 test ! -e "$1"; }
ligne_du_processus() { tr '\0' ' ' <"/proc/$HARNAIS_PID/cmdline"; }
raccourci_vers_installe() {  # the link's UTF-16 text names the installed copy
  iconv -f UTF-16LE -t UTF-8 -c "$1" | grep -qiF 'Programs\Vellumtide\Vellumtide.exe'
}
arreter_tout() {
  local pid
  for pid in $(harnais_processus 'Vellumtide'); do kill -KILL "$pid" 2>/dev/null || true; done
  attendre_pendant 10 test -z "$(harnais_processus 'Vellumtide')"
  HARNAIS_PID=""
}

# A first download, in the Downloads folder, with an argument the copy must get too.
cp "$HARNAIS_CONSTRUCTION/Vellumtide.exe" "$profil/Downloads/Download Vellumtide.exe"
verifier "téléchargement : la copie installée ouvre sa fenêtre" \
  lancer_telechargement "Download Vellumtide.exe" --essai-installation
verifier "copie identique à l'octet" cmp -s "$HARNAIS_CONSTRUCTION/Vellumtide.exe" "$installe"
verifier "la fenêtre est celle de la copie installée" test "$HARNAIS_PID" != "$HARNAIS_PID_INSTALLEUR"
verifier "mêmes arguments" eval 'ligne_du_processus | grep -q -- "--essai-installation"'
verifier "téléchargement supprimé en moins de 10 s" absent_sous_10_s "$profil/Downloads/Download Vellumtide.exe"
for lien in "$profil/Desktop/Vellumtide.lnk" \
  "$profil/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/Vellumtide.lnk"; do
  verifier "raccourci ${lien##*/AppData/Roaming/} vers la copie installée" raccourci_vers_installe "$lien"
done
capture 01-copie-installee
arreter_tout

# Build 61 installed: build 60 from a download named with "%" and "&" leaves it and runs it.
build 0061 "$HARNAIS_TRAVAIL/build61.exe"
cp "$HARNAIS_TRAVAIL/build61.exe" "$installe"
telechargement="Download Vellumtide 100%PATH% & co.exe"
cp "$HARNAIS_CONSTRUCTION/Vellumtide.exe" "$profil/Downloads/$telechargement"
verifier "build 60 face au 61 installé : une fenêtre" lancer_telechargement "$telechargement"
verifier "le build 61 reste en place" cmp -s "$HARNAIS_TRAVAIL/build61.exe" "$installe"
verifier "c'est lui qui tourne" eval 'ligne_du_processus | grep -q "Programs.Vellumtide.Vellumtide.exe"'
verifier "nom avec % et & supprimé en moins de 10 s" absent_sous_10_s "$profil/Downloads/$telechargement"
verifier "rien d'autre n'est supprimé" test -d "$profil/Downloads"

# The installed copy (61) still runs: build 62 from elsewhere moves it aside and takes its place.
build 0062 "$HARNAIS_TRAVAIL/build62.exe"
mkdir -p "$WINEPREFIX/drive_c/Jeux"
cp "$HARNAIS_TRAVAIL/build62.exe" "$WINEPREFIX/drive_c/Jeux/Vellumtide.exe"
(cd "$WINEPREFIX/drive_c" && wine 'C:\Jeux\Vellumtide.exe' </dev/null >/dev/null 2>&1) &
installeur=$!
attendre_pendant 30 eval '! kill -0 '"$installeur"' 2>/dev/null'
verifier "copie en cours mise de côté en .old" cmp -s "$HARNAIS_TRAVAIL/build61.exe" "$installe.old"
verifier "le build 62 est installé" cmp -s "$HARNAIS_TRAVAIL/build62.exe" "$installe"
verifier "hors des téléchargements, l'original reste" test -e "$WINEPREFIX/drive_c/Jeux/Vellumtide.exe"
arreter_tout
harnais_bilan
