#!/usr/bin/python3
"""The built-in icon font: Material Icons glyphs under the code points the interface draws.

  police-icones.py construire SOURCE.ttf CODES.scss SORTIE.ttf
      keeps only the glyphs of the table below, each under its interface code point.
  police-icones.py verifier SOURCES_DIR POLICE.ttf
      fails when a code point drawn by the sources has no glyph in the font.
"""
import pathlib
import re
import sys

# Interface code point -> Material Icons name (the names of the set's code point map).
TABLE = {
    0xE710: "add",
    0xE713: "settings",
    0xE71C: "filter_list",
    0xE721: "search",
    0xE72B: "arrow_back",
    0xE72C: "refresh",
    0xE73E: "check",
    0xE74D: "delete",
    0xE768: "play_arrow",
    0xE774: "language",
    0xE777: "restore",
    0xE7A7: "undo",
    0xE7B8: "apps",
    0xE7BA: "warning",
    0xE7E8: "power_settings_new",
    0xE7F4: "desktop_windows",
    0xE7FC: "sports_esports",
    0xE80F: "home",
    0xE8BB: "close",
    0xE896: "file_download",
    0xE8BD: "forum",
    0xE90F: "build",
    0xE921: "remove",
    0xE945: "bolt",
    0xE946: "info",
    0xE950: "memory",
    0xE964: "developer_board",
    0xE9CA: "ac_unit",
    0xE9D9: "monitor_heart",
    0xEC4A: "speed",
}

FAMILLE = "Vellumtide Icones"

# Icon code points sit in the private use area; four hex digits, not a colour's eight.
MOTIF_POINT = re.compile(r"\b0x(E[0-9A-F]{3})\b", re.IGNORECASE)


def codes_material(scss):
    codes = {}
    for nom, code in re.findall(r'"([a-z0-9_]+)":\s*([0-9a-f]+)', pathlib.Path(scss).read_text()):
        codes.setdefault(nom, int(code, 16))
    return codes


# The system font's glyphs fill their em where this set leaves a sixth of margin: a little
# larger, and on a narrower advance so that GDI+'s padding still fits the icon boxes the
# buttons give them (a glyph that overflows its box is trimmed whole, not drawn).
AGRANDISSEMENT = 1.1
AVANCE = 0.875


def ajuster(police):
    from fontTools.pens.transformPen import TransformPen
    from fontTools.pens.ttGlyphPen import TTGlyphPen

    em = police["head"].unitsPerEm
    avance = round(em * AVANCE)
    centre = em / 2
    decalage = centre * (1 - AGRANDISSEMENT) - (em - avance) / 2
    transformation = (AGRANDISSEMENT, 0, 0, AGRANDISSEMENT, decalage, centre * (1 - AGRANDISSEMENT))
    glyphes = police.getGlyphSet()
    for nom in police.getGlyphOrder():
        if nom == ".notdef":
            continue
        stylo = TTGlyphPen(glyphes)
        glyphes[nom].draw(TransformPen(stylo, transformation))
        police["glyf"][nom] = stylo.glyph()
        police["glyf"][nom].recalcBounds(police["glyf"])
        police["hmtx"][nom] = (avance, police["glyf"][nom].xMin)


def construire(source, scss, sortie):
    from fontTools import subset
    from fontTools.ttLib import TTFont

    police = TTFont(source)
    cmap = police.getBestCmap()
    codes = codes_material(scss)
    glyphes = {}
    for point, nom in TABLE.items():
        if nom not in codes or codes[nom] not in cmap:
            sys.exit(f"police-icones: « {nom} » absent de {source}")
        glyphes[point] = cmap[codes[nom]]

    options = subset.Options()
    options.layout_features = []
    options.name_IDs = [0, 1, 2, 3, 4, 5, 6]
    options.notdef_outline = True
    options.recalc_timestamp = False
    sous = subset.Subsetter(options)
    sous.populate(glyphs=sorted(set(glyphes.values())))
    sous.subset(police)

    ajuster(police)
    for table in police["cmap"].tables:
        table.cmap = dict(glyphes) if table.isUnicode() else {}
    police["cmap"].tables = [t for t in police["cmap"].tables if t.isUnicode()]
    for enregistrement in police["name"].names:
        if enregistrement.nameID in (1, 4, 16):
            enregistrement.string = FAMILLE
        elif enregistrement.nameID == 6:
            enregistrement.string = FAMILLE.replace(" ", "")
    police["OS/2"].usFirstCharIndex = min(glyphes)
    police["OS/2"].usLastCharIndex = max(glyphes)
    police.save(sortie)


def verifier(sources, fichier):
    from fontTools.ttLib import TTFont

    cmap = TTFont(fichier).getBestCmap()
    manquants = []
    for chemin in sorted(pathlib.Path(sources).rglob("*")):
        if chemin.suffix not in (".cpp", ".h"):
            continue
        for numero, ligne in enumerate(chemin.read_text(encoding="utf-8").splitlines(), 1):
            for code in MOTIF_POINT.findall(ligne):
                if int(code, 16) not in cmap:
                    manquants.append(f"{chemin}:{numero}: U+{code.upper()}")
    if manquants:
        print("Sans glyphe dans la police intégrée :", *manquants, sep="\n  ")
        return 1
    return 0


if __name__ == "__main__":
    if len(sys.argv) == 5 and sys.argv[1] == "construire":
        construire(*sys.argv[2:])
    elif len(sys.argv) == 4 and sys.argv[1] == "verifier":
        sys.exit(verifier(*sys.argv[2:]))
    else:
        sys.exit(__doc__)
