#include "lifecycle/retrait_tache.h"

#include "core/win32.h"

#include <chrono>

Statut retirerTacheDemarrage() {
    return lancer("schtasks", {"/Delete", "/TN", "Vellumtide", "/F"}, std::chrono::seconds(30))
        .erreur;
}
