# shellcheck shell=bash disable=SC2034
# End-to-end harness, sourced by the scripts of tests/e2e/ and bancs/: Vellumtide.exe in a
# throwaway Wine prefix holding the demo PC, in a real window on an X display, driven with
# xdotool at logical coordinates (the 1320 x 840 space the interface draws in).
#
#   source tests/e2e/harnais.sh
#   harnais_preparer               # display and prefix; stops everything on exit
#   harnais_lancer [arguments]     # the program, until its window shows
#   cliquer 40 567; capture menu; pixel 200 600
#
# Settings: VELLUMTIDE_CONSTRUCTION, the Windows build folder (build/windows by default);
# DISPLAY, used as given, otherwise a new Xvfb on a free display, of HARNAIS_ECRAN pixels
# (1600x1000 by default);
# HARNAIS_CAPTURES, the screenshot folder (sortie/e2e by default).
# After harnais_lancer: HARNAIS_PID (the program's Linux process: the script follows its own
# copy by it, never by name, since other copies may run elsewhere on the machine),
# HARNAIS_FENETRE (its X window), HARNAIS_X, HARNAIS_Y, HARNAIS_LARGEUR, HARNAIS_HAUTEUR (device pixels),
# HARNAIS_DONNEES (the data file, a Linux path).

HARNAIS_RACINE=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
HARNAIS_CONSTRUCTION=${VELLUMTIDE_CONSTRUCTION:-$HARNAIS_RACINE/build/windows}
HARNAIS_CAPTURES=${HARNAIS_CAPTURES:-$HARNAIS_RACINE/sortie/e2e}
HARNAIS_XVFB_PID=""
HARNAIS_TRAVAIL=""
HARNAIS_PID=""
HARNAIS_FENETRE=""
HARNAIS_IMAGES_PID=""

harnais_echec() {
  echo "harnais: $*" >&2
  return 1
}

# Checks of the scripts, counted: HARNAIS_NOM names the script in what they print.
HARNAIS_NOM=${HARNAIS_NOM:-e2e}
HARNAIS_ECHECS=0
verifier() {
  local quoi=$1
  shift
  if "$@"; then
    echo "$HARNAIS_NOM: ok     $quoi"
  else
    echo "$HARNAIS_NOM: ÉCHEC  $quoi" >&2
    HARNAIS_ECHECS=$((HARNAIS_ECHECS + 1))
  fi
}

# The summary line, and the script's exit status.
harnais_bilan() {
  echo "$HARNAIS_NOM: captures dans $HARNAIS_CAPTURES"
  if [ "$HARNAIS_ECHECS" -ne 0 ]; then
    echo "$HARNAIS_NOM: $HARNAIS_ECHECS vérification(s) en échec" >&2
    return 1
  fi
  echo "$HARNAIS_NOM: tout est bon"
}

# Animations advance frame by frame, and under Wine a frame with the menu open may take
# longer than the 50 ms an animation step may cover: the picture settles in its own time.
# attendre <command...> tries for 15 s; attendre_pendant <seconds> <command...> as long as
# asked.
attendre() { attendre_pendant 15 "$@"; }
attendre_pendant() {
  local fin=$((SECONDS + $1))
  shift
  until "$@"; do
    [ "$SECONDS" -lt "$fin" ] || return 1
    sleep 0.2
  done
}

# Colour helpers on RRGGBB texts.
canal() { echo $((16#${1:$2:2})); }
proche() {  # proche RRGGBB RRGGBB tolerance
  local i d
  for i in 0 2 4; do
    d=$(($(canal "$1" $i) - $(canal "$2" $i)))
    [ "${d#-}" -le "$3" ] || return 1
  done
}

# The first display number whose lock and socket are both free; another run may take the
# same one at the same moment, so a server that does not come up moves on to the next.
harnais_xvfb() {
  local n
  for n in $(seq 90 189); do
    [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ] && continue
    Xvfb ":$n" -screen 0 "${HARNAIS_ECRAN:-1600x1000}x24" -nolisten tcp </dev/null >/dev/null 2>&1 &
    HARNAIS_XVFB_PID=$!
    for _ in $(seq 50); do
      [ -e "/tmp/.X11-unix/X$n" ] && break
      kill -0 "$HARNAIS_XVFB_PID" 2>/dev/null || break
      sleep 0.1
    done
    if kill -0 "$HARNAIS_XVFB_PID" 2>/dev/null && [ -e "/tmp/.X11-unix/X$n" ]; then
      export DISPLAY=":$n"
      return 0
    fi
    HARNAIS_XVFB_PID=""
  done
  harnais_echec "aucun affichage libre pour Xvfb"
}

# The games' covers come from a loopback stand-in of the image server (scripts/serveur-images.py,
# its requests in $HARNAIS_JOURNAL_IMAGES): nothing leaves the machine.
harnais_serveur_images() {
  HARNAIS_JOURNAL_IMAGES="$HARNAIS_TRAVAIL/images.log"
  : >"$HARNAIS_JOURNAL_IMAGES"
  python3 "$HARNAIS_RACINE/scripts/serveur-images.py" "$HARNAIS_RACINE/pc-simule/fixtures/jaquettes" \
    "$HARNAIS_JOURNAL_IMAGES" >"$HARNAIS_TRAVAIL/images.port" 2>/dev/null &
  HARNAIS_IMAGES_PID=$!
  for _ in $(seq 50); do
    [ -s "$HARNAIS_TRAVAIL/images.port" ] && break
    sleep 0.1
  done
  [ -s "$HARNAIS_TRAVAIL/images.port" ] || harnais_echec "serveur d'images muet" || return 1
  export VELLUMTIDE_IMAGES="http://127.0.0.1:$(head -n 1 "$HARNAIS_TRAVAIL/images.port")"
  # Nothing the program opens in the browser leaves the machine.
  export VELLUMTIDE_DISCORD="http://127.0.0.1:9/"
  export VELLUMTIDE_DISCORD_LOGO="http://127.0.0.1:9/logo.png?v=3"
}

# The local application-data folder of the prefix, as Windows and as Linux paths.
# A fresh prefix's first `cmd` fails now and then: asked again, up to three times.
harnais_dossier_local() (
  cd "$WINEPREFIX/drive_c"
  local dossier
  for _ in 1 2 3; do
    dossier=$(wine cmd /c 'echo %LOCALAPPDATA%' 2>/dev/null </dev/null | tr -d '\r') || dossier=""
    if [ -n "$dossier" ]; then
      echo "$dossier"
      return 0
    fi
    sleep 1
  done
  return 1
)

harnais_preparer() {
  [ -x "$HARNAIS_CONSTRUCTION/Vellumtide.exe" ] \
    || harnais_echec "pas de Vellumtide.exe dans $HARNAIS_CONSTRUCTION" || return 1
  trap harnais_arreter EXIT
  if [ -z "${DISPLAY:-}" ]; then harnais_xvfb || return 1; fi
  HARNAIS_TRAVAIL=$(mktemp -d "${TMPDIR:-/tmp}/vellumtide-e2e.XXXXXX")
  mkdir -p "$HARNAIS_CAPTURES"
  harnais_serveur_images || return 1
  # Sets HOME and XDG_DATA_HOME to a folder beside the prefix, inside the throwaway one.
  source "$HARNAIS_RACINE/scripts/prefixe.sh" "$HARNAIS_TRAVAIL/prefixe" "$HARNAIS_CONSTRUCTION" \
    || return 1
  local local_windows
  local_windows=$(harnais_dossier_local) || local_windows=""
  [ -n "$local_windows" ] || harnais_echec "dossier local du préfixe introuvable" || return 1
  HARNAIS_LOCAL=$(winepath -u "$local_windows" 2>/dev/null) \
    || harnais_echec "winepath n'a pas converti $local_windows" || return 1
  HARNAIS_DONNEES="$HARNAIS_LOCAL/Vellumtide.json"
  # Started from its install folder, the program runs as installed instead of installing
  # itself and handing over to another process.
  HARNAIS_EXE_WINDOWS="$local_windows\\Programs\\Vellumtide\\Vellumtide.exe"
  mkdir -p "$HARNAIS_LOCAL/Programs/Vellumtide"
  cp "$HARNAIS_CONSTRUCTION/Vellumtide.exe" "$HARNAIS_LOCAL/Programs/Vellumtide/"
}

# The Linux process Wine starts for the program keeps the shell's process id: its window is
# the one of that process (Wine marks its windows with it), whatever else the display shows.
# Started from anywhere but its install folder, the program installs itself, starts the
# installed copy and ends: the script then follows that copy (HARNAIS_PID_INSTALLEUR keeps
# the first one).
harnais_lancer() {
  (cd "$WINEPREFIX/drive_c" \
    && exec wine "$HARNAIS_EXE_WINDOWS" "$@" </dev/null >"$HARNAIS_TRAVAIL/vellumtide.log" 2>&1) &
  HARNAIS_PID=$!
  HARNAIS_PID_INSTALLEUR=$HARNAIS_PID
  HARNAIS_FENETRE=""
  local fin=$((SECONDS + 60)) installe
  while [ -z "$HARNAIS_FENETRE" ] && [ $SECONDS -lt $fin ]; do
    HARNAIS_FENETRE=$(xdotool search --onlyvisible --all --pid "$HARNAIS_PID" \
      --name '^Vellumtide$' 2>/dev/null | head -n 1) || HARNAIS_FENETRE=""
    if [ -z "$HARNAIS_FENETRE" ] && harnais_programme_fini; then
      installe=$(harnais_processus 'Programs.Vellumtide.Vellumtide\.exe' | head -n 1)
      [ -n "$installe" ] && HARNAIS_PID=$installe
    fi
    [ -n "$HARNAIS_FENETRE" ] || sleep 0.3
  done
  [ -n "$HARNAIS_FENETRE" ] || harnais_echec "la fenêtre n'est pas apparue en 60 s" || return 1
  harnais_geometrie
}

# The program this script started has ended (a zombie counts: it only waits to be reaped).
harnais_programme_fini() {
  [ -z "$HARNAIS_PID" ] && return 0
  kill -0 "$HARNAIS_PID" 2>/dev/null || return 0
  [ "$(cut -d' ' -f3 "/proc/$HARNAIS_PID/stat" 2>/dev/null)" = Z ]
}

# Ends the program at once, as a crash or a power cut would: nothing of its own close runs.
harnais_tuer() {
  [ -n "$HARNAIS_PID" ] || return 0
  kill -KILL "$HARNAIS_PID" 2>/dev/null || true
  attendre harnais_programme_fini
  wait "$HARNAIS_PID" 2>/dev/null || true
  HARNAIS_PID=""
}

# The Linux processes of this prefix whose command line matches the pattern (pgrep -f), one
# id a line: a process of another prefix, another run's, never matches.
harnais_processus() {
  local pid
  for pid in $(pgrep -f "$1"); do
    # A process may end between the listing and the reading.
    if { tr '\0' '\n' <"/proc/$pid/environ"; } 2>/dev/null | grep -qxF "WINEPREFIX=$WINEPREFIX"; then
      echo "$pid"
    fi
  done
}

harnais_geometrie() {
  # What the evaluated text sets, kept local.
  local X Y WIDTH HEIGHT SCREEN WINDOW
  eval "$(xdotool getwindowgeometry --shell "$HARNAIS_FENETRE")"
  HARNAIS_X=$X HARNAIS_Y=$Y HARNAIS_LARGEUR=$WIDTH HARNAIS_HAUTEUR=$HEIGHT
}

# A logical coordinate to a screen one: the scale is the window width over 1320.
harnais_ecran() {
  awk -v o="$1" -v v="$2" -v l="$HARNAIS_LARGEUR" 'BEGIN { printf "%d", o + int(v * l / 1320 + 0.5) }'
}

survoler() {
  xdotool mousemove "$(harnais_ecran "$HARNAIS_X" "$1")" "$(harnais_ecran "$HARNAIS_Y" "$2")"
}

# The pointer arrives first: the program sees the hover, then the press and the release.
cliquer() {
  survoler "$1" "$2"
  sleep 0.2
  xdotool click 1
}

# A page's entry in the menu strip, at its logical height.
y_entree() { echo $((112 + 54 * $1 + 23)); }

# To a page through the menu, as a user would: the strip opens under the pointer first.
# A primary button (purple 8B5CF6) on a column, searched downwards: sets y_bouton.
y_bouton=""
trouver_bouton() {  # trouver_bouton x y_debut y_fin
  local y
  for y in $(seq "$2" 6 "$3"); do
    if proche "$(pixel "$1" "$y")" 8B5CF6 40; then
      y_bouton=$((y + 10))
      return 0
    fi
  done
  return 1
}

aller_page() {
  survoler 40 400
  sleep 0.3
  cliquer 40 "$(y_entree "$1")"
}

# The window's picture now, as $HARNAIS_CAPTURES/<name>.png.
capture() {
  import -window root \
    -crop "${HARNAIS_LARGEUR}x${HARNAIS_HAUTEUR}+${HARNAIS_X}+${HARNAIS_Y}" +repage \
    "$HARNAIS_CAPTURES/$1.png"
}

# The colour at a logical point, as RRGGBB.
pixel() {
  import -window root \
    -crop "1x1+$(harnais_ecran "$HARNAIS_X" "$1")+$(harnais_ecran "$HARNAIS_Y" "$2")" \
    -depth 8 txt:- | grep -o '#[0-9A-F]\{6\}' | head -n 1 | tr -d '#'
}

# A grab of the screen costs a quarter of a second: a check reads all it needs from one
# picture of the window, taken by `photographier` into $HARNAIS_PHOTO (a file the script
# names in its work folder).
HARNAIS_PHOTO=""
photographier() {
  import -window root -crop "${HARNAIS_LARGEUR}x${HARNAIS_HAUTEUR}+${HARNAIS_X}+${HARNAIS_Y}" \
    +repage "$HARNAIS_PHOTO"
}

# A logical coordinate to a pixel of the picture.
dans_photo() { awk -v v="$1" -v l="$HARNAIS_LARGEUR" 'BEGIN { printf "%d", v * l / 1320 + 0.5 }'; }

# The colours of logical points of the last picture, one RRGGBB a line.
couleurs() {  # couleurs X Y [X Y ...]
  local format=""
  while [ $# -ge 2 ]; do
    format+="%[hex:p{$(dans_photo "$1"),$(dans_photo "$2")}]\n"
    shift 2
  done
  convert "$HARNAIS_PHOTO" -depth 8 -format "$format" info:
}

# The wineserver of this prefix: its working folder is named after the prefix's device
# and inode.
harnais_pid_wineserver() {
  local nom pid
  nom=$(printf 'server-%x-%x' "$(stat -c %d "$WINEPREFIX")" "$(stat -c %i "$WINEPREFIX")")
  for pid in $(pgrep -x wineserver64) $(pgrep -x wineserver); do
    case "$(readlink "/proc/$pid/cwd")" in */"$nom") echo "$pid"; return 0 ;; esac
  done
  return 1
}

# Through the close button, as a user would; by force when it does not end in 10 s.
harnais_fermer() {
  harnais_programme_fini && return 0
  cliquer 1297 19 2>/dev/null
  for _ in $(seq 100); do
    harnais_programme_fini && return 0
    sleep 0.1
  done
  echo "harnais: le programme ne s'est pas fermé, arrêt forcé" >&2
  kill "$HARNAIS_PID" 2>/dev/null
  return 1
}

# Ends the program without asking it: without a window manager, a minimised window no
# longer receives the clicks that would close it.
harnais_forcer() {
  wineserver -k 2>/dev/null || true
  HARNAIS_PID=""
}

harnais_arreter() {
  local code=$?
  # On the way out every step runs, whatever failed before it.
  local -
  set +e
  harnais_fermer
  if [ -n "${WINEPREFIX:-}" ] && [ -d "$WINEPREFIX" ]; then
    wineserver -k 2>/dev/null
    wineserver -w 2>/dev/null
  fi
  if [ -n "$HARNAIS_IMAGES_PID" ]; then
    kill "$HARNAIS_IMAGES_PID" 2>/dev/null
    wait "$HARNAIS_IMAGES_PID" 2>/dev/null
  fi
  if [ -n "$HARNAIS_XVFB_PID" ]; then
    kill "$HARNAIS_XVFB_PID" 2>/dev/null
    wait "$HARNAIS_XVFB_PID" 2>/dev/null
  fi
  if [ -n "$HARNAIS_TRAVAIL" ]; then rm -rf "$HARNAIS_TRAVAIL"; fi
  HARNAIS_PID="" HARNAIS_XVFB_PID="" HARNAIS_TRAVAIL="" HARNAIS_IMAGES_PID=""
  return "$code"
}

# The stand-ins' state (the simulated card's among them), a Linux path.
etat_simule() { echo "$WINEPREFIX/drive_c/vellumtide-simu/etat.json"; }

# P0's core and memory offsets in the stand-in driver, kHz, as "core/memory".
offsets_p0() {
  python3 - "$(etat_simule)" <<'PY'
import json, sys
horloges = json.load(open(sys.argv[1]))["nvidia"]["pstates"]["etats"][0]["horloges"]
offsets = {h["domaine"]: h["offset"] for h in horloges}
print(f"{offsets.get(0, 0)}/{offsets.get(4, 0)}")
PY
}
offsets_sont() { [ "$(offsets_p0)" = "$1" ]; }
