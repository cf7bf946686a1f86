#pragma once
// The program's one window over user32: its class, the message loop, the window procedure,
// the paint through two off-screen buffers, and the native edit fields.
#include "interface/cadence.h"
#include "plateforme/fenetre.h"
#include "plateforme/windows/champs_windows.h"
#include "plateforme/windows/journal_images.h"
#include "plateforme/windows/poignee.h"
#include "plateforme/windows/poignees_noyau.h"
#include "plateforme/windows/tampons.h"

#include <windows.h>

#include <atomic>
#include <memory>

// Posted from any thread: the interface queue holds closures to run.
inline constexpr UINT messageReveil = WM_APP + 1;
inline constexpr UINT_PTR minuterieSeconde = 2;
// The boxes drawn around the edit fields have this colour: the fields look drawn into them.
inline constexpr COLORREF fondChamps = RGB(32, 27, 44);

class FenetreWindows final : public ServiceFenetre {
  public:
    FenetreWindows() = default;
    ~FenetreWindows() override;
    FenetreWindows(const FenetreWindows&) = delete;
    FenetreWindows& operator=(const FenetreWindows&) = delete;

    RectPixels ecranUtile() override;
    bool creer(RectPixels place) override;
    void montrer(bool minimisee) override;
    void minuterie(bool enMarche) override;
    void boucle() override;
    void invalider() override;
    void invaliderPixels(RectPixels zone) override;
    void libererTampons() override;
    Composition* composition() override { return &tampons_; }
    void armerMinuterie(Minuterie m, unsigned ms) override;
    void arreterMinuterie(Minuterie m) override;
    void reveiller() override;
    void capturerSouris() override;
    void relacherSouris() override;
    void suivreSortie() override;
    void prendreFocus() override;
    void minimiser() override;
    void demanderFermeture() override;
    std::optional<std::pair<int, int>> curseur() override;
    const Image* logo() override;

    Champ creerChamp(const std::string& indication, bool motDePasse, int longueurMax,
                     int styles) override;
    void indication(Champ champ, const std::string& texte) override;
    void deplacerChamp(Champ champ, RectPixels place) override;
    void montrerChamp(Champ champ, bool visible) override;
    std::string texteChamp(Champ champ) override;
    void ecrireChamp(Champ champ, const std::string& texte) override;
    void focaliserChamp(Champ champ) override;

    HWND fenetre() const { return fenetre_.get(); }
    const ChampsWindows& champs() const { return champs_; }
    // The window procedure, once the window knows its service.
    LRESULT traiter(HWND fenetre, UINT message, WPARAM w, LPARAM l);

  private:
    using Fenetre = Poignee<HWND, DestroyWindow>;
    using PinceauGdi = Poignee<HBRUSH, DeleteObject>;
    using PoliceGdi = Poignee<HFONT, DeleteObject>;

    void peindre();
    LRESULT couleursChamp(HDC contexte);
    void commande(WPARAM w, LPARAM l);
    void taille(WPARAM w);
    // Until the next frame's time, or a message comes first.
    void attendreImage(double duree);

    Fenetre fenetre_;
    // What other threads post to: cleared when the window is destroyed.
    std::atomic<HWND> destinataire_{nullptr};
    PinceauGdi fondChamps_;
    PoliceGdi policeChamps_;
    ChampsWindows champs_;
    TamponsPeinture tampons_;
    JournalImages journalImages_;
    cadenceImages cadence_{cadenceImages::periodeDe(0)};
    PoigneeNoyau minuterieImages_;
    bool logoLu_ = false;
    std::unique_ptr<Image> logo_;
};

LRESULT CALLBACK procedureFenetre(HWND fenetre, UINT message, WPARAM w, LPARAM l);
