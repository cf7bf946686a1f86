#include "programme/adresse_web.h"

#include "plateforme/plateforme.h"

#include <algorithm>

namespace {
// An address from the environment counts only as a web page: the shell would run anything
// else, and elevated.
bool pageWeb(const std::string& adresse) {
    const bool schema = adresse.rfind("https://", 0) == 0 || adresse.rfind("http://", 0) == 0;
    return schema && std::none_of(adresse.begin(), adresse.end(), [](char c) {
               return static_cast<unsigned char>(c) <= ' ' || c == '"' || c == '\'' || c == '\\';
           });
}
}  // namespace

std::string adresseWeb(const char* variable, const char* construite) {
    const auto choisie = plateforme().systeme->variable(variable);
    return pageWeb(choisie) ? choisie : std::string(construite);
}

std::string adresseCommunaute() { return adresseWeb("VELLUMTIDE_DISCORD", VELLUMTIDE_DISCORD); }
