#pragma once
// The edits a recipe applies to a game's settings file, each on the file's whole content.
// An edit gives none when no key it knows is in the text (a file of another encoding, say):
// the game's settings would then stay as they are while the program claimed the change.
#include <functional>
#include <map>
#include <optional>
#include <string>

using modification = std::function<std::optional<std::string>(const std::string&)>;
using valeursCles = std::map<std::string, std::string>;

// "key=value" lines, in any section; a line's "\r" stays.
modification remplacerIni(valeursCles valeurs);
// Unreal Engine ini: every "sg.*Quality=<digits>" becomes 0, then the keys as remplacerIni.
modification remplacerUE(valeursCles valeurs);
// Quoted "key" "value" lines: the value is replaced, the key and the spacing stay.
modification remplacerKV(valeursCles valeurs);
// <Name value="..." elements: the value is replaced, the rest of the element stays.
modification remplacerXML(valeursCles valeurs);
// Garry's Mod: the program's block of console commands appended once.
modification modifierGMod();
