#!/usr/bin/env bash
# The overclock's and the fans' life end to end on the demo PC's simulated card: the closing
# reminder at the second launch, the consent, a fan curve chosen on the VENTILATEUR tab (the
# stand-in card's fans go manual), a preset applied, then the close button. After the close
# the stand-in driver's fans are automatic and its offsets zero, the backup is gone, and the
# data file keeps what the next start needs. Then a fault inside the driver library: the fans
# still go back. Screenshots in $HARNAIS_CAPTURES.
set -euo pipefail
HARNAIS_NOM="e2e ventilateurs"
# shellcheck source=tests/e2e/harnais.sh
source "$(dirname "$0")/harnais.sh"

# The stand-in card's coolers, as "manuel" or "auto" for all of them ("mixte" otherwise).
ventilateurs() {
  python3 - "$(etat_simule)" <<'PY'
import json, sys
modes = {v.get("manuel", False) for v in json.load(open(sys.argv[1]))["nvidia"]["ventilateurs"]}
print("manuel" if modes == {True} else "auto" if modes == {False} else "mixte")
PY
}
ventilateurs_sont() { [ "$(ventilateurs)" = "$1" ]; }
# donnee <python expression over the data file's record d> <expected text>
donnee() {
  python3 - "$HARNAIS_DONNEES" "$1" "$2" <<'PY'
import json, sys
d = json.load(open(sys.argv[1]))
sys.exit(0 if str(eval(sys.argv[2])) == sys.argv[3] else 1)
PY
}
accord_enregistre() { grep -q '"accord_oc_admin": *[1-9]' "$HARNAIS_DONNEES" 2>/dev/null; }

harnais_preparer
# One launch already counted: this one is the second, which shows the reminder.
mkdir -p "$(dirname "$HARNAIS_DONNEES")"
echo '{"sauvegardes": {}, "lancements": 1}' >"$HARNAIS_DONNEES"
harnais_lancer
verifier "rappel de fermeture au 2e lancement" attendre trouver_bouton 660 400 640
sleep 0.5
capture 60-rappel
cliquer 660 "$y_bouton"
verifier "lancement compté" attendre donnee 'd.get("lancements")' 2
sleep 0.5

aller_page 4
sleep 1
survoler 700 200
sleep 1
# The word field sits in its box below the warning.
cliquer 700 420
sleep 0.3
xdotool type --delay 40 "overclock"
verifier "bouton CONTINUER activé par le mot" attendre trouver_bouton 850 430 620
cliquer 850 "$y_bouton"
verifier "accord enregistré" attendre accord_enregistre

# The VENTILATEUR tab, third in the strip; the mode cards start 28 below the 130-high header.
cliquer 470 77
sleep 1
capture 61-ventilateur-automatique
cliquer 702 378
verifier "mode équilibré dans Vellumtide.json" attendre donnee 'd.get("ventilo")' equilibre
verifier "ventilateurs en manuel par la veille" attendre ventilateurs_sont manuel
sleep 0.5
capture 62-ventilateur-equilibre

# The settings tab: the second preset chip ("Léger"), then APPLIQUER.
cliquer 170 77
sleep 1
cliquer 265 304
sleep 0.3
cliquer 1168 558
verifier "préréglage Léger dans le pilote" attendre offsets_sont 60000/250000
verifier "choix retenu" attendre donnee 'd.get("oc_choisi")' "{'Coeur': 60, 'Memoire': 250}"
verifier "session marquée ouverte" donnee 'd.get("session_ouverte")' True
sleep 0.5
capture 63-overclock-leger

harnais_fermer
verifier "programme fermé par son bouton" harnais_programme_fini
verifier "ventilateurs rendus au pilote" ventilateurs_sont auto
verifier "offsets d'origine dans le pilote" offsets_sont 0/0
verifier "sauvegarde gpu-oc supprimée" donnee '"gpu-oc" in d["sauvegardes"]' False
verifier "mode des ventilateurs gardé" donnee 'd.get("ventilo")' equilibre
verifier "choix d'overclock gardé pour le prochain lancement" \
  donnee 'd.get("oc_choisi")' "{'Coeur': 60, 'Memoire': 250}"
verifier "session marquée fermée" donnee 'd.get("session_ouverte")' None

# A fault inside the driver library while the watch holds the fans manual (the stand-in
# faults once when its marker file is there): the process ends at once, the fans back with
# the driver, and nothing else is written (the run stays marked open for the next start).
harnais_lancer
verifier "veille reprise au lancement : ventilateurs en manuel" attendre ventilateurs_sont manuel
touch "$(dirname "$(etat_simule)")/faute-pilote"
verifier "faute dans le pilote : le programme s'arrête" attendre harnais_programme_fini
verifier "faute dans le pilote : ventilateurs rendus au pilote" ventilateurs_sont auto
verifier "faute dans le pilote : rien d'autre écrit" donnee 'd.get("session_ouverte")' True
harnais_bilan
