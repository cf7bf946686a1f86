#include "plateforme/plateforme.h"

#include "plateforme/plantage.h"
#include "plateforme/tubes.h"

#include <algorithm>
#include <cctype>

#include <string>

namespace {
Plateforme installee;
}

void installerPlateforme(Plateforme p) { installee = std::move(p); }

Plateforme& plateforme() { return installee; }

std::string texteStatutSortie(unsigned long code) { return "exit status " + std::to_string(code); }

Erreur delaiEcoule() { return Erreur{"le programme ne répondait plus : il a été arrêté"}; }

bool estDelaiEcoule(const Statut& statut) { return statut && statut->texte == delaiEcoule().texte; }

Erreur caractereNul() { return Erreur{"texte invalide : il contient un caractère nul"}; }

bool contientNul(std::string_view texte) { return texte.find('\0') != std::string_view::npos; }

std::string textePlantage(const std::string& valeur, const std::string& pile) {
    return valeur + "\n" + pile;
}

Statut nomTubeValide(std::string_view nom) {
    if (contientNul(nom)) return caractereNul();
    constexpr std::string_view prefixe = "\\\\.\\pipe\\";
    constexpr std::size_t longueurMax = 256;
    const bool local =
        nom.size() > prefixe.size() &&
        std::equal(prefixe.begin(), prefixe.end(), nom.begin(), [](char attendu, char lu) {
            return std::tolower(static_cast<unsigned char>(lu)) == attendu;
        });
    if (!local || nom.size() > longueurMax ||
        nom.find('\\', prefixe.size()) != std::string_view::npos) {
        return echec("nom de canal invalide : " + std::string(nom));
    }
    return {};
}
