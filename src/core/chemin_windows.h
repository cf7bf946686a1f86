#pragma once
// Windows paths as the games engine takes them from launcher records, registry values and
// folder walks: outside input, reduced to one clean form before anything uses them. The
// host's std::filesystem is never used for them (it follows links and knows only Linux paths).
#include <optional>
#include <string>
#include <string_view>

// "/" becomes "\", repeated separators and "." elements go, a trailing separator goes
// (except after a drive, "C:\"). A ".." element makes the path unusable: none. So does a
// network or device path ("\\host\share", "\\?\UNC\...", "\\.\...", "\??\..."): a record
// that names one is never opened.
std::optional<std::string> cheminPropre(std::string_view chemin);

// `relatif` below `base`, both cleaned. A relative part that is absolute is taken only when it
// already lies inside `base`; anything that would leave `base` gives none.
std::optional<std::string> joindreSous(std::string_view base, std::string_view relatif);

// Plain join of clean parts the program itself names ("steamapps", a table's folder).
std::string joindre(std::string_view base, std::string_view suite);

bool estAbsolu(std::string_view chemin);
// Lower-case ASCII: how Windows paths are compared.
std::string cleChemin(std::string_view chemin);
// `chemin` is `dossier` or lies below it (compared as keys).
bool dansDossier(std::string_view chemin, std::string_view dossier);

std::string nomFichier(std::string_view chemin);
std::string dossierParent(std::string_view chemin);
// The lower-case extension with its dot (".exe"), empty when none.
std::string extension(std::string_view chemin);

// A folder that is never a game's own: the Windows folder and anything below it, a Program
// Files folder itself, the Users root itself, a drive root. Taken from the environment and
// from the usual names on every drive.
bool dossierInterdit(std::string_view dossier);
