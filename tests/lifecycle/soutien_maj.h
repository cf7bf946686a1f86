#pragma once
// What the updater's tests share: the running executable on the simulated PC, the service's
// signed replies and the bytes of the new build.
#include "core/globales.h"
#include "core/marqueur.h"
#include "lifecycle/info_maj.h"
#include "lifecycle/reponses_essai.h"
#include "test_pc.h"

#include <string>
#include <string_view>

inline const std::string exeMaj = R"(C:\Vellumtide\Vellumtide.exe)";
inline const std::string hoteMaj = "127.0.0.1/maj";
inline const std::string octetsCourantsMaj = "MZ VELLUMTIDE-BUILD=0060; the running build";

inline ReponseHttp reponseMaj(int statut, std::string corps, bool complet = true) {
    return ReponseHttp{statut, std::move(corps), complet};
}

// The running executable in place, the service's address at the simulated loopback.
inline void preparerPCMaj(PCSimule& pc) {
    globales.build = lireMarqueur(marqueurBuild);
    pc.systeme().definirCheminExecutable(exeMaj);
    pc.systeme().definirVariable("VELLUMTIDE_MAJ", "http://127.0.0.1:8765/maj/");
    ASSERT_FALSE(pc.fichiers().creerDossiers(R"(C:\Vellumtide)"));
    ASSERT_FALSE(pc.fichiers().ecrireNouveau(exeMaj, octetsCourantsMaj));
}

// What the file holds; empty when it cannot be read.
inline std::string contenuFichier(PCSimule& pc, const std::string& chemin) {
    const auto octets = pc.fichiers().lire(chemin);
    return octets ? *octets : std::string();
}

inline void servirVersionMaj(PCSimule& pc, const json& reponseJson) {
    pc.http().definirReponse(hoteMaj + "/version", reponseMaj(200, reponseJson.dump()));
}
