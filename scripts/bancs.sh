#!/usr/bin/env bash
# The benchmarks: figures to track, never pass or fail. Builds them (target `bancs` of both
# presets, warnings as errors), then runs each on the simulated demo PC on the host and in a
# throwaway prefix holding the demo PC under Wine, and ends with the program's idle cost in
# its window (bancs/cpu-repos.sh, VELLUMTIDE_DUREE_REPOS seconds per state, 60 by default)
# and the frame rate of a wheel scroll there (bancs/images-defilement.sh).
set -euo pipefail
racine=$(cd "$(dirname "$0")/.." && pwd)
cd "$racine"

"$racine/scripts/installer.sh"
"$racine/scripts/construire.sh" tout bancs

"$racine/build/hote/banc_lire_infos"
"$racine/build/hote/banc_bascule"
"$racine/build/hote/banc_detection"
"$racine/build/hote/banc_optimiser_tous"
"$racine/build/hote/banc_partie"
"$racine/build/hote/banc_ventilo"
"$racine/build/hote/banc_tic"
"$racine/build/hote/banc_bench"
"$racine/build/hote/banc_analyses"
"$racine/build/hote/banc_discord"
"$racine/build/hote/banc_maj"

travail=$(mktemp -d /tmp/vellumtide-bancs.XXXXXX)
# The disk search's tree, a few hundred thousand entries; `find` on it is the yardstick.
"$racine/scripts/arbre-recherche.sh" "$travail/lecteur-d" 300000
debut=$(date +%s.%N)
entrees=$(find "$travail/lecteur-d" | wc -l)
fin=$(date +%s.%N)
echo "[ chiffres ] find sur l'arbre de recherche : $entrees entrées en $(awk "BEGIN { print $fin - $debut }") s"
VELLUMTIDE_LECTEUR_D="$travail/lecteur-d" "$racine/build/hote/banc_recherche"
# The cleanup's walk on 200,000 small files, against `find -printf %s` on the same tree.
find_nettoyage() {
  "$racine/scripts/arbre-nettoyage.sh" "$1" 200000
  debut=$(date +%s.%N)
  fichiers=$(find "$1" -type f -printf '%s\n' | wc -l)
  fin=$(date +%s.%N)
  echo "[ chiffres ] find -printf %s sur l'arbre du nettoyage : $fichiers fichiers en" \
    "$(awk "BEGIN { print $fin - $debut }") s, $(awk "BEGIN { printf \"%.0f\", $fichiers / ($fin - $debut) }") fichiers/s"
}
find_nettoyage "$travail/nettoyage"
VELLUMTIDE_ARBRE_NETTOYAGE="$travail/nettoyage" "$racine/build/hote/banc_nettoyage"
(
  export WINEPREFIX="$travail/prefixe"
  trap 'wineserver -k 2>/dev/null || true; rm -rf "$travail"' EXIT
  source "$racine/scripts/prefixe.sh" "$WINEPREFIX" "$racine/build/windows" "$travail/lecteur-d"
  for banc in banc_lire_infos banc_peinture banc_accueil banc_bascule banc_detection banc_recherche \
      banc_optimiser_tous banc_page_jeux banc_page_applications banc_partie banc_ventilo \
      banc_bench banc_analyses banc_defilement; do
    "$racine/scripts/wine-executer.sh" "$racine/build/windows/$banc.exe" 2>&1 | grep chiffres
  done
  find_nettoyage "$WINEPREFIX/drive_c/arbre-nettoyage"
  VELLUMTIDE_ARBRE_NETTOYAGE='C:\arbre-nettoyage' \
    "$racine/scripts/wine-executer.sh" "$racine/build/windows/banc_nettoyage.exe" 2>&1 | grep chiffres
  "$racine/bancs/pire-cas-detection.py" "$WINEPREFIX/drive_c/Program Files (x86)/Steam/steamapps"
  "$racine/scripts/wine-executer.sh" "$racine/build/windows/banc_detection.exe" "(pire cas)" 2>&1 \
    | grep chiffres
)

"$racine/bancs/cpu-repos.sh" 2>&1 | grep chiffres
"$racine/bancs/images-defilement.sh" 2>&1 | grep chiffres
"$racine/bancs/maj-installation.sh" 2>&1 | grep chiffres
