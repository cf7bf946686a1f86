#pragma once
// The simulated PC's window: it draws nothing and keeps what the interface asked of it, so
// that tests can look at captures, fields and repaint requests.
#include "composition_enregistree.h"
#include "plateforme/fenetre.h"

#include <atomic>
#include <map>
#include <vector>

struct ChampSimule {
    std::string indication;
    bool motDePasse = false;
    int longueurMax = 0;
    int styles = 0;
    RectPixels place;
    bool visible = false;
    int deplacements = 0;
    std::string texte;
};

class FenetreSimulee : public ServiceFenetre {
  public:
    RectPixels ecranUtile() override { return ecran_; }
    bool creer(RectPixels place) override;
    void montrer(bool minimisee) override;
    void minuterie(bool enMarche) override { minuterie_ = enMarche; }
    void boucle() override {}
    void invalider() override {
        ++invalidations_;
        pixelsInvalides_.reset();
    }
    void invaliderPixels(RectPixels zone) override {
        ++invalidations_;
        pixelsInvalides_ = zone;
    }
    void libererTampons() override {
        ++liberations_;
        composition_.libererSecondaires();
    }
    Composition* composition() override { return &composition_; }
    void armerMinuterie(Minuterie m, unsigned ms) override { minuteries_[m] = ms; }
    void arreterMinuterie(Minuterie m) override { minuteries_.erase(m); }
    void reveiller() override { ++reveils_; }
    void capturerSouris() override { capture_ = true; }
    void relacherSouris() override { capture_ = false; }
    void suivreSortie() override { ++suivis_; }
    void prendreFocus() override {
        ++focus_;
        champFocus_ = -1;
    }
    void minimiser() override { minimisee_ = true; }
    void demanderFermeture() override { ++fermetures_; }
    std::optional<std::pair<int, int>> curseur() override { return curseur_; }
    const Image* logo() override { return nullptr; }

    Champ creerChamp(const std::string& indication, bool motDePasse, int longueurMax,
                     int styles) override;
    void indication(Champ champ, const std::string& texte) override;
    void deplacerChamp(Champ champ, RectPixels place) override;
    void montrerChamp(Champ champ, bool visible) override;
    std::string texteChamp(Champ champ) override;
    void ecrireChamp(Champ champ, const std::string& texte) override {
        definirTexteChamp(champ, texte);
    }
    void focaliserChamp(Champ champ) override { champFocus_ = champ; }

    void definirEcran(RectPixels ecran) { ecran_ = ecran; }
    // The system refuses the window, as when the desktop is gone.
    void refuserCreation() { refusee_ = true; }
    void definirCurseur(std::optional<std::pair<int, int>> position) { curseur_ = position; }
    void definirTexteChamp(Champ champ, const std::string& texte);

    bool creee() const { return creee_; }
    RectPixels place() const { return place_; }
    bool minimisee() const { return minimisee_; }
    bool montree() const { return montree_; }
    bool capture() const { return capture_; }
    int invalidations() const { return invalidations_; }
    // What the last invalidation asked to paint; none for the whole window.
    std::optional<RectPixels> pixelsInvalides() const { return pixelsInvalides_; }
    int liberations() const { return liberations_; }
    bool minuterie() const { return minuterie_; }
    CompositionEnregistree& tampons() { return composition_; }
    // The one-shot timers armed and not fired or stopped, with their delay.
    const std::map<Minuterie, unsigned>& minuteries() const { return minuteries_; }
    void minuterieTiree(Minuterie m) { minuteries_.erase(m); }
    int reveils() const { return reveils_; }
    int suivis() const { return suivis_; }
    int focus() const { return focus_; }
    // The field holding the keyboard focus; -1 for the window itself.
    Champ champFocalise() const { return champFocus_; }
    int fermetures() const { return fermetures_; }
    const std::vector<ChampSimule>& champs() const { return champs_; }

  private:
    RectPixels ecran_{0, 0, 1920, 1040};
    bool refusee_ = false;
    bool creee_ = false;
    bool montree_ = false;
    bool minimisee_ = false;
    RectPixels place_;
    std::optional<std::pair<int, int>> curseur_;
    bool capture_ = false;
    int invalidations_ = 0;
    std::optional<RectPixels> pixelsInvalides_;
    int liberations_ = 0;
    bool minuterie_ = false;
    std::atomic<int> reveils_ = 0;
    int suivis_ = 0;
    int focus_ = 0;
    Champ champFocus_ = -1;
    int fermetures_ = 0;
    std::vector<ChampSimule> champs_;
    CompositionEnregistree composition_;
    std::map<Minuterie, unsigned> minuteries_;
};
