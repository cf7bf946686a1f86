#pragma once
// The display stack of the simulated PC: a settable scale, and images known by their size.
#include "plateforme/graphique.h"

#include <mutex>

class GraphiqueSimule : public ServiceGraphique {
  public:
    float initDPI() override;
    bool initGDIPlus() override;
    // Reads only a PNG's signature and header, or a whole JPEG's frame header: enough for the
    // callers, which lay images out.
    std::unique_ptr<Image> chargerImage(const Octets& octets) override;
    std::unique_ptr<Image> vignette(const Image& source, int largeur, int hauteur) override;

    void definirEchelle(float echelle);
    void definirDemarrageGDIPlus(bool reussi);

  private:
    mutable std::mutex verrou_;
    float echelle_ = 1.0f;
    bool gdiPlus_ = true;
};
