// The recipes' edits on any file content: none fails; the line edits and the Garry's Mod block
// change nothing more when applied again; a backup gives the content back byte for byte.
#include "games/contenu_sauvegarde.h"
#include "games/editions.h"
#include "propriete.h"

#include <cstdint>

namespace {
const valeursCles valeurs = {{"ShadowQuality", "0"},
                             {"bUseVSync", "False"},
                             {"setting.mat_vsync", "0"},
                             {"VSync", "0"},
                             {"DoF", "false"}};

// `stable`: applying again must change nothing more.
void verifier(const modification& modifier, const std::string& texte, const char* nom,
              bool stable) {
    const auto une = modifier(texte);
    if (!une || !stable) return;
    const auto deux = modifier(*une);
    exiger(deux && *deux == *une, std::string(nom) + " : une seconde application ne change rien");
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* octets, std::size_t taille) {
    const std::string texte(reinterpret_cast<const char*>(octets), taille);
    verifier(remplacerIni(valeurs), texte, "ini", true);
    verifier(remplacerUE(valeurs), texte, "UE", false);
    verifier(remplacerKV(valeurs), texte, "KV", false);
    verifier(remplacerXML(valeurs), texte, "XML", false);
    verifier(modifierGMod(), texte, "GMod", true);
    exiger(decoderContenu(encoderContenu(texte)) == texte,
           "le contenu sauvegardé revient octet pour octet");
    return 0;
}
