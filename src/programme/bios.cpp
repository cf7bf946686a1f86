#include "programme/bios.h"

#include "core/win32.h"
#include "interface/modale.h"
#include "interface/tache.h"
#include "interface/toast.h"
#include "interface/ui.h"

resultatsBIOS biosLu;

namespace {
void lancerRedemarrageBIOS() {
    enArrierePlan([]() -> etapeResultat {
        if (!lancer("shutdown", {"/r", "/fw", "/t", "0"}).erreur) return {};
        return [] {
            toast(
                "Impossible d'ouvrir le BIOS depuis Windows sur ce PC : appuie sur Suppr ou "
                "F2 au démarrage.",
                true);
        };
    });
}
}  // namespace

void lireBIOS() {
    if (biosLu.lance) return;
    biosLu.lance = true;
    enArrierePlan(
        []() -> etapeResultat {
            resultatsBIOS lu;
            lu.xmp = verifierXMP();
            lu.reBAR = verifierReBAR();
            const auto mode = verifierDemarrage();
            lu.demarrage = mode.etat;
            lu.uefi = mode.uefi;
            lu.lance = lu.lus = true;
            return [lu = std::move(lu)] {
                biosLu = lu;
                redessiner();
            };
        },
        // A reading that threw shows each state as one that cannot be checked.
        [] { biosLu.lus = true; });
}

void redemarrerBIOS() {
    ouvrirModale(false, "Redémarrer dans le BIOS ?",
                 "Le PC redémarre tout de suite et ouvre directement le BIOS. Enregistre ton "
                 "travail avant. Active les réglages marqués « À modifier », puis « Save & Exit ».",
                 0xE7E8, 0xFFF5A524,
                 {{"Annuler", false, false, nullptr, true},
                  {"Redémarrer", true, false, lancerRedemarrageBIOS}});
}
