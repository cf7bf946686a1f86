#include "lifecycle/entree_desinstallation.h"

#include "core/chemin_windows.h"
#include "core/globales.h"
#include "plateforme/plateforme.h"
#include "settings/registre.h"

#include <cstdint>
#include <vector>

namespace {
valeurReg texteEntree(const char* nom, const std::string& texte) {
    return {"HKCU", cleDesinstallation, nom, 1, sz(texte)};
}

// Settings › Apps shows the size in KiB.
std::uint32_t tailleKio(const std::string& executable) {
    const auto entree = plateforme().fichiers->decrire(executable);
    return entree ? static_cast<std::uint32_t>((entree->taille + 1023) / 1024) : 0;
}

std::vector<valeurReg> valeursEntree(const std::string& executable) {
    return {
        texteEntree("DisplayName", "Vellumtide"),
        texteEntree("DisplayIcon", executable + ",0"),
        texteEntree("DisplayVersion", std::to_string(globales.build)),
        texteEntree("Publisher", "Vellumtide"),
        texteEntree("InstallLocation", dossierParent(executable)),
        dw("HKCU", cleDesinstallation, "EstimatedSize", tailleKio(executable)),
        dw("HKCU", cleDesinstallation, "NoModify", 1),
        dw("HKCU", cleDesinstallation, "NoRepair", 1),
        texteEntree("UninstallString", "\"" + executable + "\" " + argumentDesinstaller),
    };
}
}  // namespace

Statut ecrireEntreeDesinstallation(const std::string& executable) {
    for (const auto& v : valeursEntree(executable)) {
        if (auto statut = regWrite(v.Root, v.Path, v.Name, v.Type, v.Data)) return statut;
    }
    return {};
}

Statut supprimerEntreeDesinstallation() {
    for (const auto& nom : regValueNames("HKCU", cleDesinstallation)) {
        if (auto statut = regDelete("HKCU", cleDesinstallation, nom)) return statut;
    }
    if (auto statut = supprimerCleVide("HKCU", cleDesinstallation)) return statut;
    // The entries' key, when writing ours made it and nothing else is there.
    return supprimerCleVide("HKCU", dossierParent(cleDesinstallation));
}
