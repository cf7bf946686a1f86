#pragma once
// Support shared by the backend tests under Wine.
#include <string>

// Full Windows path of a file of the build, and of a helper program built beside the tests.
std::wstring dansLaConstruction(const std::wstring& chemin);
std::wstring cheminAide(const std::wstring& nom);
// True when scripts/prefixe.sh prepared the prefix with the demo PC and its stand-ins.
bool prefixePrepare();

// A fresh folder under the temporary folder, removed with its content at the end.
class DossierTemporaire {
  public:
    explicit DossierTemporaire(const std::wstring& nom = L"vellumtide-test");
    ~DossierTemporaire();
    DossierTemporaire(const DossierTemporaire&) = delete;
    DossierTemporaire& operator=(const DossierTemporaire&) = delete;

    const std::wstring& chemin() const { return chemin_; }
    std::string cheminUtf8() const;

  private:
    std::wstring chemin_;
};
