#pragma once
// Command lines that the C runtime and CommandLineToArgvW split back into the same arguments.
#include <string>
#include <vector>

std::wstring argumentCite(const std::wstring& argument);
// The program's path, then every argument, each cited and separated by one space.
std::wstring ligneDeCommande(const std::wstring& programme,
                             const std::vector<std::wstring>& arguments);
