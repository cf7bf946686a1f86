#include "games/reglages_jeu.h"

#include "core/chemin_windows.h"
#include "core/donnees.h"
#include "core/texte.h"
#include "games/exe_systeme.h"
#include "games/fusion.h"
#include "games/jeuxconfig.h"
#include "settings/reglage_registre.h"

namespace {
const std::string cleIFEO =
    "SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion\\Image File Execution Options";
const std::string cleGPU = "Software\\Microsoft\\DirectX\\UserGpuPreferences";
const std::string cleCouches =
    "Software\\Microsoft\\Windows NT\\CurrentVersion\\AppCompatFlags\\Layers";
const std::string drapeauPleinEcran = "DISABLEDXMAXIMIZEDWINDOWEDMODE";

constexpr std::array<const char*, 3> prefixes = {"jeu-prio:", "jeu-gpu:", "jeu-fse:"};

InfoReglage info(const std::string& id, const std::string& nom) {
    InfoReglage i;
    i.ID = id;
    i.Nom = nom;
    return i;
}

std::unique_ptr<Reglage> priorite(const std::string& nom, const std::string& exe) {
    const auto cle = cleIFEO + "\\" + exe + "\\PerfOptions";
    const std::vector<valeurReg> valeurs{dw("HKLM", cle, "CpuPriorityClass", 3)};
    return std::make_unique<reglageRegistre>(
        info(prefixes[0] + cleChemin(exe), nom + " : priorité haute"),
        [valeurs] { return valeurs; });
}

std::unique_ptr<Reglage> gpu(const std::string& nom, const std::string& chemin) {
    return std::make_unique<reglageRegistre>(
        info(prefixes[1] + cleChemin(chemin), nom + " : GPU performance"),
        [chemin] {
            return std::vector<valeurReg>{
                fusionnerCle("HKCU", cleGPU, chemin, "GpuPreference", "2")};
        },
        std::vector<lieuReg>{lieuFixe("HKCU", cleGPU, chemin)});
}

std::unique_ptr<Reglage> pleinEcran(const std::string& nom, const std::string& chemin) {
    return std::make_unique<reglageRegistre>(
        info(prefixes[2] + cleChemin(chemin), nom + " : plein écran"),
        [chemin] {
            return std::vector<valeurReg>{
                fusionnerDrapeau("HKCU", cleCouches, chemin, drapeauPleinEcran)};
        },
        std::vector<lieuReg>{lieuFixe("HKCU", cleCouches, chemin)});
}

std::unique_ptr<Reglage> reglageDuChemin(const std::string& nom, const std::string& chemin,
                                         int type) {
    // A value name Windows never looks up would show as in force and do nothing.
    const auto propre = cheminPropre(chemin);
    if (!propre || !estAbsolu(*propre)) return nullptr;
    const auto exe = nomFichier(*propre);
    if (exe.empty()) return nullptr;
    switch (static_cast<typeJeu>(type)) {
        case typeJeu::priorite:
            return priorite(nom, exe);
        case typeJeu::gpu:
            return gpu(nom, *propre);
        case typeJeu::pleinEcran:
            return pleinEcran(nom, *propre);
    }
    return nullptr;
}
}  // namespace

std::unique_ptr<Reglage> reglageJeu(const std::string& nom, const std::string& chemin, bool,
                                    std::uint32_t, int type) {
    // The priority is keyed on the file name alone: it would reach Windows' own process.
    if (exeSysteme(nomFichier(chemin))) return nullptr;
    return reglageDuChemin(nom, chemin, type);
}

std::vector<EtatJeu> etatJeux(const std::vector<Jeu>& jeux) {
    std::vector<EtatJeu> etats;
    etats.reserve(jeux.size());
    for (const auto& jeu : jeux) {
        EtatJeu etat;
        for (int type = 0; type < 3; ++type) {
            if (auto reglage = reglageJeu(jeu.Nom, jeu.Chemin, jeu.Perso, jeu.AppID, type)) {
                etat.actif[type] = reglage->EstActif();
                etat.annulable[type] = aSauvegarde(reglage->Info().ID);
            }
        }
        etats.push_back(etat);
    }
    return etats;
}

std::vector<std::string> sauvegardesJeux() {
    std::vector<std::string> ids;
    for (const auto& [id, valeur] : sauvegardesDebutant("jeu-")) ids.push_back(id);
    return ids;
}

std::unique_ptr<Reglage> reglageDeSauvegarde(const std::string& id) {
    if (id.starts_with("jeu-gfx:")) return reglageConfigDeSauvegarde(id);
    for (int type = 0; type < 3; ++type) {
        const std::string prefixe = prefixes[type];
        if (!id.starts_with(prefixe)) continue;
        const auto reste = id.substr(prefixe.size());
        if (type == 0) {
            if (reste.empty() || reste.find_first_of("\\/") != std::string::npos) return nullptr;
            return priorite(reste, reste);
        }
        // What an earlier version wrote is undone whatever the name.
        auto reglage = reglageDuChemin(nomFichier(reste), reste, type);
        // Only an ID the setting itself would give: a clean path, nothing rewritten.
        if (!reglage || reglage->Info().ID != id) return nullptr;
        return reglage;
    }
    return nullptr;
}
