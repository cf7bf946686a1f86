#!/usr/bin/env bash
# What the program costs while nobody touches it, beside the least a window program costs:
# fenetre_minimale.exe (a window and GetMessage) runs on the same display, in the same prefix,
# over the same seconds. Both shown and still (Vellumtide on its home page), then both
# minimised, each for VELLUMTIDE_DUREE_REPOS seconds (30 by default). For each program:
# processor time as a percentage of one core, and resident memory (VmRSS) at the end of the
# interval. The prefix's wineserver serves both and is shown apart. Between the two, 10 s of
# a task with its busy spinner (a restore point whose stand-in takes 12 s): the frames it
# draws come no faster than the display's rate, which a compositor that does not wait (Wine)
# no longer undoes.
#
# Two shares of Vellumtide are shown apart and left out of the verdicts, which judge what the
# program itself costs at rest:
# - its worker threads: the game-mode watch lists the processes every 4 seconds by design,
#   and that listing is what they cost at rest; the interface thread is the one judged;
# - the NVIDIA driver's library (nvapi64.dll, here the demo PC's stand-in), which the minimal
#   window does not load and whose size is the driver's, not the program's.
# Prints figures and whether the targets hold; asserts nothing.
set -euo pipefail
# shellcheck source=tests/e2e/harnais.sh
source "$(dirname "$0")/../tests/e2e/harnais.sh"

duree=${VELLUMTIDE_DUREE_REPOS:-30}

# Nanoseconds on a processor per thread, "tid ns" lines: utime + stime count 10 ms ticks,
# too coarse for a program that idles at a few milliseconds in 30 s.
ns_fils() {
  local f
  for f in /proc/"$1"/task/*/schedstat; do
    [ -r "$f" ] && echo "$(basename "$(dirname "$f")") $(cut -d' ' -f1 "$f")"
  done 2>/dev/null || true
}
# What the threads used between two readings: a thread born meanwhile counts whole, one that
# ended meanwhile is lost (its last moments only).
ns_entre() {
  awk 'NR == FNR { avant[$1] = $2; next } { s += $2 - ($1 in avant ? avant[$1] : 0) }
       END { printf "%.0f", s }' "$1" <(ns_fils "$2")
}
# The same for the thread that runs the window: under Wine, the process's first thread.
ns_principal() {
  local avant apres
  avant=$(awk -v t="$2" '$1 == t { print $2 }' "$1")
  apres=$(ns_fils "$2" | awk -v t="$2" '$1 == t { print $2 }')
  echo $((${apres:-0} - ${avant:-0}))
}
memoire_ko() { awk '/^VmRSS:/ { print $2 }' "/proc/$1/status"; }
# Resident kB of the mappings of one file name.
memoire_fichier_ko() {
  awk -v nom="$2" '/^[0-9a-f]+-[0-9a-f]+ / { dedans = ($NF ~ ("/" nom "$")) }
                   dedans && /^Rss:/ { s += $2 } END { print s + 0 }' "/proc/$1/smaps"
}
pourcent() { awk -v n="$1" -v s="$2" 'BEGIN { printf "%.3f", 100 * n / 1e9 / s }'; }
mo() { awk -v k="$1" 'BEGIN { printf "%.1f", k / 1024 }'; }
charge() { cut -d' ' -f1-3 /proc/loadavg; }

# Minimising goes through the window manager, as a click on the taskbar would: it needs one.
# A display the harness made has none; twm, told to keep windows where they ask to be.
gestionnaire_fenetres() {
  [ -n "$HARNAIS_XVFB_PID" ] || return 0
  command -v twm >/dev/null || harnais_echec "twm manque : scripts/installer.sh l'installe" || return 1
  # The display has only its built-in "fixed" font: without it twm does not start.
  {
    printf 'UsePPosition "on"\nRandomPlacement\nNoTitle\n'
    printf '%s "fixed"\n' TitleFont ResizeFont MenuFont IconFont IconManagerFont
  } >"$HARNAIS_TRAVAIL/twmrc"
  twm -display "$DISPLAY" -f "$HARNAIS_TRAVAIL/twmrc" </dev/null >/dev/null 2>&1 &
  sleep 1
}

lancer_minimale() {
  cp "$HARNAIS_CONSTRUCTION/fenetre_minimale.exe" "$WINEPREFIX/drive_c/"
  (cd "$WINEPREFIX/drive_c" \
    && exec wine 'C:\fenetre_minimale.exe' "$HARNAIS_LARGEUR" "$HARNAIS_HAUTEUR" \
      </dev/null >/dev/null 2>&1) &
  minimale_fenetre=$(timeout 60 xdotool search --sync --onlyvisible --name '^Fenetre minimale$' \
    2>/dev/null | head -n 1)
  [ -n "$minimale_fenetre" ] || harnais_echec "la fenêtre minimale n'est pas apparue" || return 1
  minimale_pid=$(xdotool getwindowpid "$minimale_fenetre")
}

# The window manager unmaps an iconified window and marks it so.
reduite() { xprop -id "$1" WM_STATE 2>/dev/null | grep -q 'window state: Iconic'; }

reduire() {
  local fenetre
  for fenetre in "$HARNAIS_FENETRE" "$minimale_fenetre"; do
    xdotool windowminimize "$fenetre"
    attendre_pendant 5 reduite "$fenetre" || harnais_echec "fenêtre $fenetre pas réduite" || return 1
  done
}

verdict() { if awk "BEGIN { exit !($1) }"; then echo "tenue"; else echo "MANQUÉE"; fi; }

# One interval for both programs, of $2 seconds ($duree by default); sets cpu_v, cpu_i
# (Vellumtide whole, its interface thread), cpu_m (percent of a core), mem_v, mem_n
# (Vellumtide whole, its NVIDIA library), mem_m (kB).
mesurer() {
  local etat=$1 intervalle=${2:-$duree} t0 t1 secondes charge_avant
  ns_fils "$HARNAIS_PID" >"$HARNAIS_TRAVAIL/v0"
  ns_fils "$minimale_pid" >"$HARNAIS_TRAVAIL/m0"
  ns_fils "$serveur" >"$HARNAIS_TRAVAIL/s0"
  t0=$(date +%s.%N)
  charge_avant=$(charge)
  sleep "$intervalle"
  t1=$(date +%s.%N)
  secondes=$(awk -v a="$t0" -v b="$t1" 'BEGIN { print b - a }')
  cpu_v=$(pourcent "$(ns_entre "$HARNAIS_TRAVAIL/v0" "$HARNAIS_PID")" "$secondes")
  cpu_i=$(pourcent "$(ns_principal "$HARNAIS_TRAVAIL/v0" "$HARNAIS_PID")" "$secondes")
  cpu_m=$(pourcent "$(ns_entre "$HARNAIS_TRAVAIL/m0" "$minimale_pid")" "$secondes")
  mem_v=$(memoire_ko "$HARNAIS_PID")
  mem_n=$(memoire_fichier_ko "$HARNAIS_PID" nvapi64.dll)
  mem_m=$(memoire_ko "$minimale_pid")
  printf '[ chiffres ] repos, %s, %d s (charge %s → %s) : Vellumtide.exe %s %% d'"'"'un cœur (fil de la fenêtre %s %%, veilles %s %%), %s Mo (dont nvapi64.dll %s Mo) ; fenêtre minimale %s %%, %s Mo ; wineserver %s %%\n' \
    "$etat" "$intervalle" "$charge_avant" "$(charge)" "$cpu_v" "$cpu_i" \
    "$(awk -v a="$cpu_v" -v b="$cpu_i" 'BEGIN { printf "%.3f", a - b }')" "$(mo "$mem_v")" \
    "$(mo "$mem_n")" "$cpu_m" "$(mo "$mem_m")" \
    "$(pourcent "$(ns_entre "$HARNAIS_TRAVAIL/s0" "$serveur")" "$secondes")"
}

harnais_preparer
# The restore point's stand-in answers after 12 s: the task's spinner turns that long.
python3 - "$(etat_simule)" <<'PY'
import json, sys
etat = json.load(open(sys.argv[1]))
etat.setdefault("outils", {}).setdefault("powershell", {}).setdefault("suspendus", {})[
    "point-restauration-creation"] = 12000
json.dump(etat, open(sys.argv[1], "w"))
PY
gestionnaire_fenetres
harnais_lancer
lancer_minimale
# Both windows are as large: Vellumtide, the one judged, in front, so that it is what shows
# and what the clicks reach.
xdotool windowraise "$HARNAIS_FENETRE"
serveur=$(harnais_pid_wineserver)
# The pointer away from both windows, and the start-up work (loader, first readings) over.
xdotool mousemove 1599 999
sleep 10

mesurer "fenêtres affichées, immobiles"
echo "[ chiffres ] cible affichée : processeur du fil de la fenêtre ≤ 2 × la fenêtre minimale : $(verdict "$cpu_i <= 2 * $cpu_m") ; ≤ 2 % d'un cœur, jauges de l'accueil comprises : $(verdict "$cpu_i <= 2")"

# The home page's "Restauration" tile starts the task at once; the pointer then leaves.
cliquer 702 698
survoler 700 800
sleep 1
capture repos-tache
mesurer "tâche en cours, roue d'attente" 10
sleep 2

reduire
# The graphics load's worker ends 5 s after the last tick asked for a reading.
sleep 7
mesurer "fenêtres réduites"
echo "[ chiffres ] cible réduite : processeur du fil de la fenêtre ≤ la fenêtre minimale : $(verdict "$cpu_i <= $cpu_m") ; mémoire hors nvapi64.dll ≤ la sienne + 10 Mo : $(verdict "$mem_v - $mem_n <= $mem_m + 10240")"
harnais_forcer
