#!/usr/bin/env bash
# Publishes a built executable for the update service:
#   publier.sh <Vellumtide.exe> <private key .pem> <folder>
# writes <folder>/Vellumtide.exe and <folder>/version.json, the "/version" reply whose
# "signature" (ECDSA P-256 over SHA-256, r then s, Base64) covers the build, the size and the
# digest. The build is the marker inside the executable.
set -euo pipefail
[ $# -eq 3 ] || { echo "usage: $0 <Vellumtide.exe> <cle-privee.pem> <dossier>" >&2; exit 2; }
exe=$1 cle=$2 dossier=$3

marqueur=$(grep -aoE 'VELLUMTIDE-BUILD=[0-9]{4};' "$exe" | head -n 1 || true)
[ -n "$marqueur" ] || { echo "publier: pas de marqueur de build dans $exe" >&2; exit 1; }
build=$((10#${marqueur:17:4}))
taille=$(stat -c %s "$exe")
sha=$(sha256sum "$exe" | cut -d' ' -f1)
texte=$(printf 'Vellumtide maj\nbuild=%d\ntaille=%d\nsha=%s\n' "$build" "$taille" "$sha")

# libcrypto signs in DER; the program reads r and s as two 32-byte numbers.
der=$(mktemp)
trap 'rm -f "$der"' EXIT
printf '%s\n' "$texte" | openssl dgst -sha256 -sign "$cle" -binary > "$der"
signature=$(openssl asn1parse -inform DER -in "$der" | awk -F: '/INTEGER/ {
    h = $NF; sub(/^0+/, "", h); while (length(h) < 64) h = "0" h; printf "%s", h }' |
  xxd -r -p | base64 -w0)

mkdir -p "$dossier"
[ "$(realpath "$exe")" = "$(realpath -m "$dossier/Vellumtide.exe")" ] || cp "$exe" "$dossier/Vellumtide.exe"
printf '{"ok":true,"build":%d,"sha":"%s","taille":%d,"date":%d,"erreur":"","signature":"%s"}\n' \
  "$build" "$sha" "$taille" "$(date +%s)" "$signature" > "$dossier/version.json"
echo "publier: build $build, $taille octets, $sha"
