#include "plateforme/windows/chemin_executable.h"
#include "plateforme/windows/erreur_systeme.h"
#include "plateforme/windows/fenetre_principale.h"
#include "plateforme/windows/liaison.h"
#include "plateforme/windows/plateforme_windows.h"
#include "plateforme/windows/utf16.h"

#include <windows.h>

#include <commdlg.h>
#include <shellapi.h>

namespace {
constexpr UINT styleErreur = 16;
constexpr int afficherNormal = 1;

bool reussi(HINSTANCE resultat) { return reinterpret_cast<INT_PTR>(resultat) > 32; }

struct FonctionsDialogue {
    decltype(&::GetOpenFileNameW) GetOpenFileNameW = nullptr;
};

// comdlg32 is no known library: bound from the system folder only.
const Resultat<FonctionsDialogue>& dialogues() {
    static const auto table = [] {
        Liaison comdlg32(L"comdlg32.dll");
        FonctionsDialogue fonctions;
        comdlg32.lier(fonctions.GetOpenFileNameW, "GetOpenFileNameW");
        return comdlg32.fin(fonctions);
    }();
    return table;
}

// What the Recycle Bin of the drive holding `chemin` holds; none when that drive has none.
std::optional<std::int64_t> elementsCorbeille(const std::wstring& chemin) {
    std::wstring volume(MAX_PATH + 1, L'\0');
    SHQUERYRBINFO infos{};
    infos.cbSize = sizeof(infos);
    if (!GetVolumePathNameW(chemin.c_str(), volume.data(), MAX_PATH + 1) ||
        SHQueryRecycleBinW(volume.c_str(), &infos) != S_OK) {
        return std::nullopt;
    }
    return infos.i64NumItems;
}

// Label, pattern, label, pattern…: the layout of the dialog's filter list.
std::vector<std::string> textesFiltre(const std::vector<FiltreFichier>& filtres) {
    std::vector<std::string> textes;
    for (const auto& filtre : filtres) {
        textes.push_back(filtre.libelle);
        textes.push_back(filtre.motif);
    }
    return textes;
}

class ServiceShellWindows final : public ServiceShell {
  public:
    void message(const std::string& texte) override {
        auto texteW = versUtf16(texte);
        if (!texteW) return;
        MessageBoxW(fenetrePrincipale(), texteW->c_str(), L"Vellumtide", styleErreur);
    }

    void ouvrir(const std::string& cible, const std::string& parametres) override {
        auto cibleW = versUtf16(cible);
        auto parametresW = versUtf16(parametres);
        if (!cibleW || !parametresW) return;
        ShellExecuteW(fenetrePrincipale(), L"open", cibleW->c_str(),
                      parametresW->empty() ? nullptr : parametresW->c_str(), nullptr,
                      afficherNormal);
    }

    bool relancerEnAdmin(const std::string& parametres) override {
        auto parametresW = versUtf16(parametres);
        if (!parametresW) return false;
        return reussi(ShellExecuteW(nullptr, L"runas", cheminExecutableW().c_str(),
                                    parametresW->empty() ? nullptr : parametresW->c_str(), nullptr,
                                    afficherNormal));
    }

    void montrerAutreInstance() override {
        HWND autre = FindWindowW(classeFenetre, nullptr);
        if (!autre) return;
        if (IsIconic(autre)) ShowWindow(autre, SW_RESTORE);
        SetForegroundWindow(autre);
    }

    std::string choisirFichier(const std::string& titre,
                               const std::vector<FiltreFichier>& filtres) override {
        const auto& fonctions = dialogues();
        auto titreW = versUtf16(titre);
        auto filtreW = listeDoubleNul(textesFiltre(filtres));
        if (!fonctions || !titreW || !filtreW) return {};
        std::wstring tampon(1024, L'\0');
        OPENFILENAMEW ofn{};
        ofn.lStructSize = sizeof(ofn);
        ofn.hwndOwner = fenetrePrincipale();
        ofn.lpstrFilter = filtreW->c_str();
        ofn.lpstrFile = tampon.data();
        ofn.nMaxFile = static_cast<DWORD>(tampon.size());
        ofn.lpstrTitle = titreW->c_str();
        // Without OFN_NOCHANGEDIR the dialog moves the process's working folder for good.
        ofn.Flags = OFN_EXPLORER | OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST | OFN_NOCHANGEDIR;
        if (!fonctions->GetOpenFileNameW(&ofn)) return {};
        return depuisUtf16(tampon.c_str());
    }

    std::optional<ContenuCorbeille> corbeille() override {
        SHQUERYRBINFO infos{};
        infos.cbSize = sizeof(infos);
        if (SHQueryRecycleBinW(nullptr, &infos) != S_OK) return std::nullopt;
        return ContenuCorbeille{infos.i64NumItems, infos.i64Size};
    }

    bool aUneCorbeille(const std::string& chemin) override {
        const auto cheminW = versUtf16(chemin);
        return cheminW && elementsCorbeille(*cheminW).has_value();
    }

    Resultat<sortieCorbeille> versCorbeille(const std::string& chemin) override {
        auto cheminW = versUtf16(chemin);
        if (!cheminW) return cheminW.erreur();
        auto source = listeDoubleNul({chemin});
        if (!source) return source.erreur();
        // Without a bin the shell would delete for good: the caller does that itself, by a
        // walk that never follows a link.
        const auto avant = elementsCorbeille(*cheminW);
        if (!avant) return Erreur{"ce disque n'a pas de corbeille"};
        SHFILEOPSTRUCTW operation{};
        operation.hwnd = fenetrePrincipale();
        operation.wFunc = FO_DELETE;
        operation.pFrom = source->c_str();
        // The nuke warning outranks "no confirmation" for what the bin cannot hold: the shell
        // asks before deleting that for good, and nothing else.
        operation.fFlags =
            FOF_ALLOWUNDO | FOF_NOCONFIRMATION | FOF_WANTNUKEWARNING | FOF_SILENT | FOF_NOERRORUI;
        const int code = SHFileOperationW(&operation);
        const bool reste = GetFileAttributesW(cheminW->c_str()) != INVALID_FILE_ATTRIBUTES;
        if (reste && (operation.fAnyOperationsAborted || code == ERROR_CANCELLED)) {
            return sortieCorbeille::gardee;
        }
        if (code != 0 || operation.fAnyOperationsAborted || reste) {
            return Erreur{"impossible de mettre " + chemin + " à la corbeille"};
        }
        // The bin of that drive holds one more item when the entry went there. A bin that made
        // room by dropping older items reads as a delete for good: the report errs on the
        // side of telling.
        const auto apres = elementsCorbeille(*cheminW);
        return apres && *apres > *avant ? sortieCorbeille::corbeille : sortieCorbeille::definitive;
    }

    Statut viderCorbeille() override {
        constexpr DWORD sansRien = SHERB_NOCONFIRMATION | SHERB_NOPROGRESSUI | SHERB_NOSOUND;
        if (SHEmptyRecycleBinW(nullptr, nullptr, sansRien) != S_OK) {
            return echec("la corbeille n'a pas pu être vidée");
        }
        return {};
    }
};
}  // namespace

std::unique_ptr<ServiceShell> shellWindows() { return std::make_unique<ServiceShellWindows>(); }
