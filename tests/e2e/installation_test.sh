#!/usr/bin/env bash
# Self-installation under Wine: a download installs a byte-identical copy, starts it with the
# same arguments and goes within 10 s; the shortcuts name the installed copy; a newer
# installed build stays and runs; a running installed copy is moved aside to ".old"; a name
# holding "%" and "&" is handled like any other. Then the program's own uninstall, through
# its entry's command, after two settings and a fan curve: the registry, the stand-ins'
# state, the task store, the shortcuts and the install folder end as before the install.
set -euo pipefail
HARNAIS_NOM="e2e installation"
# shellcheck source=tests/e2e/harnais.sh
source "$(dirname "$0")/harnais.sh"

harnais_preparer
installe="$HARNAIS_LOCAL/Programs/Vellumtide/Vellumtide.exe"
rm -rf "$HARNAIS_LOCAL/Programs/Vellumtide"

# What the program may touch, before it ever ran: the user's and the system's registry as
# reg.exe exports it, and the stand-ins' state without its call journal.
instantane() {  # instantane FOLDER
  local ruche
  mkdir -p "$1"
  for ruche in HKCU 'HKLM\SYSTEM'; do
    (cd "$WINEPREFIX/drive_c" && wine reg export "$ruche" 'C:\instantane.reg' /y >/dev/null 2>&1)
    # Wine's own bookkeeping left aside: its menu files for a Start-menu shortcut, its
    # temporary parameters and the count of service starts.
    iconv -f UTF-16LE -t UTF-8 "$WINEPREFIX/drive_c/instantane.reg" | tr -d '\r' | awk '
      /^\[/ { garde = $0 !~ /^\[HKEY_CURRENT_USER\\Software\\Wine/ && $0 !~ /\\Control\\ServiceCurrent\]$/ }
      garde' >"$1/${ruche//\\/_}.reg"
    rm -f "$WINEPREFIX/drive_c/instantane.reg"
  done
  # The journals of calls, the driver's next session number and the level a fan in automatic
  # mode was last at are no state the program leaves.
  python3 -c 'import json, sys
def net(v):
    if isinstance(v, dict):
        return {k: net(x) for k, x in v.items() if k not in ("journal", "prochaineSession", "niveau")}
    return [net(x) for x in v] if isinstance(v, list) else v
json.dump(net(json.load(open(sys.argv[1]))), open(sys.argv[2], "w"), indent=1, sort_keys=True)' \
    "$(etat_simule)" "$1/etat.json"
}
instantane "$HARNAIS_TRAVAIL/avant"
verifier "aucune tâche Vellumtide avant l'installation" test -z "$(taches_vellumtide)"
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
taches="$WINEPREFIX/drive_c/windows/system32/tasks"
# Any task of the store named Vellumtide, whatever its case.
taches_vellumtide() { find "$taches" -maxdepth 1 -iname vellumtide 2>/dev/null; }
tache_vers_installe() {
  local t
  t=$(taches_vellumtide)
  [ -n "$t" ] && grep -aqiF 'Programs\Vellumtide\Vellumtide.exe&quot;</Command>' "$t"
}
arreter_tout() {
  local pid
  for pid in $(harnais_processus 'Vellumtide'); do kill -KILL "$pid" 2>/dev/null || true; done
  attendre_pendant 10 test -z "$(harnais_processus 'Vellumtide')"
  HARNAIS_PID=""
}

# A first download, in the Downloads folder, with an argument the copy must get too.
cp "$HARNAIS_CONSTRUCTION/Vellumtide.exe" "$profil/Downloads/Download Vellumtide.exe"
debut=$(date +%s%N)
verifier "téléchargement : la copie installée ouvre sa fenêtre" \
  lancer_telechargement "Download Vellumtide.exe" --essai-installation
echo "$HARNAIS_NOM: du téléchargement lancé à la fenêtre installée : $((($(date +%s%N) - debut) / 1000000)) ms"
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

# The uninstall: two settings applied by their cards and a fan curve in force first.
python3 -c 'import json, sys
d = json.load(open(sys.argv[1])); d["ventilo"] = "equilibre"; json.dump(d, open(sys.argv[1], "w"))' \
  "$HARNAIS_DONNEES"
ventilateurs_manuels() {
  python3 -c 'import json, sys
v = json.load(open(sys.argv[1]))["nvidia"]["ventilateurs"]
sys.exit(0 if v and all(x.get("manuel") for x in v) else 1)' "$(etat_simule)"
}
sauvegardes() { python3 -c 'import json, sys; print(len(json.load(open(sys.argv[1]))["sauvegardes"]))' "$HARNAIS_DONNEES"; }
sauvegardes_au_nombre() { [ "$(sauvegardes)" -eq "$1" ]; }
HARNAIS_EXE_WINDOWS="$profil_windows\\AppData\\Local\\Programs\\Vellumtide\\Vellumtide.exe"
verifier "copie installée lancée" harnais_lancer
verifier "courbe de ventilation en place" attendre ventilateurs_manuels
aller_page 3
sleep 2
for x in 304 702; do
  cliquer "$x" 176
  verifier "réglage de la carte en $x appliqué" attendre sauvegardes_au_nombre $(((x - 304) / 398 + 1))
done
# What the comparison at the end reads did change.
instantane "$HARNAIS_TRAVAIL/appliques"
verifier "réglages et ventilateurs visibles dans l'instantané" eval \
  '! diff -rq "$HARNAIS_TRAVAIL/avant" "$HARNAIS_TRAVAIL/appliques" >/dev/null'
verifier "tâche de démarrage écrite pour la copie installée" attendre_pendant 30 tache_vers_installe
harnais_fermer
commande=$(cd "$WINEPREFIX/drive_c" && wine reg query 'HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Vellumtide' \
  /v UninstallString 2>/dev/null | tr -d '\r' | sed -n 's/.*REG_SZ *//p')
verifier "commande de désinstallation" test "$commande" = "\"$HARNAIS_EXE_WINDOWS\" --desinstaller"
HARNAIS_EXE_WINDOWS=$(echo "$commande" | sed 's/^"\([^"]*\)".*/\1/')
verifier "fenêtre de désinstallation" harnais_lancer --desinstaller
sleep 1
capture 02-desinstaller
# The dialog's danger button, second of its row: its middle at x = 741.
cliquer 741 540
verifier "désinstallation faite" attendre_pendant 30 trouver_bouton 660 400 700
capture 03-desinstalle
cliquer 660 "$y_bouton"
verifier "fermée après la désinstallation" attendre harnais_programme_fini
verifier "dossier d'installation supprimé" attendre_pendant 15 test ! -e "$HARNAIS_LOCAL/Programs/Vellumtide"
verifier "fichier de données supprimé" test ! -e "$HARNAIS_DONNEES"
for lien in "$profil/Desktop/Vellumtide.lnk" \
  "$profil/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/Vellumtide.lnk"; do
  verifier "raccourci ${lien##*/} supprimé" test ! -e "$lien"
done
verifier "tâche de démarrage retirée du magasin" test -z "$(taches_vellumtide)"
instantane "$HARNAIS_TRAVAIL/apres"
for f in HKCU.reg HKLM_SYSTEM.reg etat.json; do
  verifier "$f comme avant l'installation" diff -u "$HARNAIS_TRAVAIL/avant/$f" "$HARNAIS_TRAVAIL/apres/$f"
done
harnais_bilan
