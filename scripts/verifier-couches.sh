#!/usr/bin/env bash
# Fails when a source under src/ includes a folder its layer may not. The rule is the table
# "folder | may include" of docs/architecture.md; a row names a folder or a file under src/,
# and the longest row that contains the including file applies.
set -euo pipefail
cd "$(dirname "$0")/.."
find src -name '*.cpp' -o -name '*.h' | sort | xargs awk '
FNR == 1 && FILENAME == "docs/architecture.md" { table = 0 }
FILENAME == "docs/architecture.md" {
    if ($0 ~ /^\| *folder *\| *may include *\|/) { table = 1; next }
    if (table && $0 !~ /^\|/) table = 0
    if (!table || $0 ~ /^\|[-| ]*$/) next
    split($0, cellules, "|")
    cle = cellules[2]; gsub(/[` ]/, "", cle)
    liste = cellules[3]; gsub(/[` ]/, "", liste)
    n = split(liste, dossiers, ",")
    for (i = 1; i <= n; i++) permis[cle SUBSEP dossiers[i]] = 1
    regles[cle] = 1
    lignes++
    next
}
FNR == 1 {
    fichier = substr(FILENAME, 5)
    regle = ""
    for (r in regles) {
        if ((fichier == r || index(fichier, r "/") == 1) && length(r) > length(regle)) regle = r
    }
    ici = fichier; sub(/\/[^\/]*$/, "", ici)
}
/^#include "/ {
    inclus = $0; sub(/^#include "/, "", inclus); sub(/".*$/, "", inclus)
    dossier = inclus ~ /\// ? inclus : ici "/" inclus
    sub(/\/[^\/]*$/, "", dossier)
    if (regle == "" || !((regle SUBSEP dossier) in permis)) {
        printf "%s:%d: %s may not include %s\n", FILENAME, FNR, (regle == "" ? fichier : regle), inclus
        faute = 1
    }
}
END {
    if (!lignes) { print "couches: no table in docs/architecture.md"; exit 1 }
    if (faute) exit 1
    print "couches: conformes"
}
' docs/architecture.md
