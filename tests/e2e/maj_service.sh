# shellcheck shell=bash
# What the update's end-to-end test and benchmark share, sourced after harnais.sh: build N + 1
# published on the loopback update service (scripts/serveur-maj.py), and the update screen's
# checks.

MAJ_DOSSIER="" MAJ_JOURNAL="" MAJ_SERVICE_PID="" MAJ_SESSION_PID="" MAJ_JOURNAL_SESSION=""
# The interpreter itself, not a launcher script in front of it: a signal sent to a launcher
# waiting for its child would wait with it.
MAJ_PYTHON=$(python3 -c 'import sys; print(sys.executable)')

# This build with its marker bumped to 0061, padded with <bytes> after its image (the loader
# ignores them), signed with the test key.
maj_publier_suivant() {
  MAJ_DOSSIER="$HARNAIS_TRAVAIL/maj"
  mkdir -p "$MAJ_DOSSIER"
  sed 's/VELLUMTIDE-BUILD=0060;/VELLUMTIDE-BUILD=0061;/' "$HARNAIS_CONSTRUCTION/Vellumtide.exe" \
    >"$MAJ_DOSSIER/Vellumtide.exe"
  [ "$1" -gt 0 ] && head -c "$1" /dev/zero >>"$MAJ_DOSSIER/Vellumtide.exe"
  "$HARNAIS_RACINE/scripts/publier.sh" "$MAJ_DOSSIER/Vellumtide.exe" \
    "$HARNAIS_RACINE/tests/cles/cle-essai-maj.pem" "$MAJ_DOSSIER" >/dev/null
}

# The service on a port the system picks, VELLUMTIDE_MAJ pointed at it; and a watch of the data
# file and of the stand-in card that notes when a run's session is seen closed and its fans
# handed back.
maj_service_demarrer() {
  MAJ_JOURNAL="$HARNAIS_TRAVAIL/maj.log"
  : >"$MAJ_JOURNAL"
  "$MAJ_PYTHON" "$HARNAIS_RACINE/scripts/serveur-maj.py" "$MAJ_DOSSIER" "$MAJ_JOURNAL" \
    >"$HARNAIS_TRAVAIL/maj.port" 2>/dev/null &
  MAJ_SERVICE_PID=$!
  for _ in $(seq 50); do
    [ -s "$HARNAIS_TRAVAIL/maj.port" ] && break
    sleep 0.1
  done
  [ -s "$HARNAIS_TRAVAIL/maj.port" ] || harnais_echec "service de mise à jour muet" || return 1
  export VELLUMTIDE_MAJ="http://127.0.0.1:$(head -n 1 "$HARNAIS_TRAVAIL/maj.port")"
  MAJ_JOURNAL_SESSION="$HARNAIS_TRAVAIL/session.log"
  : >"$MAJ_JOURNAL_SESSION"
  "$MAJ_PYTHON" - "$HARNAIS_DONNEES" "$(etat_simule)" "$MAJ_JOURNAL_SESSION" <<'PY' &
import json, sys, time
def lire(chemin):
    try:
        return json.load(open(chemin))
    except (OSError, ValueError):
        return None
# What was seen set, then seen cleared: the run's session, the stand-in card's manual fans.
vus = {"session fermée": False, "ventilateurs rendus": False}
while True:
    donnees, etat = lire(sys.argv[1]), lire(sys.argv[2])
    valeurs = {
        "session fermée": None if donnees is None else donnees.get("session_ouverte", False),
        "ventilateurs rendus": None if etat is None else any(
            v.get("manuel", False) for v in etat["nvidia"]["ventilateurs"]),
    }
    for nom, valeur in valeurs.items():
        if valeur:
            vus[nom] = True
        elif vus[nom] and valeur is False:
            open(sys.argv[3], "a").write(nom + "\n")
            vus[nom] = False
    time.sleep(0.02)
PY
  MAJ_SESSION_PID=$!
  trap 'maj_service_arreter; harnais_arreter' EXIT
}

maj_service_arreter() {
  local pid
  for pid in "$MAJ_SERVICE_PID" "$MAJ_SESSION_PID"; do
    [ -n "$pid" ] || continue
    # Run from the exit trap under errexit: a status here must not cut the clean-up short.
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
  MAJ_SERVICE_PID="" MAJ_SESSION_PID=""
}

# The install button (purple, 740 x 58 at (290, 500)) and nothing of the pages' menu.
maj_ecran_visible() {
  harnais_geometrie
  proche "$(pixel 310 515)" 8B5CF6 60
}

# The error line under the button, in red FF5B73 somewhere along it.
maj_erreur_visible() {
  HARNAIS_PHOTO="$HARNAIS_TRAVAIL/photo-maj.png"
  photographier
  local c
  for c in $(couleurs 560 570 600 570 640 570 680 570 720 570 760 570 500 570 540 570); do
    proche "$c" FF5B73 50 && return 0
  done
  return 1
}

# A visible window of this prefix's program other than the first one's: sets HARNAIS_PID to
# its process and HARNAIS_FENETRE to it.
maj_nouvelle_fenetre() {
  local fenetre pid
  for fenetre in $(xdotool search --onlyvisible --name '^Vellumtide$' 2>/dev/null); do
    pid=$(xdotool getwindowpid "$fenetre" 2>/dev/null) || continue
    [ "$pid" != "$1" ] || continue
    HARNAIS_FENETRE=$fenetre
    HARNAIS_NOUVEAU_PID=$pid
    harnais_geometrie
    return 0
  done
  return 1
}

maj_une_seule_copie() { [ "$(harnais_processus 'Vellumtide\.exe' | wc -l)" -eq 1 ]; }

# The new build is the latest: its window shows the pages, not the update screen.
maj_pas_d_ecran() {
  sleep 2
  ! proche "$(pixel 310 515)" 8B5CF6 60
}
