#!/usr/bin/env bash
# The overclock after a crash, end to end on the demo PC's simulated card: a preset applied,
# then the process killed. The next start puts the card's own offsets back and asks; closed
# without an answer, the start after it still leaves the card alone and asks again; only
# "Remettre l'overclock" brings the offsets back. Screenshots in $HARNAIS_CAPTURES.
set -euo pipefail
HARNAIS_NOM="e2e reprise overclock"
# shellcheck source=tests/e2e/harnais.sh
source "$(dirname "$0")/harnais.sh"

# donnee <python expression over the data file's record d> <expected text>
donnee() {
  python3 - "$HARNAIS_DONNEES" "$1" "$2" <<'PY'
import json, sys
d = json.load(open(sys.argv[1]))
sys.exit(0 if str(eval(sys.argv[2])) == sys.argv[3] else 1)
PY
}

# The dialog's primary button (purple 8B5CF6), searched along a row band: sets x_bouton and
# y_bouton. Its secondary neighbour is grey.
x_bouton="" y_bouton=""
trouver_primaire() {
  local x y
  for y in $(seq 420 8 640); do
    for x in $(seq 560 20 900); do
      if proche "$(pixel "$x" "$y")" 8B5CF6 40; then
        x_bouton=$((x + 20)) y_bouton=$((y + 10))
        return 0
      fi
    done
  done
  return 1
}

# Alt+F4: the dialog on screen takes the clicks, the title bar's button among them.
fermer_au_clavier() {
  xdotool windowfocus --sync "$HARNAIS_FENETRE" 2>/dev/null || true
  xdotool key alt+F4
  attendre harnais_programme_fini
}

harnais_preparer
# Consent given and a launch count that brings no reminder: the dialog on screen is the one
# this script is about.
mkdir -p "$(dirname "$HARNAIS_DONNEES")"
echo '{"sauvegardes": {}, "lancements": 2, "accord_oc_admin": 1700000000}' >"$HARNAIS_DONNEES"
harnais_lancer
sleep 1
aller_page 4
sleep 1.5
# The second preset chip ("Léger"), then APPLIQUER.
cliquer 265 304
sleep 0.3
cliquer 1168 558
verifier "préréglage Léger dans le pilote" attendre offsets_sont 60000/250000
verifier "choix retenu" attendre donnee 'd.get("oc_choisi")' "{'Coeur': 60, 'Memoire': 250}"
capture 70-reprise-applique

# A crash: nothing of the close runs, the offsets stay on the card.
harnais_tuer
verifier "offsets restés sur la carte après l'arrêt brutal" offsets_sont 60000/250000

harnais_lancer
verifier "fin inattendue : offsets d'origine remis" attendre offsets_sont 0/0
verifier "fin inattendue : la question est posée" attendre trouver_primaire
verifier "question notée en attente" donnee 'd.get("reprise_oc_en_attente")' True
sleep 0.5
capture 71-reprise-question
# Closed without an answer: a full close.
verifier "fermé sans réponse par Alt+F4" fermer_au_clavier
verifier "fermeture complète notée" donnee 'd.get("session_ouverte")' None
verifier "question toujours en attente" donnee 'd.get("reprise_oc_en_attente")' True

harnais_lancer
verifier "sans réponse : la question est reposée" attendre trouver_primaire
verifier "sans réponse : offsets non appliqués" offsets_sont 0/0
sleep 0.5
capture 72-reprise-question-reposee
cliquer "$x_bouton" "$y_bouton"
verifier "« Remettre l'overclock » : offsets appliqués" attendre offsets_sont 60000/250000
verifier "question close" attendre donnee 'd.get("reprise_oc_en_attente")' None
sleep 1
capture 73-reprise-remis

harnais_fermer
verifier "fermé par son bouton" harnais_programme_fini
verifier "offsets d'origine à la fermeture" offsets_sont 0/0
harnais_bilan
