#!/bin/sh
# Wine makes no links of its own (CreateSymbolicLinkW does nothing), but a Linux link inside
# drive_c is what Windows code meets as a reparse point. Plants two for the backend tests in
# the prefix the tests run in: one to a file they must never change, one to nothing, one to a
# file outside every drive (as the profile's Downloads is under Wine).
set -eu
prefixe="${WINEPREFIX:-/tmp/vellumtide-wine-tests}"
dossier="$prefixe/drive_c/vellumtide-liens"
rm -rf "$dossier"
mkdir -p "$dossier"
printf 'intact' >"$dossier/victime.txt"
ln -s victime.txt "$dossier/lien"
ln -s absente.txt "$dossier/lien-pendant"
printf 'dehors' >"$prefixe/vellumtide-dehors.txt"
ln -s "$prefixe/vellumtide-dehors.txt" "$dossier/lien-dehors"
