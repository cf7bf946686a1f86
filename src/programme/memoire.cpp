#include "programme/memoire.h"

#include "diagnostics/systeme.h"
#include "interface/langue.h"
#include "interface/tache.h"
#include "interface/toast.h"
#include "interface/unites.h"
#include "tools/turbo.h"

void libererRAM() {
    tache("Libération de la mémoire", []() -> etapeResultat {
        auto liberes = purgerMemoire();
        const auto veille = memoireEnVeille();
        return [liberes = std::move(liberes), veille] {
            mesures.memoireVeille = veille;
            if (!liberes) {
                toast(liberes.erreur().texte, true);
                return;
            }
            toast(taille(static_cast<std::uint64_t>(*liberes)) + tr(" de mémoire libérés !"),
                  false);
        };
    });
}
