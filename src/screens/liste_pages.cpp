// The program's pages in menu order; the interface draws whichever is current.
#include "interface/pages.h"
#include "programme/jeux.h"
#include "screens/accueil.h"
#include "screens/applications.h"
#include "screens/demarrage.h"
#include "screens/diagnostic.h"
#include "screens/jeux.h"
#include "screens/nettoyage.h"
#include "screens/optimisations.h"
#include "screens/outils.h"
#include "screens/overclock.h"

const std::array<infoPage, nombrePages> pages = {{
    {"Accueil", 0xE80F, pageAccueil},
    {"Diagnostic", 0xE9D9, pageDiagnostic},
    {"Jeux", 0xE7FC, pageJeux},
    {"Optimisations", 0xE945, pageOptimisations},
    {"Overclock", 0xEC4A, pageOverclock},
    {"Applications", 0xE7B8, pageApplications},
    {"Nettoyage", 0xE74D, pageNettoyage},
    {"Démarrage", 0xE7E8, pageDemarrage},
    {"Outils", 0xE90F, pageOutils},
}};

const std::array<void (*)(), nombrePages> arriveesPages = {
    nullptr, nullptr, fermerFiche, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
};

const std::array<void (*)(), nombrePages> echappementsPages = {
    nullptr, nullptr, fermerFicheOuverte, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
};
