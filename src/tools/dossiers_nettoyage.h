#pragma once
// The folders a cleanup may walk: which exist, which are one and the same, which really are
// what their category means.
#include <optional>
#include <string>
#include <vector>

// True when the path exists and is a folder.
bool dossierExiste(const std::string& chemin);
// Without paths of 3 characters or fewer (a drive root), paths that are not absolute,
// duplicates without regard to case (the first kept) and folders inside another of the list;
// the order kept.
std::vector<std::string> dossiersUniques(const std::vector<std::string>& chemins);
// Each path in its one long form without trailing separators, so that a short (8.3) name, a
// trailing separator or another letter case never make two folders of one.
std::vector<std::string> dossiersNormalises(const std::vector<std::string>& chemins);
// The system's temporary folder, only when its last name is "Temp" or "Tmp": with TMP and
// TEMP unset the system answers the profile or the Windows folder instead.
std::optional<std::string> dossierTemporaireAccepte();
// The browsers' cache folders that exist: the three Chromium caches under every profile of
// each browser's data folder and under the folder itself, then Firefox's "cache2" folders.
std::vector<std::string> dossiersNavigateurs();
