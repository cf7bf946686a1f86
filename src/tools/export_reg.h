#pragma once
// Registry keys saved in the registry editor's own format before they are deleted, so that a
// double click on the file puts them back.
#include "plateforme/resultat.h"
#include "tools/restes_app.h"

#include <string>
#include <vector>

// The keys with everything below them, "Windows Registry Editor Version 5.00", as the editor
// writes it: UTF-16 little-endian with its byte order mark, CR LF line ends.
std::string texteExportReg(const std::vector<cleRegistre>& cles);
// Written as a new file; never over anything already at `chemin`.
Statut exporterCles(const std::vector<cleRegistre>& cles, const std::string& chemin);
