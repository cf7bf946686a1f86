#include "games/editions.h"

#include "core/motif.h"
#include "core/texte.h"

#include <array>

namespace {
struct resultatIni {
    std::string texte;
    bool trouve = false;
};

resultatIni appliquerIni(const std::string& texte, const valeursCles& valeurs) {
    resultatIni r;
    std::size_t debut = 0;
    while (true) {
        const auto fin = texte.find('\n', debut);
        std::string ligne =
            texte.substr(debut, fin == std::string::npos ? std::string::npos : fin - debut);
        const bool retour = !ligne.empty() && ligne.back() == '\r';
        if (retour) ligne.pop_back();
        const auto egal = ligne.find('=');
        if (egal != std::string::npos) {
            const auto cle = ligne.substr(0, egal);
            const auto it = valeurs.find(rogner(cle));
            if (it != valeurs.end()) {
                ligne = cle + "=" + it->second;
                r.trouve = true;
            }
        }
        r.texte += ligne;
        if (retour) r.texte += '\r';
        if (fin == std::string::npos) break;
        r.texte += '\n';
        debut = fin + 1;
    }
    return r;
}

// Each match of `motif` whose group 2 names a key is rewritten by `ecrire`; the matcher
// giving up on a pathological text counts as nothing found.
template <class Ecrire>
std::optional<std::string> remplacerCorrespondances(const std::string& texte, const Motif& motif,
                                                    const valeursCles& valeurs, Ecrire ecrire) {
    std::string sortie;
    bool trouve = false;
    const char* reste = texte.data();
    const bool complet = motif.pourChaque(texte, [&](const Groupes& m) {
        const auto valeur = valeurs.find(std::string(m[2]));
        if (valeur == valeurs.end()) return true;
        sortie.append(reste, m[0].data());
        sortie += ecrire(m, valeur->second);
        reste = m[0].data() + m[0].size();
        trouve = true;
        return true;
    });
    if (!complet || !trouve) return std::nullopt;
    sortie.append(reste, texte.data() + texte.size());
    return sortie;
}
}  // namespace

modification remplacerIni(valeursCles valeurs) {
    return [valeurs = std::move(valeurs)](const std::string& texte) -> std::optional<std::string> {
        auto r = appliquerIni(texte, valeurs);
        if (!r.trouve) return std::nullopt;
        return std::move(r.texte);
    };
}

modification remplacerUE(valeursCles valeurs) {
    return [valeurs = std::move(valeurs)](const std::string& texte) -> std::optional<std::string> {
        // "^" at every line start: Boost's default without match_single_line.
        static const Motif qualite(
            "^(sg\\.(?:ViewDistance|AntiAliasing|Shadow|GlobalIllumination|Reflection|"
            "PostProcess|Texture|Effects|Foliage|Shading)Quality)=\\d+");
        const auto trouve = qualite.trouve(texte);
        auto apres = qualite.remplacer(texte, "$1=0");
        if (!trouve || !apres) return std::nullopt;
        auto r = appliquerIni(*apres, valeurs);
        if (!*trouve && !r.trouve) return std::nullopt;
        return std::move(r.texte);
    };
}

modification remplacerKV(valeursCles valeurs) {
    return [valeurs = std::move(valeurs)](const std::string& texte) {
        static const Motif motif("^(\\s*\"([^\"]+)\"\\s+)\"[^\"]*\"");
        return remplacerCorrespondances(texte, motif, valeurs,
                                        [](const Groupes& m, const std::string& v) {
                                            std::string ligne(m[1]);
                                            ligne += '"';
                                            ligne += v;
                                            ligne += '"';
                                            return ligne;
                                        });
    };
}

modification remplacerXML(valeursCles valeurs) {
    return [valeurs = std::move(valeurs)](const std::string& texte) {
        // Group 2 is the element name, as for the other edits.
        static const Motif motif("<((\\w+)) value=\"[^\"]*\"");
        return remplacerCorrespondances(texte, motif, valeurs,
                                        [](const Groupes& m, const std::string& v) {
                                            std::string element(1, '<');
                                            element += m[2];
                                            element += " value=\"";
                                            element += v;
                                            element += '"';
                                            return element;
                                        });
    };
}

modification modifierGMod() {
    return [](const std::string& texte) -> std::optional<std::string> {
        static const std::string debut = "// --- Vellumtide : réglages graphiques au minimum ---";
        static constexpr std::array<const char*, 20> lignes = {"mat_queue_mode 2",
                                                               "gmod_mcore_test 1",
                                                               "cl_threaded_bone_setup 1",
                                                               "r_threaded_particles 1",
                                                               "r_threaded_renderables 1",
                                                               "r_queued_ropes 1",
                                                               "studio_queue_mode 1",
                                                               "r_shadows 0",
                                                               "mat_antialias 0",
                                                               "mat_motion_blur_enabled 0",
                                                               "mat_hdr_level 0",
                                                               "mat_bloomscale 0",
                                                               "mat_specular 0",
                                                               "r_waterforceexpensive 0",
                                                               "r_waterforcereflectentities 0",
                                                               "r_drawdetailprops 0",
                                                               "mat_picmip 2",
                                                               "r_lod 2",
                                                               "cl_ragdoll_collide 0",
                                                               "mat_vsync 0"};
        if (texte.find(debut) != std::string::npos) return texte;
        std::string sortie = texte;
        if (!sortie.empty() && sortie.back() != '\n') sortie += "\r\n";
        sortie += debut + "\r\n";
        for (std::size_t i = 0; i < lignes.size(); ++i) {
            sortie += lignes[i];
            sortie += i + 1 < lignes.size() ? "\r\n" : "";
        }
        sortie += "\r\n// --- fin Vellumtide ---\r\n";
        return sortie;
    };
}
