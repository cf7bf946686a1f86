#!/usr/bin/env bash
# The overclock page end to end on the demo PC's simulated card: the consent typed into the
# word field, then offsets raised with the sliders' buttons, applied and put back to stock,
# each checked in the stand-in driver's state. Screenshots of each step in $HARNAIS_CAPTURES.
set -euo pipefail
HARNAIS_NOM="e2e overclock"
# shellcheck source=tests/e2e/harnais.sh
source "$(dirname "$0")/harnais.sh"

accord_enregistre() { grep -q '"accord_oc_admin": *[1-9]' "$HARNAIS_DONNEES" 2>/dev/null; }
choix_enregistre() { python3 - "$HARNAIS_DONNEES" "$1" <<'PY'
import json, sys
choix = json.load(open(sys.argv[1])).get("oc_choisi")
attendu = None if sys.argv[2] == "aucun" else dict(zip(("Coeur", "Memoire"), map(int, sys.argv[2].split("/"))))
sys.exit(0 if choix == attendu else 1)
PY
}

# The consent screen's continue button is primary purple once the word is right; its height
# follows the warning's wrapped lines, so it is found by its colour.
y_continuer=""
trouver_continuer() {
  local y
  for y in $(seq 430 6 620); do
    if proche "$(pixel 850 "$y")" 8B5CF6 40; then
      y_continuer=$((y + 10))
      return 0
    fi
  done
  return 1
}

harnais_preparer
harnais_lancer
sleep 1
aller_page 4
sleep 1
survoler 700 200
sleep 1
capture 20-overclock-accord

# The word field sits in its box below the warning, whatever the warning's line count.
cliquer 700 420
sleep 0.3
xdotool type --delay 40 "overclock"
verifier "bouton CONTINUER activé par le mot" attendre trouver_continuer
capture 21-overclock-mot
cliquer 850 "$y_continuer"
verifier "accord enregistré dans Vellumtide.json" attendre accord_enregistre
sleep 1.5
capture 22-overclock-carte

# The slider cards start 20 below the presets: 136 + 96 + 24 + 28 + 40 + 20 = 344. Their "+"
# buttons are 44 wide, 24 in from each card's right edge, 36 down.
for _ in 1 2 3; do cliquer 646 400; sleep 0.3; done
for _ in 1 2; do cliquer 1242 400; sleep 0.3; done
sleep 0.5
capture 23-overclock-curseurs
cliquer 1168 558
verifier "cœur +15 MHz et mémoire +50 MHz dans le pilote" attendre offsets_sont 15000/50000
verifier "choix retenu 15/50" attendre choix_enregistre 15/50
sleep 1
capture 24-overclock-applique

cliquer 932 558
verifier "remis d'origine dans le pilote" attendre offsets_sont 0/0
verifier "choix oublié" attendre choix_enregistre aucun
sleep 1
capture 25-overclock-origine

harnais_fermer
harnais_bilan
