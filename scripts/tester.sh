#!/usr/bin/env bash
# Everything a fresh Debian machine needs to pass all tests: packages, format, both builds,
# host unit tests, then the Windows tests under Wine in a throwaway prefix.
set -euo pipefail
racine=$(cd "$(dirname "$0")/.." && pwd)
cd "$racine"

"$racine/scripts/installer.sh"
"$racine/scripts/verifier-format.sh"
"$racine/scripts/construire.sh" tout

debut=$SECONDS
ctest --preset hote
echo "tester: hote en $((SECONDS - debut)) s"
"$racine/scripts/fuzz.sh" 5

# One warm wineserver for the whole run, in a prefix thrown away at the end.
travail=$(mktemp -d /tmp/vellumtide-tests.XXXXXX)
export WINEPREFIX="$travail/prefixe"
trap 'wineserver -k 2>/dev/null || true; rm -rf "$travail"' EXIT
source "$racine/scripts/prefixe.sh" "$WINEPREFIX" "$racine/build/windows"

debut=$SECONDS
ctest --preset windows --verbose
echo "tester: windows sous Wine en $((SECONDS - debut)) s"

# The real program in its window, under Xvfb, in a prefix of its own.
debut=$SECONDS
"$racine/tests/e2e/fenetre_test.sh"
"$racine/tests/e2e/optimisations_test.sh"
"$racine/tests/e2e/overclock_test.sh"
echo "tester: bout en bout en $((SECONDS - debut)) s"

# Figures to track, not pass/fail: the demo PC on the host, then the prefix under Wine.
"$racine/build/hote/banc_lire_infos"
"$racine/scripts/wine-executer.sh" "$racine/build/windows/banc_lire_infos.exe" 2>&1 | grep chiffres
"$racine/scripts/wine-executer.sh" "$racine/build/windows/banc_peinture.exe" 2>&1 | grep chiffres
"$racine/build/hote/banc_bascule"
"$racine/scripts/wine-executer.sh" "$racine/build/windows/banc_bascule.exe" 2>&1 | grep chiffres
VELLUMTIDE_DUREE_REPOS=${VELLUMTIDE_DUREE_REPOS:-60} "$racine/bancs/cpu-repos.sh" 2>&1 | grep chiffres
