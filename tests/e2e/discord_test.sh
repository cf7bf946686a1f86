#!/usr/bin/env bash
# The chat presence end to end against a stand-in peer (pieges/pair_discord.exe) serving
# pipe 3 only, started after the program: the handshake bytes, the activity's JSON, a
# language switch sent at once, a 1 MiB reply that ends the session and a retry, a peer that
# stalls and times out, then a session again. The pause between sessions is shortened to 2 s.
set -euo pipefail
HARNAIS_NOM="e2e discord"
# shellcheck source=tests/e2e/harnais.sh
source "$(dirname "$0")/harnais.sh"

export VELLUMTIDE_DISCORD_REPRISE_S=2
harnais_preparer
printf '{\n  "langue": "fr",\n  "sauvegardes": {}\n}\n' >"$HARNAIS_DONNEES"
cp "$HARNAIS_CONSTRUCTION/pieges/pair_discord.exe" "$WINEPREFIX/drive_c/"
journal="$WINEPREFIX/drive_c/discord.log"
: >"$journal"
identifiant=$(sed -n 's/^VELLUMTIDE_DISCORD_APPLICATION:STRING=//p' "$HARNAIS_CONSTRUCTION/CMakeCache.txt")

harnais_lancer
sleep 3
# Connection 1 answers the handshake and the French activity, then the English one with
# 1 MiB; connection 2 stalls on the handshake; connection 3 is answered.
(cd "$WINEPREFIX/drive_c" && exec wine 'C:\pair_discord.exe' 3 'C:\discord.log' nng m n \
  </dev/null >/dev/null 2>&1) &
pair=$!
trap 'kill "$pair" 2>/dev/null || true; harnais_arreter' EXIT

trames() { grep -c " trame $1 " "$journal" || true; }
au_moins() { [ "$(trames "$1")" -ge "$2" ]; }
# The n-th frame of an opcode's payload.
charge() { grep " trame $1 " "$journal" | sed -n "${2}p" | cut -d' ' -f4-; }

verifier "la présence arrive après le démarrage du pair" attendre_pendant 20 au_moins 1 1
verifier "poignée de main : {\"client_id\":\"$identifiant\",\"v\":1}" \
  test "$(charge 0 1)" = "{\"client_id\":\"$identifiant\",\"v\":1}"
verifier "identifiant de 19 chiffres" grep -Eqx '[0-9]{19}' <<<"$identifiant"

activite_juste() {  # activite_juste <n> <details> <button>
  charge 1 "$1" | python3 -c '
import json, sys, time
texte = sys.stdin.read()
paires = json.loads(texte, object_pairs_hook=lambda p: p)
def croissantes(v):
    if isinstance(v, list) and all(isinstance(x, tuple) for x in v):
        cles = [k for k, _ in v]
        return cles == sorted(cles) and all(croissantes(x) for _, x in v)
    if isinstance(v, list): return all(croissantes(x) for x in v)
    return True
a = json.loads(texte)
act = a["args"]["activity"]
maintenant = time.time()
assert croissantes(paires), "keys not ascending"
assert a["cmd"] == "SET_ACTIVITY"
assert a["args"]["pid"] == int(sys.argv[3]), a["args"]["pid"]
assert maintenant - 120 < act["timestamps"]["start"] <= maintenant
assert act["details"] == sys.argv[1], act["details"]
assert act["buttons"] == [{"label": sys.argv[2], "url": "http://127.0.0.1:9/"}]
assert act["assets"] == {"large_image": "http://127.0.0.1:9/logo.png?v=3", "large_text": "Vellumtide"}
assert abs(int(a["nonce"]) / 1e9 - maintenant) < 60
' "$2" "$3" "$(grep -m1 ' connexion 1 ' "$journal" | awk '{ print $5 }')"
}
verifier "activité sur le tube 3 : clés croissantes, pid, début, textes, nonce" \
  attendre au_moins 1 1
verifier "activité en français" activite_juste 1 "Optimisation en cours…" "Nous rejoindre"

aller_page 8
sleep 1
selecteur_x=$((116 + 1172 - 282))
cliquer $((selecteur_x + 4 + 126 + 63)) $((136 + 21 + 4 + 17))
verifier "changer de langue envoie l'activité aussitôt" attendre_pendant 5 au_moins 1 2
verifier "activité en anglais" activite_juste 2 "Optimizing…" "Join us"
verifier "la réponse de 1 Mio clôt la session" attendre grep -q ' fin 1$' "$journal"
verifier "puis une nouvelle session" attendre grep -q ' connexion 2 ' "$journal"
verifier "le pair muet est quitté à la limite" attendre grep -q ' fin 2$' "$journal"
verifier "puis la présence revient" attendre_pendant 20 au_moins 1 3
verifier "activité en anglais à la reprise" activite_juste 3 "Optimizing…" "Join us"
capture discord-anglais

ms() { grep -m1 " $1" "$journal" | cut -d' ' -f1; }
echo "[ chiffres ] discord sous Wine : démarrage du pair → première activité $(($(ms 'trame 1') - $(ms pret))) ms (reprise de 2 s)," \
  "muet quitté en $(($(ms 'fin 2') - $(ms 'connexion 2'))) ms"
niveau=$(grep -m1 ' connexion 1 ' "$journal" | awk '{ print $7 }')
if [ "$niveau" = 1 ] || [ "$niveau" = 2 ]; then
  # Wine hands the peer its own level whatever the client asks (tests/windows: skipped there).
  echo "$HARNAIS_NOM: niveau d'emprunt vu par le pair : $niveau (1 = identification)"
fi
cat "$journal" | cut -c1-160 >"$HARNAIS_CAPTURES/discord.log"

harnais_fermer
kill "$pair" 2>/dev/null || true
harnais_bilan
