#pragma once
// The overclock settings card: the card's limits and offsets, four presets, two sliders, and
// the apply and reset buttons. Its state belongs to the interface thread.
#include "gpu/gpuoc.h"
#include "interface/dessin.h"

#include <array>
#include <cstdint>
#include <string>

struct presetOC {
    const char* nom;
    std::int32_t coeur;
    std::int32_t memoire;
};
inline constexpr std::array<presetOC, 4> presetsOC = {{
    {"Désactivé", 0, 0},
    {"Léger", 60, 250},
    {"Moyen", 120, 500},
    {"Fort", 180, 800},
}};

struct etatCarteOC {
    bool charge = false;
    bool enCours = false;  // stays set until the card is to be read again
    bool curseursPrets = false;
    std::int32_t coeur = 0;  // the sliders
    std::int32_t memoire = 0;
    infoOC info;
    std::string nom;
    std::string erreur;  // of the last read, empty when none
};
extern etatCarteOC carteOCUI;

// Starts a read of the card on a worker, unless one has been started already.
void chargerOC();
// The card is read again at the next paint.
void oublierLectureOC();
// Applies the offsets (or takes them back to zero) behind the busy overlay, then tells the
// user with a toast.
void choisirOC(const std::string& preset, std::int32_t coeur, std::int32_t memoire);

// The slider ranges: the card's own, within what the interface offers.
struct plageOC {
    std::int32_t mini;
    std::int32_t maxi;
};
plageOC plageCoeur(const infoOC& info);
plageOC plageMemoire(const infoOC& info);

// Draws the card; answers the height used.
float reglagesGPU(dessin& d, float x, float y, float w);
