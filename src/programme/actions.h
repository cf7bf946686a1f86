#pragma once
// What the user does to the settings: one toggle, the one-click optimisation, undoing
// everything, restarting the PC. Called on the interface thread; the work runs as a task.
#include "plateforme/resultat.h"
#include "settings/reglage.h"

#include <functional>
#include <string>
#include <vector>

// Applies the setting at that index of the displayed list when it is not in force, else
// undoes it.
void basculerReglage(int index);
// Switches the setting of that identifier on when it is not in force; never off. An unknown
// identifier does nothing.
void activerReglage(const std::string& id);

// Called back on the interface thread with the number of changes, the problems in the
// order met and the restore point's error.
using finAppliquer =
    std::function<void(int changements, const std::vector<std::string>& problemes, Statut point)>;

// The task shared by the one-click optimisation and the undo-all.
void appliquer(bool pointRestauration, const std::string& texteOccupe, bool annuler,
               std::function<bool(const InfoReglage&)> filtre, finAppliquer fin);
// Everything undo-all puts back, on the calling worker: the problems in the order met.
std::vector<std::string> toutRemettre();
void optimiserMaintenant();
void toutAnnuler();
// The summary toast of a run: singular for 0 or 1 change, error style with problems.
void resumer(int changements, const std::vector<std::string>& problemes,
             const std::string& singulier, const std::string& pluriel);

void redemarrer();
void lancerRedemarrage();
