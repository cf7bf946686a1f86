#include "plateforme/windows/bloc_environnement.h"
#include "plateforme/windows/erreur_systeme.h"
#include "plateforme/windows/ligne_commande.h"
#include "plateforme/windows/plateforme_windows.h"
#include "plateforme/windows/poignees_noyau.h"
#include "plateforme/windows/utf16.h"

#include <windows.h>

#include <aclapi.h>
#include <objbase.h>
#include <sddl.h>
#include <shlobj.h>
#include <shobjidl.h>

#include <array>

namespace {
// Owner Administrators; SYSTEM and Administrators full control, users read and execute, for
// the folder and everything below it; protected, so nothing comes from the parent, which the
// user owns.
constexpr wchar_t accesInstallation[] =
    L"O:BAD:PAI(A;OICI;FA;;;SY)(A;OICI;FA;;;BA)(A;OICI;0x1200a9;;;BU)";

void libererLocale(void* p) { LocalFree(p); }
using DescripteurLocal = Poignee<PSECURITY_DESCRIPTOR, libererLocale>;

template <class T>
void relacher(T* objet) {
    objet->Release();
}
template <class T>
using Com = Poignee<T*, relacher<T>>;

// COM for the calling thread while it lives, when it was not there already.
class SessionCom {
  public:
    SessionCom() : active_(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))) {}
    ~SessionCom() {
        if (active_) CoUninitialize();
    }
    SessionCom(const SessionCom&) = delete;
    SessionCom& operator=(const SessionCom&) = delete;

  private:
    bool active_;
};

Erreur erreurCom(HRESULT resultat) { return erreurSysteme(static_cast<unsigned long>(resultat)); }

PoigneeNoyau ouvrirPourLire(const std::wstring& chemin) {
    return fichierOuvert(CreateFileW(chemin.c_str(), FILE_READ_ATTRIBUTES,
                                     FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                     nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
}

// A descriptor in its text form, as the system writes it back: two descriptors that mean the
// same give the same text.
std::optional<std::wstring> texteDescripteur(PSECURITY_DESCRIPTOR descripteur) {
    LPWSTR texte = nullptr;
    if (!ConvertSecurityDescriptorToStringSecurityDescriptorW(
            descripteur, SDDL_REVISION_1, OWNER_SECURITY_INFORMATION | DACL_SECURITY_INFORMATION,
            &texte, nullptr)) {
        return std::nullopt;
    }
    DescripteurLocal garde(texte);
    return std::wstring(texte);
}

Resultat<DescripteurLocal> descripteurInstallation() {
    DescripteurLocal descripteur;
    if (!ConvertStringSecurityDescriptorToSecurityDescriptorW(accesInstallation, SDDL_REVISION_1,
                                                              descripteur.recevoir(), nullptr)) {
        return derniereErreur();
    }
    return descripteur;
}

Resultat<Com<IShellLinkW>> nouveauLien() {
    IShellLinkW* lien = nullptr;
    const HRESULT resultat = CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER,
                                              IID_IShellLinkW, reinterpret_cast<void**>(&lien));
    if (FAILED(resultat)) return erreurCom(resultat);
    return Com<IShellLinkW>(lien);
}

Resultat<Com<IPersistFile>> fichierDuLien(IShellLinkW* lien) {
    IPersistFile* fichier = nullptr;
    const HRESULT resultat =
        lien->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&fichier));
    if (FAILED(resultat)) return erreurCom(resultat);
    return Com<IPersistFile>(fichier);
}

Statut demarrer(const std::string& programme, std::wstring ligne, DWORD drapeaux,
                const wchar_t* dossier, std::wstring* environnement, bool cache) {
    auto programmeW = versUtf16(programme);
    if (!programmeW) return programmeW.erreur();
    STARTUPINFOW demarrage{};
    demarrage.cb = sizeof(demarrage);
    if (cache) {
        demarrage.dwFlags = STARTF_USESHOWWINDOW;
        demarrage.wShowWindow = SW_HIDE;
    }
    PROCESS_INFORMATION infos{};
    if (!CreateProcessW(programmeW->c_str(), ligne.data(), nullptr, nullptr, FALSE, drapeaux,
                        environnement ? environnement->data() : nullptr, dossier, &demarrage,
                        &infos)) {
        return derniereErreur();
    }
    CloseHandle(infos.hThread);
    CloseHandle(infos.hProcess);
    return {};
}

class InstallationWindows final : public ServiceInstallation {
  public:
    std::optional<IdentiteFichier> identite(const std::string& chemin) override {
        auto cheminW = versUtf16(chemin);
        if (!cheminW) return std::nullopt;
        const auto fichier = ouvrirPourLire(*cheminW);
        BY_HANDLE_FILE_INFORMATION infos{};
        if (!fichier || !GetFileInformationByHandle(fichier.get(), &infos)) return std::nullopt;
        return IdentiteFichier{infos.dwVolumeSerialNumber,
                               (std::uint64_t{infos.nFileIndexHigh} << 32) | infos.nFileIndexLow};
    }

    std::string cheminCourt(const std::string& chemin) override {
        auto cheminW = versUtf16(chemin);
        if (!cheminW) return chemin;
        const DWORD n = GetShortPathNameW(cheminW->c_str(), nullptr, 0);
        if (n == 0) return chemin;
        std::wstring court(n, L'\0');
        const DWORD ecrits = GetShortPathNameW(cheminW->c_str(), court.data(), n);
        if (ecrits == 0 || ecrits >= n) return chemin;
        court.resize(ecrits);
        return depuisUtf16(court);
    }

    Statut protegerDossier(const std::string& dossier) override {
        auto dossierW = versUtf16(dossier);
        if (!dossierW) return dossierW.erreur();
        auto descripteur = descripteurInstallation();
        if (!descripteur) return descripteur.erreur();
        PSID proprietaire = nullptr;
        PACL acces = nullptr;
        BOOL present = FALSE;
        BOOL parDefaut = FALSE;
        if (!GetSecurityDescriptorOwner(descripteur->get(), &proprietaire, &parDefaut) ||
            !GetSecurityDescriptorDacl(descripteur->get(), &present, &acces, &parDefaut)) {
            return derniereErreur();
        }
        const DWORD code =
            SetNamedSecurityInfoW(dossierW->data(), SE_FILE_OBJECT,
                                  OWNER_SECURITY_INFORMATION | DACL_SECURITY_INFORMATION |
                                      PROTECTED_DACL_SECURITY_INFORMATION,
                                  proprietaire, nullptr, acces, nullptr);
        if (code != ERROR_SUCCESS) return erreurSysteme(code);
        return {};
    }

    bool dossierProtege(const std::string& dossier) override {
        auto dossierW = versUtf16(dossier);
        auto voulu = descripteurInstallation();
        if (!dossierW || !voulu) return false;
        DescripteurLocal lu;
        if (GetNamedSecurityInfoW(dossierW->c_str(), SE_FILE_OBJECT,
                                  OWNER_SECURITY_INFORMATION | DACL_SECURITY_INFORMATION, nullptr,
                                  nullptr, nullptr, nullptr, lu.recevoir()) != ERROR_SUCCESS) {
            return false;
        }
        const auto texteLu = texteDescripteur(lu.get());
        return texteLu && texteLu == texteDescripteur(voulu->get());
    }

    Statut creerRaccourci(const std::string& lien, const Raccourci& r) override {
        auto lienW = versUtf16(lien);
        auto cibleW = versUtf16(r.cible);
        auto dossierW = versUtf16(r.dossierTravail);
        auto iconeW = versUtf16(r.icone);
        auto descriptionW = versUtf16(r.description);
        for (const auto* texte : {&lienW, &cibleW, &dossierW, &iconeW, &descriptionW}) {
            if (!*texte) return texte->erreur();
        }
        const SessionCom com;
        auto objet = nouveauLien();
        if (!objet) return objet.erreur();
        IShellLinkW* l = objet->get();
        for (HRESULT resultat :
             {l->SetPath(cibleW->c_str()), l->SetWorkingDirectory(dossierW->c_str()),
              l->SetIconLocation(iconeW->c_str(), r.indexIcone),
              l->SetDescription(descriptionW->c_str())}) {
            if (FAILED(resultat)) return erreurCom(resultat);
        }
        auto fichier = fichierDuLien(l);
        if (!fichier) return fichier.erreur();
        const HRESULT resultat = fichier->get()->Save(lienW->c_str(), TRUE);
        if (FAILED(resultat)) return erreurCom(resultat);
        return {};
    }

    Resultat<Raccourci> lireRaccourci(const std::string& lien) override {
        auto lienW = versUtf16(lien);
        if (!lienW) return lienW.erreur();
        const SessionCom com;
        auto objet = nouveauLien();
        if (!objet) return objet.erreur();
        IShellLinkW* l = objet->get();
        auto fichier = fichierDuLien(l);
        if (!fichier) return fichier.erreur();
        if (const HRESULT resultat = fichier->get()->Load(lienW->c_str(), STGM_READ);
            FAILED(resultat)) {
            return erreurCom(resultat);
        }
        std::array<wchar_t, 32768> tampon{};
        const int taille = static_cast<int>(tampon.size());
        Raccourci r;
        const auto texte = [&tampon] { return depuisUtf16(tampon.data()); };
        if (SUCCEEDED(l->GetPath(tampon.data(), taille, nullptr, SLGP_RAWPATH))) r.cible = texte();
        tampon[0] = L'\0';
        if (SUCCEEDED(l->GetWorkingDirectory(tampon.data(), taille))) r.dossierTravail = texte();
        tampon[0] = L'\0';
        if (SUCCEEDED(l->GetIconLocation(tampon.data(), taille, &r.indexIcone))) r.icone = texte();
        tampon[0] = L'\0';
        if (SUCCEEDED(l->GetDescription(tampon.data(), taille))) r.description = texte();
        return r;
    }

    Statut demarrerDetache(const std::string& programme, const std::vector<std::string>& arguments,
                           const std::string& dossierTravail) override {
        auto programmeW = versUtf16(programme);
        auto dossierW = versUtf16(dossierTravail);
        if (!programmeW) return programmeW.erreur();
        if (!dossierW) return dossierW.erreur();
        std::vector<std::wstring> argumentsW;
        for (const auto& argument : arguments) {
            auto argumentW = versUtf16(argument);
            if (!argumentW) return argumentW.erreur();
            argumentsW.push_back(std::move(*argumentW));
        }
        return demarrer(programme, ligneDeCommande(*programmeW, argumentsW), DETACHED_PROCESS,
                        dossierW->c_str(), nullptr, false);
    }

    Statut demarrerCache(const std::string& programme, const std::string& ligneDeCommande,
                         const VariablesEnvironnement& variables) override {
        auto ligneW = versUtf16(ligneDeCommande);
        if (!ligneW) return ligneW.erreur();
        auto bloc = blocEnvironnement(variables);
        if (!bloc) return bloc.erreur();
        // Started in the system folder, so no folder it deletes is its own.
        std::array<wchar_t, MAX_PATH> systeme{};
        if (GetSystemDirectoryW(systeme.data(), MAX_PATH) == 0) return derniereErreur();
        return demarrer(programme, std::move(*ligneW),
                        CREATE_NO_WINDOW | CREATE_UNICODE_ENVIRONMENT, systeme.data(), &*bloc,
                        true);
    }
};
}  // namespace

std::unique_ptr<ServiceInstallation> installationWindows() {
    return std::make_unique<InstallationWindows>();
}
