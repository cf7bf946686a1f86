#include "plateforme/windows/chemin_executable.h"
#include "plateforme/windows/fenetre_principale.h"
#include "plateforme/windows/plateforme_windows.h"
#include "plateforme/windows/utf16.h"

#include <windows.h>

#include <shellapi.h>

namespace {
constexpr UINT styleErreur = 16;
constexpr int afficherNormal = 1;

bool reussi(HINSTANCE resultat) { return reinterpret_cast<INT_PTR>(resultat) > 32; }

class ShellWindows final : public ServiceShell {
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

    bool relancerEnAdmin() override {
        return reussi(ShellExecuteW(nullptr, L"runas", cheminExecutableW().c_str(), nullptr,
                                    nullptr, afficherNormal));
    }

    void montrerAutreInstance() override {
        HWND autre = FindWindowW(classeFenetre, nullptr);
        if (!autre) return;
        if (IsIconic(autre)) ShowWindow(autre, SW_RESTORE);
        SetForegroundWindow(autre);
    }
};
}  // namespace

std::unique_ptr<ServiceShell> shellWindows() { return std::make_unique<ShellWindows>(); }
