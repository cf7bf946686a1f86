#!/usr/bin/env bash
# Starting with Windows end to end. Started as the logon task starts it ("--demarrage"), the
# window opens minimised and not activated, and the task is registered for the installed
# copy; started again, the task, unchanged, is not written again. The tools page's switch then
# removes the task and writes it back, "demarrage" following it in the data file; the card is
# shot in French and in English.
set -euo pipefail
HARNAIS_NOM="e2e avec windows"
# shellcheck source=tests/e2e/harnais.sh
source "$(dirname "$0")/harnais.sh"

tache_stockee() { echo "$WINEPREFIX/drive_c/windows/system32/tasks/Vellumtide"; }
# Registered for the installed copy, with its argument, the logon trigger and its delay.
tache_du_programme() {
  local t
  t=$(tache_stockee)
  [ -f "$t" ] && grep -aqF 'Programs\Vellumtide\Vellumtide.exe&quot;</Command>' "$t" \
    && grep -aqF '<Arguments>--demarrage</Arguments>' "$t" \
    && grep -aqF '<Delay>PT15S</Delay>' "$t" \
    && grep -aqF '<RunLevel>HighestAvailable</RunLevel>' "$t" \
    && grep -aqF '<DisallowStartIfOnBatteries>false</DisallowStartIfOnBatteries>' "$t" \
    && grep -aqF '<StopIfGoingOnBatteries>false</StopIfGoingOnBatteries>' "$t" \
    && grep -aqF '<ExecutionTimeLimit>PT0S</ExecutionTimeLimit>' "$t"
}
sans_tache() { [ ! -e "$(tache_stockee)" ]; }
souhait() { grep -q "\"demarrage\": *$1" "$HARNAIS_DONNEES" 2>/dev/null; }
# Minimising goes through a window manager, which unmaps an iconified window and marks it so:
# twm runs for that first start only, told to keep windows where they ask to be (the display
# has only its built-in "fixed" font, without which twm does not start).
reduite() { xprop -id "$1" WM_STATE 2>/dev/null | grep -q 'window state: Iconic'; }
gestionnaire_fenetres() {
  {
    printf 'UsePPosition "on"\nRandomPlacement\nNoTitle\n'
    printf '%s "fixed"\n' TitleFont ResizeFont MenuFont IconFont IconManagerFont
  } >"$HARNAIS_TRAVAIL/twmrc"
  twm -display "$DISPLAY" -f "$HARNAIS_TRAVAIL/twmrc" </dev/null >/dev/null 2>&1 &
  twm_pid=$!
  sleep 1
}
sans_souhait() { ! grep -q '"demarrage"' "$HARNAIS_DONNEES" 2>/dev/null; }
pas_au_premier_plan() { [ "$(xdotool getwindowfocus 2>/dev/null)" != "$1" ]; }

harnais_preparer
gestionnaire_fenetres

(cd "$WINEPREFIX/drive_c" \
  && exec wine "$HARNAIS_EXE_WINDOWS" --demarrage </dev/null >"$HARNAIS_TRAVAIL/vellumtide.log" 2>&1) &
HARNAIS_PID=$!
fenetre=$(timeout 60 xdotool search --sync --all --pid "$HARNAIS_PID" --name '^Vellumtide$' \
  2>/dev/null | head -n 1)
verifier "« --demarrage » : une fenêtre" test -n "$fenetre"
verifier "« --demarrage » : la tâche écrite pour la copie installée" \
  attendre_pendant 30 tache_du_programme
verifier "« --demarrage » : fenêtre réduite" reduite "$fenetre"
verifier "« --demarrage » : fenêtre non activée" pas_au_premier_plan "$fenetre"
verifier "« --demarrage » : le souhait reste absent du fichier" sans_souhait
harnais_tuer
kill "$twm_pid" 2>/dev/null || true

avant=$(stat -c %Y.%i "$(tache_stockee)")
sleep 1.1
harnais_lancer
# The start-up check has had its time: the worker reads the task back, finds it right.
sleep 4
verifier "tâche inchangée non réécrite" test "$(stat -c %Y.%i "$(tache_stockee)")" = "$avant"

garer() { survoler 660 820; sleep 0.5; }
aller_page 8
# "Français" in the language card's selector: the prefix's locale may have chosen English.
cliquer 1073 178
garer
capture avec-windows-actif
# The card under the language card (136 + 100): its switch at (1172 + 116 - 22 - 52, 266).
cliquer 1236 278
verifier "interrupteur coupé : tâche retirée" attendre_pendant 30 sans_tache
verifier "interrupteur coupé : « demarrage » faux" attendre souhait false
garer
sleep 1
capture avec-windows-coupe
cliquer 1236 278
verifier "interrupteur remis : tâche réécrite" attendre_pendant 30 tache_du_programme
verifier "interrupteur remis : « demarrage » vrai" attendre souhait true
# "English" in the language card's selector.
cliquer 1199 178
garer
sleep 1
capture avec-windows-anglais

harnais_fermer
harnais_bilan
