#!/usr/bin/env bash
# The startup page end to end: the demo PC's Run values and a Startup folder of the prefix
# listed, one entry switched off then on by clicks, the 12 StartupApproved bytes checked each
# time and the Run value itself untouched. Screenshots in $HARNAIS_CAPTURES.
set -euo pipefail
HARNAIS_NOM="e2e demarrage"
# shellcheck source=tests/e2e/harnais.sh
source "$(dirname "$0")/harnais.sh"

cle_run='HKCU\Software\Microsoft\Windows\CurrentVersion\Run'
cle_approuve='HKCU\Software\Microsoft\Windows\CurrentVersion\Explorer\StartupApproved\Run'

dans_prefixe() {
  (cd "$WINEPREFIX/drive_c" && { wine "$@" </dev/null 2>/dev/null || true; }) | tr -d '\r'
}
# A value's line as reg.exe shows it: name, type, data.
ligne_reg() { dans_prefixe reg query "$1" /v "$2" | awk -v n="$2" '$1 == n { print $2, $3 }'; }

approuve_actif() { [ "$(ligne_reg "$cle_approuve" Discord)" = "REG_BINARY 020000000000000000000000" ]; }
# 3, three zeros, then a FILETIME of this century (its top byte 01).
approuve_inactif() {
  ligne_reg "$cle_approuve" Discord | grep -Eq '^REG_BINARY 03000000[0-9A-F]{14}01$'
}

harnais_preparer

appdata=$(cd "$WINEPREFIX/drive_c" && wine cmd /c 'echo %APPDATA%' 2>/dev/null </dev/null | tr -d '\r')
demarrage="$(winepath -u "$appdata" 2>/dev/null)/Microsoft/Windows/Start Menu/Programs/Startup"
mkdir -p "$demarrage/Sous-dossier"
printf 'L' >"$demarrage/Jeu.lnk"
printf '[.ShellClassInfo]\r\n' >"$demarrage/desktop.ini"
printf 'x' >"$demarrage/sans-extension"

dans_prefixe reg add "$cle_run" /v Outil /t REG_EXPAND_SZ /d '%LOCALAPPDATA%\Outil\outil.exe' /f >/dev/null
dans_prefixe reg add 'HKLM\SOFTWARE\Microsoft\Windows\CurrentVersion\Run' /v Pilote \
  /t REG_EXPAND_SZ /d '%windir%\system32\pilote.exe' /f >/dev/null
run_avant=$(ligne_reg "$cle_run" Discord)
harnais_lancer
aller_page 7
sleep 2
capture demarrage
verifier "l'entrée Discord part active" approuve_actif

# Wine's registry lists values by name: row 1 is Discord, after Ancien. Its switch is at
# (1220, y + 25), rows 84 apart from y = 136.
y_interrupteur=$((136 + 84 + 25 + 12))
cliquer 1240 "$y_interrupteur"
verifier "désactiver écrit 03, trois zéros et l'heure" attendre approuve_inactif
sleep 1
capture demarrage-desactive
cliquer 1240 "$y_interrupteur"
verifier "réactiver écrit 02 et onze zéros" attendre approuve_actif
verifier "la valeur Run n'a pas changé" test "$(ligne_reg "$cle_run" Discord)" = "$run_avant"

harnais_fermer
harnais_bilan
