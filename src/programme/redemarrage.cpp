#include "core/win32.h"
#include "interface/modale.h"
#include "interface/toast.h"
#include "programme/actions.h"

void redemarrer() {
    ouvrirModale(
        false, "Redémarrer le PC ?",
        "Enregistre ton travail avant : le PC va redémarrer dans quelques secondes.", 0xE7E8,
        0xFFF5A524,
        {{"Annuler", false, false, nullptr, true}, {"Redémarrer", true, false, lancerRedemarrage}});
}

void lancerRedemarrage() {
    if (lancer("shutdown", {"/r", "/t", "5"}).erreur) {
        toast("Impossible de redémarrer automatiquement.", true);
    } else {
        toast("Redémarrage dans 5 secondes…", false);
    }
}
