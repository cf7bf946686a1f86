#!/usr/bin/env python3
# detecterJeux's worst case in a Wine prefix's Steam library: ten manifests whose folders each
# hold more entries than exePrincipal walks (the host benchmark makes the same in C++).
#   pire-cas-detection.py <steamapps folder>
import os
import sys

steamapps = sys.argv[1]
for m in range(10):
    nom = f"Pire{m}"
    with open(f"{steamapps}/appmanifest_{900000 + m}.acf", "w") as f:
        f.write(f'"AppState"\n{{\n\t"appid"\t\t"{900000 + m}"\n\t"name"\t\t"{nom}"\n'
                f'\t"installdir"\t\t"{nom}"\n}}\n')
    # Five levels of folders, the files in the deepest: every entry is walked.
    for i in range(31000):
        dossier = f"{steamapps}/common/{nom}/a/b/c/d/{i // 1000}"
        if i % 1000 == 0:
            os.makedirs(dossier, exist_ok=True)
        open(f"{dossier}/f{i}.dat", "w").close()
