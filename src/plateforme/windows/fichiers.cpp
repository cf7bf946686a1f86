#include "plateforme/windows/erreur_systeme.h"
#include "plateforme/windows/plateforme_windows.h"
#include "plateforme/windows/poignees_noyau.h"
#include "plateforme/windows/utf16.h"

#include <windows.h>

#include <algorithm>
#include <atomic>

namespace {
constexpr DWORD morceauMax = 1u << 30;

Statut toutEcrire(HANDLE fichier, const std::string& contenu) {
    std::size_t ecrits = 0;
    while (ecrits < contenu.size()) {
        const DWORD morceau =
            static_cast<DWORD>(std::min<std::size_t>(contenu.size() - ecrits, morceauMax));
        DWORD fait = 0;
        if (!WriteFile(fichier, contenu.data() + ecrits, morceau, &fait, nullptr)) {
            return derniereErreur();
        }
        ecrits += fait;
    }
    return {};
}

Resultat<std::string> toutLire(HANDLE fichier) {
    LARGE_INTEGER taille{};
    if (!GetFileSizeEx(fichier, &taille)) return derniereErreur();
    std::string contenu(static_cast<std::size_t>(taille.QuadPart), '\0');
    std::size_t lus = 0;
    while (lus < contenu.size()) {
        const DWORD morceau =
            static_cast<DWORD>(std::min<std::size_t>(contenu.size() - lus, morceauMax));
        DWORD fait = 0;
        if (!ReadFile(fichier, contenu.data() + lus, morceau, &fait, nullptr)) {
            return derniereErreur();
        }
        if (fait == 0) break;
        lus += fait;
    }
    contenu.resize(lus);
    return contenu;
}

Resultat<PoigneeNoyau> creer(const std::wstring& chemin, DWORD disposition) {
    auto fichier = fichierOuvert(CreateFileW(chemin.c_str(), GENERIC_WRITE, 0, nullptr, disposition,
                                             FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!fichier) return derniereErreur();
    return fichier;
}

// Temporaries share a prefix with their target so that those a killed writer left behind
// are found and removed by the next write.
std::wstring prefixeTemporaire(const std::wstring& chemin) { return chemin + L".vtmp-"; }

std::wstring marqueProcessus() { return std::to_wstring(GetCurrentProcessId()) + L"-"; }

std::wstring nomTemporaire(const std::wstring& chemin) {
    static std::atomic<unsigned> compteur{0};
    return prefixeTemporaire(chemin) + marqueProcessus() + std::to_wstring(++compteur);
}

std::wstring dossierDe(const std::wstring& chemin) {
    const auto separateur = chemin.find_last_of(L"\\/");
    return separateur == std::wstring::npos ? std::wstring{} : chemin.substr(0, separateur + 1);
}

// A temporary still open in a live writer cannot be deleted, and this process's own are
// left to their writer: only the remains of dead writers go.
void supprimerTemporairesAbandonnes(const std::wstring& chemin) {
    const std::wstring prefixe = prefixeTemporaire(chemin);
    const std::wstring nomPrefixe = prefixe.substr(dossierDe(prefixe).size());
    const std::wstring notre = nomPrefixe + marqueProcessus();
    WIN32_FIND_DATAW trouve{};
    HANDLE recherche = FindFirstFileW((prefixe + L"*").c_str(), &trouve);
    if (recherche == INVALID_HANDLE_VALUE) return;
    Poignee<HANDLE, FindClose> fin(recherche);
    do {
        const std::wstring nom = trouve.cFileName;
        if (nom.starts_with(nomPrefixe) && !nom.starts_with(notre)) {
            DeleteFileW((dossierDe(chemin) + nom).c_str());
        }
    } while (FindNextFileW(recherche, &trouve));
}

Statut ecrireEtForcer(const std::wstring& temporaire, const std::string& contenu) {
    auto fichier = creer(temporaire, CREATE_NEW);
    if (!fichier) return fichier.erreur();
    if (auto erreur = toutEcrire(fichier->get(), contenu)) return erreur;
    if (!FlushFileBuffers(fichier->get())) return derniereErreur();
    return {};
}

Statut remplacer(const std::wstring& de, const std::wstring& vers) {
    if (!MoveFileExW(de.c_str(), vers.c_str(),
                     MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        return derniereErreur();
    }
    return {};
}

class FichiersWindows final : public ServiceFichiers {
  public:
    bool existe(const std::string& chemin) override {
        auto cheminW = versUtf16(chemin);
        return cheminW && GetFileAttributesW(cheminW->c_str()) != INVALID_FILE_ATTRIBUTES;
    }

    Resultat<std::string> lire(const std::string& chemin) override {
        auto cheminW = versUtf16(chemin);
        if (!cheminW) return cheminW.erreur();
        auto fichier = fichierOuvert(CreateFileW(
            cheminW->c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
            nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
        if (!fichier) return derniereErreur();
        return toutLire(fichier.get());
    }

    Statut ecrireAtomique(const std::string& chemin, const std::string& contenu) override {
        auto cheminW = versUtf16(chemin);
        if (!cheminW) return cheminW.erreur();
        supprimerTemporairesAbandonnes(*cheminW);
        const std::wstring temporaire = nomTemporaire(*cheminW);
        Statut erreur = ecrireEtForcer(temporaire, contenu);
        if (!erreur) erreur = remplacer(temporaire, *cheminW);
        if (erreur) DeleteFileW(temporaire.c_str());
        return erreur;
    }

    Statut ecrire(const std::string& chemin, const std::string& contenu) override {
        auto cheminW = versUtf16(chemin);
        if (!cheminW) return cheminW.erreur();
        auto fichier = creer(*cheminW, CREATE_ALWAYS);
        if (!fichier) return fichier.erreur();
        return toutEcrire(fichier->get(), contenu);
    }

    Statut renommer(const std::string& de, const std::string& vers) override {
        auto deW = versUtf16(de);
        auto versW = versUtf16(vers);
        if (!deW) return deW.erreur();
        if (!versW) return versW.erreur();
        if (!MoveFileExW(deW->c_str(), versW->c_str(), MOVEFILE_REPLACE_EXISTING)) {
            return derniereErreur();
        }
        return {};
    }
};
}  // namespace

std::unique_ptr<ServiceFichiers> fichiersWindows() { return std::make_unique<FichiersWindows>(); }
