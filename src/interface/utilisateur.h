#pragma once
// How the program calls its user, in the greeting and the menu foot: the first word of the
// account's display name, else the user name. Read once at start.
#include <string>

// The label from a display name and a user name.
std::string libelleDe(const std::string& affiche, const std::string& utilisateur);
void lireLibelleUtilisateur();
// Empty until read, or when the account names nobody.
const std::string& libelleUtilisateur();
