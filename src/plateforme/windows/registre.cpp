#include "plateforme/windows/erreur_systeme.h"
#include "plateforme/windows/plateforme_windows.h"
#include "plateforme/windows/poignee.h"
#include "plateforme/windows/utf16.h"

#include <windows.h>

namespace {
using Cle = Poignee<HKEY, RegCloseKey>;

// 64-bit keys are reached whatever the build of the process.
constexpr REGSAM vue64 = 0x100;
constexpr REGSAM accesEcriture = 0x2011F;

HKEY racineSysteme(Racine racine) {
    return racine == Racine::HKLM ? HKEY_LOCAL_MACHINE : HKEY_CURRENT_USER;
}

struct Ouverture {
    LSTATUS code = ERROR_SUCCESS;
    Cle cle;
};

Ouverture ouvrirCle(Racine racine, const std::wstring& chemin, REGSAM acces) {
    Ouverture o;
    o.code =
        RegOpenKeyExW(racineSysteme(racine), chemin.c_str(), 0, acces | vue64, o.cle.recevoir());
    return o;
}

Ouverture creerCle(Racine racine, const std::wstring& chemin) {
    Ouverture o;
    o.code =
        RegCreateKeyExW(racineSysteme(racine), chemin.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE,
                        accesEcriture, nullptr, o.cle.recevoir(), nullptr);
    return o;
}

// Absent keys and values are a normal answer, not an error.
bool estAbsent(LSTATUS code) { return code == ERROR_FILE_NOT_FOUND; }

Resultat<LectureRegistre> lireValeur(HKEY cle, const std::wstring& nom) {
    DWORD type = 0;
    DWORD taille = 0;
    LSTATUS code = RegQueryValueExW(cle, nom.c_str(), nullptr, &type, nullptr, &taille);
    if (estAbsent(code)) return LectureRegistre{};
    if (code != ERROR_SUCCESS) return erreurSysteme(code);
    Octets donnees(taille);
    if (taille != 0) {
        code = RegQueryValueExW(cle, nom.c_str(), nullptr, &type, donnees.data(), &taille);
        if (code != ERROR_SUCCESS) return erreurSysteme(code);
        donnees.resize(taille);
    }
    return LectureRegistre{true, type, std::move(donnees)};
}

std::vector<std::string> enumererSousCles(HKEY cle) {
    std::vector<std::string> noms;
    wchar_t nom[256];
    for (DWORD index = 0;; ++index) {
        DWORD longueur = static_cast<DWORD>(std::size(nom));
        if (RegEnumKeyExW(cle, index, nom, &longueur, nullptr, nullptr, nullptr, nullptr) !=
            ERROR_SUCCESS) {
            return noms;
        }
        noms.push_back(depuisUtf16({nom, longueur}));
    }
}

std::vector<std::string> enumererValeurs(HKEY cle) {
    std::vector<std::string> noms;
    std::wstring nom(16384, L'\0');
    for (DWORD index = 0;; ++index) {
        DWORD longueur = static_cast<DWORD>(nom.size());
        if (RegEnumValueW(cle, index, nom.data(), &longueur, nullptr, nullptr, nullptr, nullptr) !=
            ERROR_SUCCESS) {
            return noms;
        }
        noms.push_back(depuisUtf16({nom.data(), longueur}));
    }
}

class RegistreWindows final : public ServiceRegistre {
  public:
    Resultat<LectureRegistre> lire(Racine racine, const std::string& chemin,
                                   const std::string& nom) override {
        auto cheminW = versUtf16(chemin);
        auto nomW = versUtf16(nom);
        if (!cheminW) return cheminW.erreur();
        if (!nomW) return nomW.erreur();
        auto ouverte = ouvrirCle(racine, *cheminW, KEY_QUERY_VALUE);
        if (estAbsent(ouverte.code)) return LectureRegistre{};
        if (ouverte.code != ERROR_SUCCESS) return erreurSysteme(ouverte.code);
        return lireValeur(ouverte.cle.get(), *nomW);
    }

    Statut ecrire(Racine racine, const std::string& chemin, const std::string& nom,
                  std::uint32_t type, const Octets& donnees) override {
        auto cheminW = versUtf16(chemin);
        auto nomW = versUtf16(nom);
        if (!cheminW) return cheminW.erreur();
        if (!nomW) return nomW.erreur();
        auto creee = creerCle(racine, *cheminW);
        if (creee.code != ERROR_SUCCESS) return erreurSysteme(creee.code);
        const LSTATUS code = RegSetValueExW(creee.cle.get(), nomW->c_str(), 0, type,
                                            donnees.empty() ? nullptr : donnees.data(),
                                            static_cast<DWORD>(donnees.size()));
        if (code != ERROR_SUCCESS) return erreurSysteme(code);
        return {};
    }

    Statut supprimer(Racine racine, const std::string& chemin, const std::string& nom) override {
        auto cheminW = versUtf16(chemin);
        auto nomW = versUtf16(nom);
        if (!cheminW) return cheminW.erreur();
        if (!nomW) return nomW.erreur();
        auto ouverte = ouvrirCle(racine, *cheminW, KEY_SET_VALUE);
        if (estAbsent(ouverte.code)) return {};
        if (ouverte.code != ERROR_SUCCESS) return erreurSysteme(ouverte.code);
        const LSTATUS code = RegDeleteValueW(ouverte.cle.get(), nomW->c_str());
        if (code != ERROR_SUCCESS && !estAbsent(code)) return erreurSysteme(code);
        return {};
    }

    std::vector<std::string> sousCles(Racine racine, const std::string& chemin) override {
        auto cheminW = versUtf16(chemin);
        if (!cheminW) return {};
        auto ouverte = ouvrirCle(racine, *cheminW, KEY_ENUMERATE_SUB_KEYS);
        if (ouverte.code != ERROR_SUCCESS) return {};
        return enumererSousCles(ouverte.cle.get());
    }

    std::vector<std::string> nomsValeurs(Racine racine, const std::string& chemin) override {
        auto cheminW = versUtf16(chemin);
        if (!cheminW) return {};
        auto ouverte = ouvrirCle(racine, *cheminW, KEY_QUERY_VALUE);
        if (ouverte.code != ERROR_SUCCESS) return {};
        return enumererValeurs(ouverte.cle.get());
    }

    bool cleExiste(Racine racine, const std::string& chemin) override {
        auto cheminW = versUtf16(chemin);
        return cheminW && ouvrirCle(racine, *cheminW, KEY_QUERY_VALUE).code == ERROR_SUCCESS;
    }

    Statut supprimerCleVide(Racine racine, const std::string& chemin) override {
        auto cheminW = versUtf16(chemin);
        if (!cheminW) return cheminW.erreur();
        if (cheminW->empty()) return {};
        auto ouverte = ouvrirCle(racine, *cheminW, KEY_QUERY_VALUE);
        if (estAbsent(ouverte.code)) return {};
        if (ouverte.code != ERROR_SUCCESS) return erreurSysteme(ouverte.code);
        DWORD sousCles = 0;
        DWORD valeurs = 0;
        LSTATUS code =
            RegQueryInfoKeyW(ouverte.cle.get(), nullptr, nullptr, nullptr, &sousCles, nullptr,
                             nullptr, &valeurs, nullptr, nullptr, nullptr, nullptr);
        if (code != ERROR_SUCCESS) return erreurSysteme(code);
        if (sousCles != 0 || valeurs != 0) return {};
        code = RegDeleteKeyExW(racineSysteme(racine), cheminW->c_str(), vue64, 0);
        if (code != ERROR_SUCCESS && !estAbsent(code)) return erreurSysteme(code);
        return {};
    }
};
}  // namespace

std::unique_ptr<ServiceRegistre> registreWindows() { return std::make_unique<RegistreWindows>(); }
