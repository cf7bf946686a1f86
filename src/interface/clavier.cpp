// The keys: Escape closes what is on top, Enter answers a dialog.
#include "interface/evenements.h"
#include "interface/modale.h"
#include "interface/pages.h"
#include "interface/ui.h"

namespace {
// During a task only the dialog takes keys, as it alone takes clicks.
void echapPage() {
    if (ui.occupe || ui.ecran != VueFenetre::application) return;
    if (ui.menuSurvole) {
        ui.menuSurvole = false;
        redessiner();
    } else if (auto echap = echappementsPages[static_cast<std::size_t>(ui.pageCourante)]) {
        echap();
    }
}
}  // namespace

// A held key repeats: what it does runs once, at the press.
void toucheBas(Touche touche, bool repetee) {
    if (repetee) return;
    if (touche == Touche::entree) {
        validerModale();
    } else if (!modaleOuverte()) {
        echapPage();
    } else {
        annulerModale();
    }
}
