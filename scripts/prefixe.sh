#!/usr/bin/env bash
# Prepares a throwaway Wine prefix holding the demo PC, for the tests and the demo:
#   prefixe.sh <prefix-folder> <windows-build-folder> [<test-tree-mapped-as-D:>]
# (the test tree may also come from VELLUMTIDE_LECTEUR_D). Safe to run again: it puts the
# demo registry and the stand-ins' initial state back. A new prefix is linked from
# VELLUMTIDE_PREFIXE_MODELE when that names a prefix Wine has set up (its server ended).
#
# Sourced, it exports the environment every later Wine run needs; run, it prints it.
# It leaves one persistent wineserver running in the prefix: the demo's processor and
# display adapter live in keys Wine rebuilds at each server start, so they hold only while
# this server runs. Do not start another; stop it with `wineserver -k` at the end.

prefixe_preparer() {
  # Strict mode for this function only: the caller's shell keeps its own options.
  local -
  set -euo pipefail
  local prefixe=$1 construction=$2 lecteur_d=${3:-${VELLUMTIDE_LECTEUR_D:-}}
  local source_pc
  source_pc="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)/pc-simule"
  [ -d "$construction/simule" ] || { echo "prefixe: aucun substitut dans $construction/simule" >&2; return 1; }

  # Wine writes the Recycle Bin and its menus into the user's home: never the real one.
  local maison
  maison="$(dirname "$prefixe")/maison-wine"
  mkdir -p "$maison/share"
  export HOME="$maison" XDG_DATA_HOME="$maison/share"
  export WINEPREFIX="$prefixe" WINEDEBUG=-all

  # Wine has builtin copies of some tools; the override makes ours the ones that run. Wine 8
  # has no nvapi64 of its own, but one would hide ours: its override too (a library is named
  # without its extension).
  local substituts=() bibliotheques=() exe dll liste
  for exe in "$construction"/simule/*.exe; do substituts+=("$(basename "$exe")"); done
  for dll in "$construction"/simule/*.dll; do
    if [ -e "$dll" ]; then bibliotheques+=("$(basename "$dll")"); fi
  done
  liste=$(IFS=,; echo "${substituts[*]}${bibliotheques[*]:+,}${bibliotheques[*]/%.dll/}")
  export WINEDLLOVERRIDES="mscoree,mshtml=;$liste=n"

  if [ ! -f "$prefixe/system.reg" ] && [ -f "${VELLUMTIDE_PREFIXE_MODELE:-}/system.reg" ]; then
    # Hard links instead of 700 MB of copies, but for the registry files Wine rewrites in
    # place; the stand-ins below replace Wine's programs without writing into them.
    mkdir -p "$(dirname "$prefixe")"
    cp -al "$VELLUMTIDE_PREFIXE_MODELE" "$prefixe"
    local registre
    for registre in "$VELLUMTIDE_PREFIXE_MODELE"/*.reg; do
      cp --remove-destination "$registre" "$prefixe/"
    done
  fi
  if [ ! -f "$prefixe/system.reg" ]; then
    mkdir -p "$prefixe"
    wineboot -i >/dev/null 2>&1 || true
  fi
  # Drive changes are seen by a new server only; the registry is on disk once it has ended.
  wineserver -k 2>/dev/null || true
  wineserver -w
  [ -f "$prefixe/system.reg" ] || { echo "prefixe: wineboot a échoué" >&2; return 1; }

  # Without Z: Windows code cannot walk the Linux root (disk-wide game search, cleanup).
  rm -f "$prefixe/dosdevices/z:" "$prefixe/dosdevices/d:"
  if [ -n "$lecteur_d" ]; then ln -s "$(cd "$lecteur_d" && pwd)" "$prefixe/dosdevices/d:"; fi

  local systeme="$prefixe/drive_c/windows/system32" cible
  for exe in "${substituts[@]}"; do
    case "$exe" in
      powershell.exe) cible="$systeme/WindowsPowerShell/v1.0" ;;
      *) cible="$systeme" ;;
    esac
    mkdir -p "$cible"
    cp --remove-destination "$construction/simule/$exe" "$cible/$exe"
  done
  for dll in "${bibliotheques[@]}"; do
    cp --remove-destination "$construction/simule/$dll" "$systeme/$dll"
  done
  # The schtasks stand-in runs Wine's own tool, kept under another name that no override hides.
  local wine_exe
  for wine_exe in /usr/lib/x86_64-linux-gnu/wine /usr/lib/wine /usr/lib64/wine; do
    if [ -f "$wine_exe/x86_64-windows/schtasks.exe" ]; then
      cp --remove-destination "$wine_exe/x86_64-windows/schtasks.exe" "$systeme/schtasks-wine.exe"
      break
    fi
  done

  local simu="$prefixe/drive_c/vellumtide-simu"
  rm -rf "$simu"
  mkdir -p "$simu"
  cp -r "$source_pc/fixtures" "$simu/fixtures"
  cp "$source_pc/fixtures/demo-pc.json" "$simu/etat.json"
  export VELLUMTIDE_SIMU='C:\vellumtide-simu\etat.json'
  export VELLUMTIDE_FIXTURES='C:\vellumtide-simu\fixtures'

  # With outputs of its own: a server holding the caller's pipes would keep it waiting.
  wineserver -p </dev/null >/dev/null 2>&1
  if ! prefixe_importer "$prefixe"; then
    echo "prefixe: le registre du PC de démonstration n'a pas été importé" >&2
    return 1
  fi
  # Windows always runs the Task Scheduler, set to start automatically; Wine starts it only
  # when asked, and sets it so itself at the first task registered, which would pass for a
  # change of the program's.
  (cd "$prefixe/drive_c" \
    && wine reg add 'HKLM\SYSTEM\CurrentControlSet\Services\Schedule' /v Start /t REG_DWORD \
      /d 2 /f </dev/null >/dev/null 2>&1 \
    && wine net start schedule </dev/null >/dev/null 2>&1) || true
  source "$(dirname "${BASH_SOURCE[0]}")/jeux-demo.sh"
  jeux_demo_installer "$prefixe" "$simu/fixtures"
  unset -f jeux_demo_installer
  echo "prefixe: $prefixe prêt (PC de démonstration, substituts : ${substituts[*]} ${bibliotheques[*]})" >&2
}

# From inside drive_c, in a subshell: without Z: Wine cannot map a Linux working folder.
prefixe_importer() (
  cd "$1/drive_c"
  # The server's first process rebuilds the hardware keys: the import comes after it.
  wine cmd /c exit </dev/null >/dev/null 2>&1
  wine regedit /S 'C:\vellumtide-simu\fixtures\demo-pc.reg' </dev/null >/dev/null 2>&1
  wine regedit /S 'C:\vellumtide-simu\fixtures\jeux-demo.reg' </dev/null >/dev/null 2>&1
  wine regedit /S 'C:\vellumtide-simu\fixtures\applications-bureau.reg' </dev/null >/dev/null 2>&1
  wine reg query 'HKLM\HARDWARE\DESCRIPTION\System\CentralProcessor\0' /v ProcessorNameString \
    | grep -q '7800X3D'
)

prefixe_exports() {
  local variable
  for variable in WINEPREFIX WINEDEBUG WINEDLLOVERRIDES HOME XDG_DATA_HOME VELLUMTIDE_SIMU \
      VELLUMTIDE_FIXTURES; do
    printf "export %s='%s'\n" "$variable" "${!variable}"
  done
}

if (return 0 2>/dev/null); then
  prefixe_preparer "$@"
  unset -f prefixe_preparer prefixe_importer prefixe_exports
else
  set -euo pipefail
  if [ $# -lt 2 ]; then
    echo "usage: $0 <dossier-préfixe> <dossier-construction-windows> [<arbre-de-test-en-D:>]" >&2
    exit 2
  fi
  prefixe_preparer "$@"
  prefixe_exports
fi
