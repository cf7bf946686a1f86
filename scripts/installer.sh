#!/usr/bin/env bash
# Installs every package the builds, tests and demo need (Debian 12). Safe to run again.
set -euo pipefail

paquets=(
  build-essential cmake ninja-build clang-format git clang-14 libclang-rt-14-dev
  g++-mingw-w64-x86-64-posix mingw-w64-tools
  nlohmann-json3-dev libboost-regex1.81-dev googletest
  wine wine64 xvfb xauth xdotool imagemagick x11-utils twm python3
  python3-fonttools fonts-material-design-icons-iconfont
  libssl-dev openssl xxd
)

manquants=()
for p in "${paquets[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || manquants+=("$p")
done
if [ ${#manquants[@]} -eq 0 ]; then
  echo "installer: tous les paquets sont présents"
  exit 0
fi

sudo_si_besoin() { if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi; }
echo "installer: ${manquants[*]}"
sudo_si_besoin apt-get update
sudo_si_besoin env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${manquants[@]}"
