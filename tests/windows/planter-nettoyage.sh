#!/bin/sh
# What Windows code cannot make under Wine for the cleanup test, in the prefix it runs in:
# links (Wine's CreateSymbolicLinkW does nothing, a Linux link inside drive_c is what Windows
# code meets as a reparse point) at a category's root, inside categories and at file level,
# all pointing into a sentinel tree that must survive byte for byte; and two Recycle Bin
# items, which Wine keeps in the host's $XDG_DATA_HOME/Trash: only a throwaway one is filled.
set -eu
racine="${WINEPREFIX:-/tmp/vellumtide-wine-tests}/drive_c/vellumtide-nettoyage"
rm -rf "$racine"
s="$racine/Sentinelle"
mkdir -p "$s/sous/vide" "$s/Code Cache" "$s/Cache/Cache_Data"
for f in a.txt sous/b.txt "Code Cache/index" "Cache/Cache_Data/f_000001"; do
  printf 'sentinelle:%s' "$f" >"$s/$f"
done
# Old enough for every age rule, had the walk reached them.
find "$s" -exec touch -d '30 days ago' {} +

l="$racine/Local"
mkdir -p "$l/Temp" "$l/Google/Chrome/User Data" "$l/NVIDIA/DXCache" "$racine/Roaming/discord"
ln -s "$s" "$l/D3DSCache"
ln -s "$s" "$l/Temp/jonction"
ln -s "$s/a.txt" "$l/Temp/lien-fichier.txt"
ln -s "$s" "$l/Google/Chrome/User Data/Profile 9"
ln -s "$s" "$l/NVIDIA/DXCache/jonction"
ln -s "$s/sous" "$racine/Roaming/discord/GPUCache"

# Only the throwaway data folder scripts/prefixe.sh gives the prefix: never a real Trash.
prefixe="${WINEPREFIX:-/tmp/vellumtide-wine-tests}"
[ "${XDG_DATA_HOME:-}" = "$(dirname "$prefixe")/maison-wine/share" ] || exit 0
corbeille="$XDG_DATA_HOME/Trash"
rm -rf "$corbeille"
mkdir -p "$corbeille/files" "$corbeille/info"
head -c 1000 /dev/zero >"$corbeille/files/vieux-document.txt"
head -c 2345 /dev/zero >"$corbeille/files/photo.jpg"
for nom in vieux-document.txt photo.jpg; do
  printf '[Trash Info]\nPath=/home/joueur/%s\nDeletionDate=2026-12-01T10:00:00\n' "$nom" \
    >"$corbeille/info/$nom.trashinfo"
done
