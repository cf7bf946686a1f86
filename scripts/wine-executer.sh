#!/bin/sh
# Runs a Windows program of the cross build under Wine, quietly, in a throwaway prefix,
# and answers the program's own exit code.
set -eu

export WINEDEBUG=-all
# No Mono or Gecko installation prompts.
export WINEDLLOVERRIDES="${WINEDLLOVERRIDES:+$WINEDLLOVERRIDES;}mscoree,mshtml="
export WINEPREFIX="${WINEPREFIX:-/tmp/vellumtide-wine-tests}"

mkdir -p "$WINEPREFIX"
# One wrapper at a time sets up the prefix and the server (ctest -j runs several). What
# is started here gets /dev/null and not the lock: Wine's background services keep the
# outputs of the program that started them, and whoever reads this program's output
# (ctest, a pipe) would otherwise wait for them until the server ends.
(
    flock 9
    # A warm server saves seconds per program; this one ends by itself a minute after
    # the last program. Nothing happens when a server already runs.
    wineserver -p60 </dev/null >/dev/null 2>&1 9>&- || true
    if [ ! -f "$WINEPREFIX/.prefixe-pret" ] && [ ! -f "$WINEPREFIX/system.reg" ]; then
        wineboot -i </dev/null >/dev/null 2>&1 9>&- || true
        touch "$WINEPREFIX/.prefixe-pret"
    fi
    # Starts the services if this server has none yet; a tenth of a second otherwise.
    wine cmd /c exit </dev/null >/dev/null 2>&1 9>&- || true
) 9>"$WINEPREFIX/.verrou-executer"

exec wine "$@"
