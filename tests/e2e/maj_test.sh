#!/usr/bin/env bash
# The update end to end: build N + 1 is this executable with its marker bumped, signed with the
# test key and published on the loopback update service. The update screen takes the window; a
# download one byte short is refused (the running file untouched, nothing left beside it);
# then "INSTALLER LA MISE À JOUR" swaps the files, the new build's window opens, exactly one
# copy runs, the previous executable is gone within 20 s, and the old copy closed its run and
# handed the fans back before the new one started. Then a build that cannot start: the copy
# that swapped it in says so in a message box and ends.
# Screenshots in $HARNAIS_CAPTURES.
set -euo pipefail
HARNAIS_NOM="e2e mise à jour"
# shellcheck source=tests/e2e/harnais.sh
source "$(dirname "$0")/harnais.sh"
# shellcheck source=tests/e2e/maj_service.sh
source "$(dirname "$0")/maj_service.sh"

harnais_preparer
# A fan curve is stored: the watch drives the stand-in card's fans from the start.
mkdir -p "$(dirname "$HARNAIS_DONNEES")"
echo '{"sauvegardes": {}, "ventilo": "performance"}' >"$HARNAIS_DONNEES"
maj_publier_suivant 0
maj_service_demarrer
exe="$HARNAIS_LOCAL/Programs/Vellumtide/Vellumtide.exe"

harnais_lancer
verifier "écran de mise à jour" attendre maj_ecran_visible
verifier "ventilateurs pilotés" attendre grep -q '"manuel": *true' "$(etat_simule)"
capture 90-mise-a-jour

echo moins-un >"$MAJ_DOSSIER/panne"
cliquer 660 529
verifier "téléchargement abîmé refusé" attendre maj_erreur_visible
capture 91-mise-a-jour-refusee
verifier "l'exécutable en cours intact" cmp -s "$exe" "$HARNAIS_CONSTRUCTION/Vellumtide.exe"
verifier "ni .new ni .old" test ! -e "$exe.new" -a ! -e "$exe.old"

: >"$MAJ_DOSSIER/panne"
ancien=$HARNAIS_PID
cliquer 660 529
verifier "fenêtre du nouveau build" attendre_pendant 30 maj_nouvelle_fenetre "$ancien"
verifier "l'ancienne copie s'est terminée" attendre harnais_programme_fini
verifier "une seule copie" attendre maj_une_seule_copie
verifier "le nouveau build en place" cmp -s "$exe" "$MAJ_DOSSIER/Vellumtide.exe"
verifier ".old retiré en 20 s" attendre_pendant 20 test ! -e "$exe.old"
verifier "aucun .new" test ! -e "$exe.new"
verifier "la nouvelle copie n'offre plus de mise à jour" maj_pas_d_ecran
capture 92-nouveau-build
verifier "la relève avait fermé la session" grep -q "session fermée" "$MAJ_JOURNAL_SESSION"
verifier "la relève avait rendu les ventilateurs" grep -q "ventilateurs rendus" "$MAJ_JOURNAL_SESSION"

# Build 62, signed, is no program at all: swapped in, it cannot start. The copy that installed
# it says so over its installing screen, then ends; build 62 stays in place.
kill -KILL "$HARNAIS_NOUVEAU_PID" 2>/dev/null || true
attendre_pendant 10 test -z "$(harnais_processus 'Vellumtide\.exe')"
printf 'VELLUMTIDE-BUILD=0062; pas un programme\n' >"$HARNAIS_TRAVAIL/build62.exe"
"$HARNAIS_RACINE/scripts/publier.sh" "$HARNAIS_TRAVAIL/build62.exe" \
  "$HARNAIS_RACINE/tests/cles/cle-essai-maj.pem" "$MAJ_DOSSIER" >/dev/null
boite_de_message() {  # a second window of the program's, titled as its main one
  boite=$(xdotool search --onlyvisible --all --pid "$HARNAIS_PID" --name '^Vellumtide$' \
    2>/dev/null | grep -vx "$HARNAIS_FENETRE" | head -n 1)
  [ -n "$boite" ]
}
verifier "build 62 offert" harnais_lancer
verifier "écran de mise à jour du build 62" attendre maj_ecran_visible
cliquer 660 529
verifier "nouvelle version sans démarrage : un message" attendre_pendant 30 boite_de_message
sleep 0.5
capture 93-nouvelle-version-sans-demarrage
# Its one button, centred near its foot.
eval "$(xdotool getwindowgeometry --shell "$boite")"
xdotool mousemove --window "$boite" $((WIDTH / 2)) $((HEIGHT - 20)) click 1
verifier "après le message, la copie se termine" attendre_pendant 15 harnais_programme_fini
verifier "le build 62 en place" cmp -s "$exe" "$HARNAIS_TRAVAIL/build62.exe"
verifier "aucun .new" test ! -e "$exe.new"
harnais_bilan
