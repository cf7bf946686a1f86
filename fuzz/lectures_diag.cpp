// The tools' output the analyses read: any bytes give records of the expected shape, fields
// without their separators, samples above 0 and a median among them.
#include "diagnostics/lectures_diag.h"
#include "propriete.h"

#include <algorithm>
#include <cstdint>
#include <string>

namespace {
bool sansSeparateur(const std::string& champ, char separateur) {
    return champ.find(separateur) == std::string::npos && champ.find('\n') == std::string::npos;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* octets, std::size_t taille) {
    const std::string texte(reinterpret_cast<const char*>(octets), taille);
    for (const auto& d : lireDisques(texte)) {
        exiger(!d.nom.empty() && sansSeparateur(d.nom, '|'), "un disque nommé, un champ par nom");
    }
    for (const auto& p : lirePilotes(texte)) {
        exiger(p.mois >= 1 && p.mois <= 12 && p.annee >= 0 && p.annee <= 9999, "une date lisible");
    }
    for (const auto& c : lireCartes(texte)) exiger(sansSeparateur(c.vitesse, '|'), "un champ");
    for (const auto& p : lirePlantages(texte)) exiger(p.nombre >= 0, "des plantages comptés");
    exiger(totalPlantages(lirePlantages(texte)) >= 0, "un total positif");
    lireProcessusLourds(texte);
    const auto valeurs = lireEchantillons(texte);
    for (const auto v : valeurs) exiger(v > 0, "des échantillons au-dessus de 0");
    if (const auto m = medianeHaute(valeurs)) {
        exiger(std::find(valeurs.begin(), valeurs.end(), *m) != valeurs.end(), "une valeur lue");
        exiger(etatFrequence(*m) >= 0 && etatFrequence(*m) <= 2, "un état de 0 à 2");
    }
    return 0;
}
