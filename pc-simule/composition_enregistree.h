#pragma once
// The simulated window's buffers: each keeps what was drawn into it, and every copy between
// them is counted, so tests see which kind of frame the interface composed.
#include "plateforme/composition.h"
#include "surface_enregistree.h"

#include <vector>

struct CopieCache {
    int x = 0;
    int y = 0;
    int ligneSource = 0;
};

class CompositionEnregistree : public Composition {
  public:
    int largeur() const override { return largeur_; }
    int hauteur() const override { return hauteur_; }
    void dessiner(bool depuisFond, const std::function<void(Surface&)>& trace) override;
    bool figer() override;
    bool reprendreFige() override;
    int largeurCache() const override { return largeurCache_; }
    int lignesCache() const override { return lignesCache_; }
    bool creerCache(int lignes) override;
    void dessinerCache(const std::function<void(Surface&)>& trace) override;
    void copierCache(int x, int y, int ligneSource) override;
    bool dessinerCalque(int largeur, int hauteur, bool translucide,
                        const std::function<void(Surface&)>& trace) override;
    bool copierCalque(int colonnes) override;
    bool poserCalque(int x, int largeur, int hauteur, int ligne) override;
    void libererSecondaires() override;

    // The client area; 0 × 0 is a window without buffers.
    void definirTaille(int largeur, int hauteur);
    // The system refuses the bitmaps from now on, as when memory runs out.
    void refuserBitmaps(bool refus) { refus_ = refus; }
    // Only the moving layer's bitmap is refused.
    void refuserCalque(bool refus) { refusCalque_ = refus; }

    const SurfaceEnregistree& arriere() const { return arriere_; }
    const SurfaceEnregistree& cache() const { return cache_; }
    const std::vector<CopieCache>& copies() const { return copies_; }
    int creationsCache() const { return creationsCache_; }
    int dessinsCache() const { return dessinsCache_; }
    // Frames drawn from the background, and freezes taken.
    int imagesCompletes() const { return imagesCompletes_; }
    int figements() const { return figements_; }
    int reprises() const { return reprises_; }
    bool figeePresente() const { return figeePresente_; }
    const SurfaceEnregistree& calque() const { return calque_; }
    int dessinsCalque() const { return dessinsCalque_; }
    // The columns of each copy of the layer.
    const std::vector<int>& copiesCalque() const { return copiesCalque_; }
    // The destination row of each blend of the layer.
    const std::vector<int>& posesCalque() const { return posesCalque_; }

  private:
    int largeur_ = 0;
    int hauteur_ = 0;
    bool refus_ = false;
    bool refusCalque_ = false;
    bool dansDessin_ = false;
    SurfaceEnregistree arriere_;
    SurfaceEnregistree fige_;
    SurfaceEnregistree cache_;
    SurfaceEnregistree calque_;
    bool calquePresent_ = false;
    int dessinsCalque_ = 0;
    std::vector<int> copiesCalque_;
    std::vector<int> posesCalque_;
    int hauteurCalque_ = 0;
    bool figeePresente_ = false;
    int largeurCache_ = 0;
    int lignesCache_ = 0;
    std::vector<CopieCache> copies_;
    int creationsCache_ = 0;
    int dessinsCache_ = 0;
    int imagesCompletes_ = 0;
    int figements_ = 0;
    int reprises_ = 0;
};
