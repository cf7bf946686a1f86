#!/usr/bin/env bash
# Everything a fresh Debian machine needs to pass all tests: packages, format, both builds,
# host unit tests, the Windows tests under Wine, then end to end. Tests only: the benchmarks
# are scripts/bancs.sh. Each phase's time is printed at the end, also after a failure.
set -euo pipefail
racine=$(cd "$(dirname "$0")/.." && pwd)
cd "$racine"

# phase <name> <command...>: one step of the run, timed.
phases=()
phase_nom=""
phase_debut=0
phase() {
  phase_nom=$1 phase_debut=$SECONDS
  shift
  "$@"
  phases+=("$phase_nom|$((SECONDS - phase_debut)) s")
  phase_nom=""
}

bilan() {
  local ligne
  if [ -n "$phase_nom" ]; then phases+=("$phase_nom|$((SECONDS - phase_debut)) s, échec"); fi
  echo "tester: durée des phases"
  for ligne in "${phases[@]}" "total|$SECONDS s"; do
    printf '  %-20s %s\n' "${ligne%%|*}" "${ligne#*|}"
  done
}

# The Wine prefixes of the run live in one throwaway folder. A new prefix costs Wine's whole
# first start (tens of seconds): it is made once, as the model later prefixes are linked from
# (scripts/prefixe.sh).
travail=$(mktemp -d /tmp/vellumtide-tests.XXXXXX)
export VELLUMTIDE_PREFIXE_MODELE="$travail/modele"
modele=""
nettoyer() {
  local code=$?
  bilan
  if [ -n "$modele" ]; then kill "$modele" 2>/dev/null || true; fi
  WINEPREFIX="$VELLUMTIDE_PREFIXE_MODELE" wineserver -k 2>/dev/null || true
  rm -rf "$travail"
  return "$code"
}
trap nettoyer EXIT

modele_prefixe() (
  export WINEPREFIX="$VELLUMTIDE_PREFIXE_MODELE" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
  mkdir -p "$WINEPREFIX"
  wineboot -i </dev/null >/dev/null 2>&1
  wineserver -w
)

# One warm wineserver for the whole phase.
tests_windows() {
  wait "$modele"
  modele=""
  (
    export WINEPREFIX="$travail/tests/prefixe"
    trap 'wineserver -k 2>/dev/null || true' EXIT
    "$racine/scripts/arbre-recherche.sh" "$travail/tests/lecteur-d"
    source "$racine/scripts/prefixe.sh" "$WINEPREFIX" "$racine/build/windows" \
      "$travail/tests/lecteur-d"
    ctest --preset windows --verbose
  )
}

# The real program in its window: the scripts share one display. They run one after the
# other: side by side, under load, a toast that shows for a few seconds was missed now and
# then by the script waiting for it.
bout_en_bout() (
  source "$racine/tests/e2e/harnais.sh"
  trap harnais_arreter EXIT
  harnais_xvfb
  local script debut
  for script in fenetre_test.sh optimisations_test.sh overclock_test.sh demarrage_test.sh \
    nettoyage_test.sh desinstallation_test.sh jeux_test.sh mode_partie_test.sh ventilateurs_test.sh \
    reprise_overclock_test.sh bibliotheques_test.sh performance_test.sh diagnostic_test.sh \
    accueil_test.sh discord_test.sh defilement_test.sh installation_test.sh maj_test.sh \
    avec_windows_test.sh; do
    debut=$SECONDS
    "$racine/tests/e2e/$script"
    echo "bout en bout : $script en $((SECONDS - debut)) s"
  done
)

phase installation "$racine/scripts/installer.sh"
phase format "$racine/scripts/verifier-format.sh"
phase couches "$racine/scripts/verifier-couches.sh"
# The benchmarks are built, not run: they must not rot between two runs of scripts/bancs.sh.
phase "construction hote" "$racine/scripts/construire.sh" hote all bancs
phase "construction windows" "$racine/scripts/construire.sh" windows
phase importations "$racine/scripts/verifier-importations.sh" "$racine/build/windows/Vellumtide.exe"
# Wine's first start runs on the core the host tests leave free.
modele_prefixe &
modele=$!
phase "tests hote" ctest --preset hote
phase fuzz "$racine/scripts/fuzz.sh" 5 hote
phase "tests Windows" tests_windows
phase "bout en bout" bout_en_bout
