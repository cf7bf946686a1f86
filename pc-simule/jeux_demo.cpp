/*
 * Lays a fixture out on the simulated PC: its registry file first, then its real files, then the
 * large files that need only a name and a size. Both kinds of file get their destination from
 * `cheminFixtureJeu`, and existing targets are overwritten. The first failure reported ends the
 * work, leaving what was already laid out.
 */
#include "jeux_demo.h"

#include "chemin_natif.h"

#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

std::string cheminFixtureJeu(PCSimule& pc, const std::string& chemin) {
    const auto barre = chemin.find('/');
    // "C/Jeux/a.exe" splits into "C" and "/Jeux/a.exe", and the drive is looked up as "C:". A head
    // between percent signs is looked up as a variable instead.
    const auto tete = chemin.substr(0, barre);
    const auto reste = barre == std::string::npos ? std::string{} : chemin.substr(barre);
    if (tete.size() > 2 && tete.front() == '%' && tete.back() == '%') {
        return pc.fichiers().local(pc.systeme().variable(tete.substr(1, tete.size() - 2))) + reste;
    }
    return pc.fichiers().local(tete + ":") + reste;
}

Statut installerJeuxDemo(PCSimule& pc) { return installerFixtureFichiers(pc, "jeux-demo"); }

Statut installerFixtureFichiers(PCSimule& pc, const std::string& nom) {
    const auto base = dossierFixtures() + "/" + nom;
    // A `Statut` that tests true carries an error; the empty one returned at the end means
    // success.
    if (auto statut = pc.registre().chargerFichier(base + ".reg")) return statut;
    std::error_code erreur;
    const auto fichiers = cheminNatif(base + "/fichiers");
    for (const auto& entree : fs::recursive_directory_iterator(fichiers, erreur)) {
        if (!entree.is_regular_file()) continue;
        const auto relatif = fs::relative(entree.path(), fichiers).generic_u8string();
        const auto cible = cheminNatif(cheminFixtureJeu(pc, {relatif.begin(), relatif.end()}));
        fs::create_directories(cible.parent_path(), erreur);
        fs::copy_file(entree.path(), cible, fs::copy_options::overwrite_existing, erreur);
        if (erreur) return echec("fichier de fixture non copié : " + cible.string());
    }
    std::ifstream arbre(cheminNatif(base + "/arbre.txt"));
    std::string ligne;
    while (std::getline(arbre, ligne)) {
        if (ligne.empty() || ligne.front() == '#') continue;
        // Only the first space separates, so the path itself may hold spaces.
        const auto espace = ligne.find(' ');
        const auto cible = cheminNatif(cheminFixtureJeu(pc, ligne.substr(espace + 1)));
        fs::create_directories(cible.parent_path(), erreur);
        // The temporary stream creates or empties the file and closes it at once, so that
        // `resize_file` has a file to extend.
        std::ofstream{cible, std::ios::binary};
        fs::resize_file(cible, std::stoull(ligne.substr(0, espace)), erreur);
        if (erreur) return echec("fichier de fixture non créé : " + cible.string());
    }
    return {};
}
