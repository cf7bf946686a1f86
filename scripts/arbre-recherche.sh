#!/usr/bin/env bash
# Writes the tree the disk-wide game search is tested on (mapped as D: in the Wine prefix):
#   arbre-recherche.sh <folder> [<filler entries>]
# Game folders recognised by their engines' files, the depth limits, excluded and dot
# folders, a link loop and a large sparse file. With a count, that many more plain entries
# (folders of 100 files) for the benchmark.
set -euo pipefail
racine=$1
remplissage=${2:-0}
mkdir -p "$racine"
cd "$racine"

fichier() {  # <size> <path>
  mkdir -p "$(dirname "$2")"
  truncate -s "$1" "$2"
}

fichier 30M "Jeux/Hollow Knight/UnityPlayer.dll"
fichier 40M "Jeux/Hollow Knight/hollow_knight.exe"
fichier 60M "Jeux/Hollow Knight/UnityCrashHandler64.exe"
fichier 30M "Jeux/Petit/UnityPlayer.dll"
fichier 900K "Jeux/Petit/petit.exe"
fichier 1M "Jeux/Seuil/steam_api64.dll"
fichier 1M "Jeux/Seuil/seuil.exe"
fichier 90M "Jeux/Sans signe/outil.exe"
fichier 10 "Jeux/Satisfactory/Engine/Binaries/Win64/FactoryGame-Win64-Shipping.EXE"
fichier 0 "Jeux/Palworld/Pal/Binaries/Win64/steam_api64.dll"
fichier 80M "Jeux/Palworld/Pal/Binaries/Win64/Palworld.exe"
mkdir -p "Jeux/Eos/EasyAntiCheat"
fichier 5M "Jeux/Eos/Eos.exe"
fichier 0 "bin/GameAssembly.dll"
fichier 2M "bin/Lethal.exe"
# Depth: a folder 6 below the root is looked at, never entered.
fichier 0 "1/2/3/4/5/Jeu6/steam_api.dll"
fichier 2M "1/2/3/4/5/Jeu6/six.exe"
fichier 0 "1/2/3/4/5/6/Jeu7/steam_api.dll"
fichier 2M "1/2/3/4/5/6/Jeu7/sept.exe"
fichier 0 "Program Files/Common Files/Jeu/steam_api.dll"
fichier 2M "Program Files/Common Files/Jeu/commun.exe"
fichier 0 "node_modules/Jeu/steam_api.dll"
fichier 2M "node_modules/Jeu/module.exe"
fichier 0 ".cache/Jeu/steam_api.dll"
fichier 2M ".cache/Jeu/cache.exe"
# A loop: the link leads back to the root; it is never entered.
mkdir -p Boucle
ln -sfn .. Boucle/Retour
fichier 0 "Boucle/Jeu/steam_api.dll"
fichier 2M "Boucle/Jeu/boucle.exe"
# A huge file costs nothing to list.
fichier 64G "Images/disque.img"

if [ "$remplissage" -gt 0 ]; then
  # Folders of 100 files, 10 folders a level, 4 levels: plain entries for the benchmark.
  python3 - "$remplissage" <<'PY'
import os, sys
reste = int(sys.argv[1])
def dossier(chemin, niveau):
    global reste
    os.makedirs(chemin, exist_ok=True)
    for i in range(100):
        if reste <= 0:
            return
        open(os.path.join(chemin, f"donnees{i:03}.bin"), "w").close()
        reste -= 1
    if niveau < 4:
        for i in range(10):
            if reste <= 0:
                return
            reste -= 1
            dossier(os.path.join(chemin, f"d{i}"), niveau + 1)
n = 0
while reste > 0:
    dossier(f"Remplissage/{n}", 1)
    n += 1
PY
fi
