#!/bin/sh
# Runs a Windows program of the cross build under Wine, quietly, in a throwaway prefix,
# and answers the program's own exit code.
set -eu

export WINEDEBUG=-all
# No Mono or Gecko installation prompts.
export WINEDLLOVERRIDES="${WINEDLLOVERRIDES:+$WINEDLLOVERRIDES;}mscoree,mshtml="
export WINEPREFIX="${WINEPREFIX:-/tmp/vellumtide-wine-tests}"

mkdir -p "$WINEPREFIX"
# One wrapper at a time sets up the prefix and the server (ctest -j runs several).
(
    flock 9
    # A warm server saves seconds per program; it ends by itself a minute after the last
    # one. Wine's background services start with the first program of a new server and
    # keep the outputs that program had: they get /dev/null here, or whoever reads this
    # program's output (ctest, a pipe) would wait for them until the server ends. Nor
    # may they inherit the lock.
    if wineserver -p60 </dev/null >/dev/null 2>&1 9>&-; then
        if [ ! -f "$WINEPREFIX/.prefixe-pret" ] && [ ! -f "$WINEPREFIX/system.reg" ]; then
            wineboot -i </dev/null >/dev/null 2>&1 9>&- || true
            touch "$WINEPREFIX/.prefixe-pret"
        else
            wine cmd /c exit </dev/null >/dev/null 2>&1 9>&- || true
        fi
    fi
) 9>"$WINEPREFIX/.verrou-executer"

exec wine "$@"
