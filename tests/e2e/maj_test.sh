#!/usr/bin/env bash
# The update end to end: build N + 1 is this executable with its marker bumped, signed with the
# test key and published on the loopback update service. The update screen takes the window; a
# download one byte short is refused (the running file untouched, nothing left beside it);
# then "INSTALLER LA MISE À JOUR" swaps the files, the new build's window opens, exactly one
# copy runs, the previous executable is gone within 20 s, and the old copy closed its run and
# handed the fans back before the new one started.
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
harnais_bilan
