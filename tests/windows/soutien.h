#pragma once
// Support shared by the backend tests under Wine.
#include "plateforme/windows/poignee.h"

#include <windows.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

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

int relacherContexteEcran(HDC contexte);
// The screen's device context, that buffers are made compatible with.
class ContexteEcran : public Poignee<HDC, relacherContexteEcran> {
  public:
    ContexteEcran() : Poignee(GetDC(nullptr)) {}
};

class TamponsPeinture;

// Every animation at its end, as after the user stopped, then one ordinary full frame.
void reposerImages(TamponsPeinture& tampons);
// The back buffer's pixels, GDI flushed.
std::vector<std::uint32_t> pixelsArriere(const TamponsPeinture& tampons);

// Two frames of the same size, 0xAARRGGBB, `largeur` pixels a row: how many pixels differ,
// and where.
struct EcartsImages {
    std::size_t differents = 0;
    std::string ou;
};
EcartsImages comparerImages(const std::vector<std::uint32_t>& a,
                            const std::vector<std::uint32_t>& b, int largeur);
