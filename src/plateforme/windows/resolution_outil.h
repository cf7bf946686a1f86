#pragma once
// Where a tool named by the program is taken from.
#include "plateforme/resultat.h"

#include <string>

// A full path is kept as given; a bare name is looked up in the system folders only,
// never in the program's folder nor the current one, where anyone could plant a copy.
Resultat<std::wstring> resoudreOutil(const std::string& programme);
