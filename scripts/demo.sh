#!/usr/bin/env bash
# Builds Vellumtide.exe and runs it under Wine on the demo PC, in a throwaway prefix.
# With no display it runs under Xvfb and saves a screenshot in sortie/.
set -euo pipefail
racine=$(cd "$(dirname "$0")/.." && pwd)
cd "$racine"

"$racine/scripts/installer.sh"
"$racine/scripts/construire.sh" windows

sortie="$racine/sortie"
mkdir -p "$sortie"
travail=$(mktemp -d /tmp/vellumtide-demo.XXXXXX)
export WINEPREFIX="$travail/prefixe"
xvfb_pid=""
nettoyer() {
  wineserver -k 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$travail"
}
trap nettoyer EXIT

if [ -z "${DISPLAY:-}" ]; then
  export DISPLAY=:97
  Xvfb "$DISPLAY" -screen 0 1600x1000x24 -nolisten tcp >/dev/null 2>&1 &
  xvfb_pid=$!
  sleep 1
fi

source "$racine/scripts/prefixe.sh" "$WINEPREFIX" "$racine/build/windows"

dossier_local=$(wine cmd /c 'echo %LOCALAPPDATA%' 2>/dev/null | tr -d '\r')
fichier_donnees="$(winepath -u "$dossier_local" 2>/dev/null)/Vellumtide.json"

echo "demo: lancement de Vellumtide.exe (préfixe $WINEPREFIX)"
debut=$(date +%s%N)
set +e
wine "$racine/build/windows/Vellumtide.exe" &
programme=$!
sleep 5
import -window root "$sortie/demo.png" 2>/dev/null && echo "demo: capture $sortie/demo.png"
wait "$programme"
code=$?
set -e
echo "demo: Vellumtide.exe terminé avec le code $code en $(( ($(date +%s%N) - debut) / 1000000 )) ms"

if [ -f "$fichier_donnees" ]; then
  echo "demo: fichier de données créé : $dossier_local\\Vellumtide.json"
  sed 's/^/  | /' "$fichier_donnees"; echo
  echo "demo: le démarrage est allé jusqu'au chargement des données (droits, instance unique, DPI, GDI+, données)"
else
  echo "demo: aucun fichier de données : le démarrage s'est arrêté avant le chargement des données" >&2
  exit 1
fi
