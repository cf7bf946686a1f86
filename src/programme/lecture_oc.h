#pragma once
// What the overclock card shows, read from the card on a worker, and the user's choice of
// offsets. Interface thread.
#include "gpu/gpuoc.h"

#include <cstdint>
#include <string>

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
