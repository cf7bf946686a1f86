#include "interface/tache.h"

#include "core/globales.h"
#include "interface/langue.h"
#include "interface/toast.h"
#include "interface/ui.h"
#include "plateforme/plateforme.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <future>
#include <memory>
#include <system_error>
#include <thread>

namespace {
// False when the closure was dropped: the program is closing.
bool deposerUI(std::function<void()> fermeture) {
    if (!fileUI.deposer(std::move(fermeture))) return false;
    if (auto* f = plateforme().fenetre.get()) f->reveiller();
    return true;
}

etapeResultat etapeErreur(std::string valeur) {
    return [valeur = std::move(valeur)] { toast(tr("Erreur inattendue : ") + valeur, true); };
}

etapeResultat executer(const std::function<etapeResultat()>& travail) {
    try {
        return travail();
    } catch (const std::exception& e) {
        return etapeErreur(e.what());
    } catch (...) {
        return etapeErreur(tr("exception inconnue"));
    }
}

// The busy state ends on the interface thread, before the result step: that step may start
// the next task.
void travailler(const std::function<etapeResultat()>& travail, unsigned numero) {
    surUI([etape = executer(travail), numero] {
        if (numero != ui.numeroTache) return;
        ui.occupe = false;
        if (etape) etape();
    });
}

float largeurCarte(dessin& d) {
    return std::max(300.0F, 110 + d.mesure(ui.texteOccupe, 1, false, 4000, 15).w);
}
}  // namespace

bool tache(const std::string& libelle, std::function<etapeResultat()> travail,
           std::chrono::milliseconds delai) {
    if (ui.occupe) return false;
    ui.occupe = true;
    ui.texteOccupe = libelle;
    ui.finOccupe = maintenant() + std::chrono::duration<double>(delai).count();
    redessiner();
    try {
        std::thread([travail = std::move(travail), numero = ++ui.numeroTache] {
            travailler(travail, numero);
        }).detach();
    } catch (const std::system_error& e) {
        ui.occupe = false;
        toast(tr("Erreur inattendue : ") + e.what(), true);
        return false;
    }
    return true;
}

void echeanceTache() {
    if (!ui.occupe || maintenant() < ui.finOccupe) return;
    ui.occupe = false;
    ++ui.numeroTache;
    toast(tr("L'opération a pris trop de temps : elle a été abandonnée."), true);
    redessiner();
}

void enArrierePlan(std::function<etapeResultat()> travail) {
    std::thread([travail = std::move(travail)] {
        if (auto etape = executer(travail)) surUI(std::move(etape));
    }).detach();
}

void enArrierePlan(std::function<etapeResultat()> travail, std::function<void()> toujours) {
    try {
        std::thread([travail = std::move(travail), toujours] {
            surUI([toujours, etape = executer(travail)] {
                toujours();
                if (etape) etape();
            });
        }).detach();
    } catch (const std::system_error& e) {
        toujours();
        toast(tr("Erreur inattendue : ") + e.what(), true);
    }
}

void surUI(std::function<void()> fermeture) { deposerUI(std::move(fermeture)); }

void surUIAttendre(std::function<void()> fermeture) {
    // Shared with the closure: the interface thread may still be inside set_value when the
    // waiting worker wakes up and returns.
    auto fait = std::make_shared<std::promise<void>>();
    auto signal = fait->get_future();
    const bool deposee = deposerUI([fermeture = std::move(fermeture), fait] {
        fermeture();
        fait->set_value();
    });
    if (deposee) signal.wait();
}

void viderFileUI() {
    fileUI.vider();
    redessiner();
}

void dessinerOccupe(dessin& d) {
    dessinerVoileOccupe(d);
    dessinerSablier(d);
}

void dessinerVoileOccupe(dessin& d) {
    d.remplir(0xA0070B14, 84, 44, 1236, 796);
    const float b = largeurCarte(d);
    const float gauche = 702 - b / 2;
    carteSurvol(d, gauche, 406, b, 72, 16, 0);
    d.arc(0xFF2C2638, gauche + 42, 442, 13, 0, 360, 4);
    d.texte(ui.texteOccupe, 1, 0xFFF4F2FA, 0, gauche + 70, 422, b - 90, 40, 15);
}

void dessinerSablier(dessin& d) {
    const float gauche = 702 - largeurCarte(d) / 2;
    ui.angleOccupe = std::fmod(ui.angleOccupe + 400 * ui.dureeImage, 360.0F);
    d.arcDegrade(0xFFA78BFA, 0xFF8B5CF6, gauche + 42, 442, 13, ui.angleOccupe, 100, 4);
    ui.animEnCours = true;
}
