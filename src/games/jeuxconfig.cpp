#include "games/jeuxconfig.h"

#include "core/chemin_windows.h"
#include "core/donnees.h"
#include "core/texte.h"
#include "games/contenu_sauvegarde.h"
#include "games/liste_dossier.h"
#include "games/steam.h"
#include "plateforme/plateforme.h"
#include "settings/registre.h"
#include "settings/sauvegarde_lue.h"

#include <algorithm>
#include <map>
#include <set>

namespace {
const std::string prefixeId = "jeu-gfx:";
const std::string texteFerme = "ferme le jeu avant de changer ses réglages graphiques";
const std::string texteFermeAnnuler = "ferme le jeu avant de remettre ses réglages graphiques";
const std::string texteLancer =
    "lance le jeu une fois pour qu'il crée son fichier de réglages, puis réessaie";
const std::string texteLire = "impossible de lire les réglages du jeu";
const std::string texteEcrire =
    "impossible d'écrire les réglages du jeu (fichier en lecture seule ?)";
const std::string texteRemettre = "impossible de remettre les réglages du jeu";
const std::string texteInconnu =
    "aucun réglage connu dans le fichier du jeu (format inattendu) : rien n'a été changé";
const std::string texteLien =
    "un fichier de réglages du jeu est atteint par un lien : rien n'a été changé";

std::vector<std::string> segments(const std::string& chemin) {
    std::vector<std::string> morceaux;
    std::size_t debut = 0;
    while (debut <= chemin.size()) {
        const auto fin = std::min(chemin.find('\\', debut), chemin.size());
        if (fin > debut) morceaux.push_back(chemin.substr(debut, fin - debut));
        debut = fin + 1;
    }
    return morceaux;
}

bool joker(const std::string& segment) { return segment.find_first_of("*?") != std::string::npos; }

// Wildcards of one name, without regard to case.
bool correspond(std::string_view nom, std::string_view motif) {
    std::size_t n = 0, m = 0, etoile = std::string_view::npos, reprise = 0;
    while (n < nom.size()) {
        if (m < motif.size() &&
            (motif[m] == '?' || minuscules(motif.substr(m, 1)) == minuscules(nom.substr(n, 1)))) {
            ++n;
            ++m;
        } else if (m < motif.size() && motif[m] == '*') {
            etoile = m++;
            reprise = n;
        } else if (etoile != std::string_view::npos) {
            m = etoile + 1;
            n = ++reprise;
        } else {
            return false;
        }
    }
    while (m < motif.size() && motif[m] == '*') ++m;
    return m == motif.size();
}

void developper(const std::string& dossier, const std::vector<std::string>& motif, std::size_t i,
                std::vector<std::string>& trouves) {
    if (i == motif.size()) {
        if (existe(dossier)) trouves.push_back(dossier);
        return;
    }
    if (!joker(motif[i])) {
        developper(joindre(dossier, motif[i]), motif, i + 1, trouves);
        return;
    }
    const bool dernier = i + 1 == motif.size();
    for (const auto& entree : entreesTriees(dossier).value_or(std::vector<EntreeDossier>{})) {
        if (entree.lien || entree.dossier == dernier || !correspond(entree.nom, motif[i])) continue;
        developper(joindre(dossier, entree.nom), motif, i + 1, trouves);
    }
}

std::string variable(const char* nom) { return plateforme().systeme->variable(nom); }

motifFichier sous(const std::string& base, const std::string& relatif) {
    return {cheminPropre(base).value_or(""), relatif};
}

configJeu recette(std::string desc, std::vector<motifFichier> motifs, modification modifier,
                  std::vector<std::string> executables) {
    return {std::move(desc), std::move(motifs), std::move(modifier), false, std::move(executables)};
}

valeursCles toutes(std::initializer_list<const char*> cles, const std::string& valeur) {
    valeursCles v;
    for (const auto* cle : cles) v[cle] = valeur;
    return v;
}

bool dossierExiste(const std::string& chemin) {
    const auto entree = plateforme().fichiers->decrire(chemin);
    return entree && entree->dossier && !entree->lien;
}

bool processusDe(const std::vector<std::string>& noms, const std::string& exe) {
    for (const auto& nom : noms) {
        const auto bas = cleChemin(nom);
        const bool prefixe = exe.ends_with('*');
        if (prefixe ? bas.starts_with(exe.substr(0, exe.size() - 1)) : bas == exe) return true;
    }
    return false;
}

// The backup as stored: path to encoded content. None when it does not decode or names a
// path the recipe never writes.
std::optional<std::map<std::string, std::string>> sauvegardeLue(const configJeu& cfg,
                                                                const json& brut) {
    if (!brut.is_object()) return std::nullopt;
    std::map<std::string, std::string> contenus;
    for (const auto& [chemin, valeur] : brut.items()) {
        if (!valeur.is_string() || !cfg.admet(chemin)) return std::nullopt;
        const auto texte = valeur.get<std::string>();
        if (texte != marqueurAbsent && !decoderContenu(texte)) return std::nullopt;
        contenus[chemin] = texte;
    }
    return contenus;
}

// What the other graphics-file backups hold for the file. The executables of one game
// (Apex's two, Garry's Mod's two, both GTA V editions) share their files.
std::vector<std::string> copiesAilleurs(const std::string& id, const std::string& fichier) {
    std::vector<std::string> textes;
    const auto cle = cleChemin(fichier);
    for (const auto& [autre, brut] : sauvegardesDebutant(prefixeId)) {
        if (autre == id || !brut.is_object()) continue;
        for (const auto& [chemin, valeur] : brut.items()) {
            if (cleChemin(chemin) != cle || !valeur.is_string()) continue;
            auto texte = valeur.get<std::string>();
            if (texte == marqueurAbsent || decoderContenu(texte)) {
                textes.push_back(std::move(texte));
            }
        }
    }
    return textes;
}

// The user's own content among a file's backups: the first that the edit would still change.
// Earlier versions let a second executable back up the copy the first one had edited.
std::string contenuOrigine(const configJeu& cfg, const std::vector<std::string>& textes) {
    for (const auto& texte : textes) {
        if (texte == marqueurAbsent) return texte;
        const auto contenu = decoderContenu(texte);
        const auto modifie = cfg.modifier(*contenu);
        if (!modifie || *modifie != *contenu) return texte;
    }
    return textes.front();
}

// The backups once the files are back: this one gone, the files dropped from the backups that
// share them, and a backup left without a file gone too.
std::map<std::string, std::optional<json>> sansLesFichiersRemis(
    const std::string& id, const std::map<std::string, std::string>& remis) {
    std::set<std::string> cles;
    for (const auto& [fichier, texte] : remis) cles.insert(cleChemin(fichier));
    std::map<std::string, std::optional<json>> changements{{id, std::nullopt}};
    for (const auto& [autre, brut] : sauvegardesDebutant(prefixeId)) {
        if (autre == id || !brut.is_object()) continue;
        json reste = json::object();
        for (const auto& [chemin, valeur] : brut.items()) {
            if (!cles.contains(cleChemin(chemin))) reste[chemin] = valeur;
        }
        if (reste.size() == brut.size()) continue;
        changements[autre] = reste.empty() ? std::nullopt : std::optional<json>(std::move(reste));
    }
    return changements;
}
}  // namespace

std::vector<std::string> configJeu::fichiers() const {
    std::vector<std::string> trouves;
    for (const auto& motif : motifs) {
        if (motif.base.empty()) continue;
        if (creer) {
            trouves.push_back(joindre(motif.base, motif.relatif));
            continue;
        }
        developper(motif.base, segments(motif.relatif), 0, trouves);
    }
    return trouves;
}

bool configJeu::admet(const std::string& chemin) const {
    const auto propre = cheminPropre(chemin);
    if (!propre || *propre != chemin) return false;
    for (const auto& motif : motifs) {
        if (motif.base.empty() || !dansDossier(chemin, motif.base)) continue;
        const auto reste = segments(chemin.substr(motif.base.size()));
        const auto attendu = segments(motif.relatif);
        if (reste.size() != attendu.size()) continue;
        bool ok = true;
        for (std::size_t i = 0; ok && i < reste.size(); ++i) ok = correspond(reste[i], attendu[i]);
        if (ok) return true;
    }
    return false;
}

bool configJeu::parUnLien(const std::string& chemin) const {
    for (const auto& motif : motifs) {
        if (motif.base.empty() || !dansDossier(chemin, motif.base)) continue;
        auto courant = motif.base;
        for (const auto& segment : segments(chemin.substr(motif.base.size()))) {
            courant = joindre(courant, segment);
            const auto entree = plateforme().fichiers->decrire(courant);
            if (entree && entree->lien) return true;
        }
        return false;
    }
    return true;
}

std::string dossierDocuments() {
    const auto personnel =
        regTexte("HKCU", "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders",
                 "Personal");
    if (!personnel.empty()) return personnel;
    return joindre(variable("USERPROFILE"), "Documents");
}

std::string dossierGMod(const std::string& executable) {
    auto dossier = dossierParent(executable);
    for (int n = 0; n < 4 && !dossier.empty(); ++n) {
        const auto gmod = joindre(dossier, "garrysmod");
        if (dossierExiste(joindre(gmod, "cfg"))) return gmod;
        const auto parent = dossierParent(dossier);
        if (parent == dossier) break;
        dossier = parent;
    }
    return {};
}

std::optional<configJeu> configPourJeu(const std::string&, const std::string& chemin, bool,
                                       std::uint32_t) {
    const auto propre = cheminPropre(chemin);
    if (!propre) return std::nullopt;
    const auto exe = cleChemin(nomFichier(*propre));
    const auto locale = variable("LOCALAPPDATA");
    const auto documents = dossierDocuments();
    const auto estUn = [&](std::initializer_list<const char*> noms) {
        for (const auto* nom : noms) {
            if (exe == nom) return true;
        }
        return false;
    };
    if (exe.starts_with("fortniteclient")) {
        return recette(
            "Qualité Faible partout (vue, ombres, effets, textures, post-traitement), flou de "
            "mouvement et synchro verticale coupés.",
            {sous(locale, "FortniteGame\\Saved\\Config\\WindowsClient\\GameUserSettings.ini")},
            remplacerUE(toutes({"bMotionBlur", "bUseVSync", "bShowGrass"}, "False")),
            {"fortniteclient*"});
    }
    if (estUn({"r5apex.exe", "r5apex_dx12.exe"})) {
        return recette(
            "Ombres, occlusion ambiante, éclairage volumétrique, anti-crénelage et effets au "
            "minimum, synchro verticale coupée.",
            {sous(variable("USERPROFILE"), "Saved Games\\Respawn\\Apex\\local\\videoconfig.txt")},
            remplacerKV(
                toutes({"setting.csm_enabled", "setting.shadow_enable", "setting.ssao_enabled",
                        "setting.volumetric_lighting", "setting.mat_antialias_mode",
                        "setting.mat_vsync_mode", "setting.particle_cpu_level",
                        "setting.mat_depthfeather_enable", "setting.dvs_enable",
                        "setting.cl_ragdoll_maxcount", "setting.mat_vsync"},
                       "0")),
            {"r5apex.exe", "r5apex_dx12.exe"});
    }
    if (exe == "cs2.exe") {
        return recette(
            "Ombres, textures, effets, occlusion ambiante, anti-crénelage et shaders au minimum, "
            "synchro verticale coupée.",
            {sous(dossierSteam(), "userdata\\*\\730\\local\\cfg\\cs2_video.txt")},
            remplacerKV(
                toutes({"setting.videocfg_shadow_quality", "setting.videocfg_dynamic_shadows",
                        "setting.videocfg_texture_detail", "setting.videocfg_particle_detail",
                        "setting.videocfg_ao_detail", "setting.shaderquality",
                        "setting.msaa_samples", "setting.r_csgo_cmaa_enable", "setting.mat_vsync",
                        "setting.r_texturefilteringquality"},
                       "0")),
            {"cs2.exe"});
    }
    if (estUn({"rainbowsix.exe", "rainbowsix_vulkan.exe", "rainbowsix_be.exe"})) {
        return recette(
            "Textures, ombres, reflets, occlusion ambiante, effets de lentille, profondeur de "
            "champ et anti-crénelage au minimum.",
            {sous(documents, "My Games\\Rainbow Six - Siege\\*\\GameSettings.ini")},
            remplacerIni(
                toutes({"TextureQuality", "TextureFiltering", "LODQuality", "ShadingQuality",
                        "ShadowQuality", "ReflectionQuality", "AmbientOcclusion", "LensEffects",
                        "ZoomInDepthOfField", "AntiAliasing", "VSync"},
                       "0")),
            {"rainbowsix.exe", "rainbowsix_vulkan.exe", "rainbowsix_be.exe"});
    }
    if (exe == "tslgame.exe") {
        return recette(
            "Qualité Très faible partout (vue, ombres, effets, textures, post-traitement), "
            "synchro verticale coupée.",
            {sous(locale, "TslGame\\Saved\\Config\\WindowsNoEditor\\GameUserSettings.ini")},
            remplacerUE(toutes({"bUseVSync", "bMotionBlur"}, "False")), {"tslgame.exe"});
    }
    const std::string descFinals =
        "Qualité Faible partout (vue, ombres, illumination, reflets, effets, textures), synchro "
        "verticale coupée.";
    if (exe == "discovery.exe") {
        return recette(
            descFinals,
            {sous(locale, "Discovery\\Saved\\Config\\WindowsClient\\GameUserSettings.ini")},
            remplacerUE(toutes({"bUseVSync"}, "False")), {"discovery.exe"});
    }
    if (exe == "marvel-win64-shipping.exe") {
        return recette(descFinals,
                       {sous(locale, "Marvel\\Saved\\Config\\Windows\\GameUserSettings.ini")},
                       remplacerUE(toutes({"bUseVSync"}, "False")), {"marvel-win64-shipping.exe"});
    }
    if (estUn({"gmod.exe", "hl2.exe"})) {
        const auto gmod = dossierGMod(*propre);
        if (!gmod.empty()) {
            auto cfg = recette(
                "Ombres, anti-crénelage, flou, HDR, reflets de l'eau et détails coupés, textures "
                "plus légères, rendu multicœur activé (gros gain dans Garry's Mod).",
                {sous(gmod, "cfg\\autoexec.cfg")}, modifierGMod(), {"gmod.exe", "hl2.exe"});
            cfg.creer = true;
            return cfg;
        }
    }
    if (exe == "rocketleague.exe") {
        return recette(
            "Ombres, flou, bloom, profondeur de champ, occlusion ambiante et effets désactivés, "
            "synchro verticale coupée.",
            {sous(documents, "My Games\\Rocket League\\TAGame\\Config\\TASystemSettings.ini")},
            remplacerIni(toutes({"DynamicShadows", "LightShafts", "MotionBlur", "Bloom",
                                 "DepthOfField", "AmbientOcclusion", "LensFlares", "Distortion",
                                 "UseVsync", "DynamicLights", "bEnableHighDetailShaders"},
                                "False")),
            {"rocketleague.exe"});
    }
    if (estUn({"gta5.exe", "gta5_enhanced.exe"})) {
        auto valeurs =
            toutes({"ShadowQuality", "ReflectionQuality", "ReflectionMSAA", "SSAO", "GrassQuality",
                    "ParticleQuality", "WaterQuality", "ShaderQuality", "PostFX", "MSAA",
                    "Tessellation", "VSync", "AnisotropicFiltering", "ShadowSoftShadows"},
                   "0");
        valeurs["MotionBlurStrength"] = "0.000000";
        valeurs["DoF"] = "false";
        return recette(
            "Ombres, reflets, herbe, eau, particules, post-traitement et MSAA au minimum, flou "
            "et synchro verticale coupés.",
            {sous(documents, "Rockstar Games\\GTA V\\settings.xml"),
             sous(documents, "Rockstar Games\\GTAV Enhanced\\settings.xml")},
            remplacerXML(std::move(valeurs)), {"gta5.exe", "gta5_enhanced.exe"});
    }
    return std::nullopt;
}

namespace {
// Any executable of the recipe's row counts, not only the game's own: another edition of the
// game rewrites the same files when it closes.
bool ouvertAvecSaLigne(const Jeu& jeu, const std::vector<std::string>& executables) {
    const auto noms = plateforme().processus->nomsProcessus();
    if (processusDe(noms, jeu.exe())) return true;
    return std::any_of(executables.begin(), executables.end(),
                       [&](const std::string& exe) { return processusDe(noms, exe); });
}
}  // namespace

bool jeuOuvert(const Jeu& jeu) {
    const auto cfg = configPourJeu(jeu.Nom, jeu.Chemin, jeu.Perso, jeu.AppID);
    return ouvertAvecSaLigne(jeu, cfg ? cfg->executables : std::vector<std::string>{});
}

reglageConfigJeu::reglageConfigJeu(Jeu j, configJeu c) : jeu(std::move(j)), cfg(std::move(c)) {}

std::string reglageConfigJeu::id() const { return prefixeId + cleChemin(jeu.Chemin); }

InfoReglage reglageConfigJeu::Info() {
    InfoReglage info;
    info.ID = id();
    info.Nom = jeu.Nom + " : réglages graphiques au minimum";
    info.Description = cfg.desc;
    return info;
}

Statut reglageConfigJeu::verifierFerme(const std::string& texte) const {
    return ouvertAvecSaLigne(jeu, cfg.executables) ? echec(texte) : Statut{};
}

bool reglageConfigJeu::EstActif() {
    if (!aSauvegarde(id())) return false;
    const auto fichiers = cfg.fichiers();
    if (fichiers.empty()) return false;
    for (const auto& fichier : fichiers) {
        const auto contenu = plateforme().fichiers->lire(fichier);
        if (!contenu) return false;
        const auto modifie = cfg.modifier(*contenu);
        if (!modifie || *modifie != *contenu) return false;
    }
    return true;
}

Statut reglageConfigJeu::Appliquer() {
    if (auto ferme = verifierFerme(texteFerme)) return ferme;
    const auto fichiers = cfg.fichiers();
    if (fichiers.empty()) return echec(texteLancer);
    std::map<std::string, std::string> avant;  // encoded, for the backup
    std::map<std::string, std::string> apres;  // to write
    for (const auto& fichier : fichiers) {
        if (cfg.parUnLien(fichier)) return echec(texteLien);
        const auto entree = plateforme().fichiers->decrire(fichier);
        std::string contenu;
        if (!entree && cfg.creer) {
            avant[fichier] = marqueurAbsent;
        } else {
            if (!entree || entree->dossier) return echec(texteLire);
            if (entree->lectureSeule) return echec(texteEcrire);
            auto lu = plateforme().fichiers->lire(fichier);
            if (!lu) return echec(texteLire);
            contenu = std::move(*lu);
            avant[fichier] = encoderContenu(contenu);
        }
        auto modifie = cfg.modifier(contenu);
        if (!modifie) return echec(texteInconnu);
        if (*modifie != contenu || !entree) apres[fichier] = std::move(*modifie);
    }
    // A file that appeared since the first apply (a new Steam user) joins the backup; the
    // files already in it keep their content from before the first apply.
    json sauvegarde = json::object();
    const auto existante = lireSauvegardeJson(id());
    if (existante) {
        if (!sauvegardeLue(cfg, *existante)) return sauvegardeIllisible();
        sauvegarde = *existante;
    }
    bool nouveaux = false;
    for (const auto& [fichier, texte] : avant) {
        if (sauvegarde.contains(fichier)) continue;
        // Another executable of the game edited the file first: its backup holds the user's.
        const auto copies = copiesAilleurs(id(), fichier);
        sauvegarde[fichier] = copies.empty() ? texte : contenuOrigine(cfg, copies);
        nouveaux = true;
    }
    if (!existante) {
        if (auto erreur = sauvegarderJson(id(), sauvegarde)) return erreur;
    } else if (nouveaux) {
        if (auto erreur = remplacerSauvegardeJson(id(), sauvegarde)) return erreur;
    }
    for (const auto& [fichier, contenu] : apres) {
        if (plateforme().fichiers->ecrireAtomique(fichier, contenu)) return echec(texteEcrire);
    }
    return {};
}

Statut reglageConfigJeu::Annuler() {
    if (auto ferme = verifierFerme(texteFermeAnnuler)) return ferme;
    const auto brut = lireSauvegardeJson(id());
    if (!brut) return {};
    const auto contenus = sauvegardeLue(cfg, *brut);
    if (!contenus) return sauvegardeIllisible();
    for (const auto& [fichier, texte] : *contenus) {
        if (cfg.parUnLien(fichier)) return echec(texteLien);
    }
    for (const auto& [fichier, propre] : *contenus) {
        auto textes = copiesAilleurs(id(), fichier);
        textes.insert(textes.begin(), propre);
        const auto texte = contenuOrigine(cfg, textes);
        if (texte == marqueurAbsent) {
            if (plateforme().fichiers->decrire(fichier) &&
                plateforme().fichiers->supprimer(fichier)) {
                return echec(texteRemettre);
            }
            continue;
        }
        if (plateforme().fichiers->ecrireAtomique(fichier, *decoderContenu(texte))) {
            return echec(texteRemettre);
        }
    }
    // The other executables' backups of these files would write them again, over the user's.
    changerSauvegardes(sansLesFichiersRemis(id(), *contenus));
    return {};
}

std::unique_ptr<Reglage> reglageConfigDeSauvegarde(const std::string& id) {
    if (!id.starts_with(prefixeId)) return nullptr;
    const auto chemin = id.substr(prefixeId.size());
    const auto propre = cheminPropre(chemin);
    if (!propre || *propre != chemin || !estAbsolu(chemin)) return nullptr;
    auto cfg = configPourJeu(nomFichier(chemin), chemin, false, 0);
    if (!cfg) return nullptr;
    return std::make_unique<reglageConfigJeu>(Jeu{nomFichier(chemin), chemin, false, 0},
                                              std::move(*cfg));
}
