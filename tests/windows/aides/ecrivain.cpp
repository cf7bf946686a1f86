// Rewrites one file atomically, alternating two contents, until it is killed.
// ecrivain CHEMIN EVENEMENT: signals the named event once, then loops forever.
// ecrivain CHEMIN --une-fois: writes once and ends.
#include "contenus_ecrivain.h"
#include "plateforme/windows/plateforme_windows.h"
#include "plateforme/windows/poignees_noyau.h"
#include "plateforme/windows/utf16.h"

#include <windows.h>

int main() {
    const auto arguments = systemeWindows()->arguments();
    if (arguments.size() != 2) return 2;
    auto fichiers = fichiersWindows();
    const auto& chemin = arguments[0];
    if (arguments[1] == "--une-fois")
        return fichiers->ecrireAtomique(chemin, contenuEcrivainA()) ? 1 : 0;
    auto nom = versUtf16(arguments[1]);
    if (!nom) return 2;
    PoigneeNoyau pret(OpenEventW(EVENT_MODIFY_STATE, FALSE, nom->c_str()));
    if (!pret) return 2;
    SetEvent(pret.get());
    const std::string contenus[] = {contenuEcrivainA(), contenuEcrivainB()};
    for (unsigned tour = 0;; ++tour) {
        if (fichiers->ecrireAtomique(chemin, contenus[tour % 2])) return 1;
    }
}
