#!/usr/bin/env bash
# Processor time the program costs while nobody touches it: shown on its home page, then
# minimised, each for VELLUMTIDE_DUREE_REPOS seconds (60 by default). Counts user + system
# time of the Vellumtide.exe process and, apart, of the prefix's wineserver, which serves
# every system call Wine forwards. Prints figures; asserts nothing.
set -euo pipefail
# shellcheck source=tests/e2e/harnais.sh
source "$(dirname "$0")/../tests/e2e/harnais.sh"

duree=${VELLUMTIDE_DUREE_REPOS:-60}
tics=$(getconf CLK_TCK)

# utime + stime, in clock ticks (fields 14 and 15; the name has no spaces here).
tics_processeur() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }

secondes() { awk -v t="$1" -v f="$tics" 'BEGIN { printf "%.2f", t / f }'; }

mesurer() {
  local etat=$1 programme0 serveur0
  programme0=$(tics_processeur "$HARNAIS_PID")
  serveur0=$(tics_processeur "$serveur")
  sleep "$duree"
  printf '[ chiffres ] repos, %s, %d s : Vellumtide.exe %s s de processeur, wineserver %s s\n' \
    "$etat" "$duree" \
    "$(secondes $(($(tics_processeur "$HARNAIS_PID") - programme0)))" \
    "$(secondes $(($(tics_processeur "$serveur") - serveur0)))"
}

# Without a window manager an iconify request is not acted on: the window then minimises
# through its own title-bar button, as the user would do it. The X window keeps showing its
# last picture, but the program holds it minimised and paints nothing.
minimiser() {
  xdotool windowminimize "$HARNAIS_FENETRE" 2>/dev/null || true
  sleep 1
  if xwininfo -id "$HARNAIS_FENETRE" | grep -q 'IsViewable'; then
    cliquer 1251 19
    sleep 1
  fi
}

harnais_preparer
harnais_lancer
serveur=$(harnais_pid_wineserver)
# The pointer away from the window, and the start-up work (loader, first readings) over.
xdotool mousemove 0 0
sleep 5
mesurer "fenêtre affichée sur l'accueil"
minimiser
mesurer "fenêtre réduite"
harnais_forcer
