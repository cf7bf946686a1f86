#include "settings/sauvegarde_reg.h"

#include "settings/sauvegarde_lue.h"

void to_json(json& j, const sauvegardeReg& s) {
    j = {{"Root", s.Root}, {"Path", s.Path}, {"Name", s.Name}, {"Valeur", s.Valeur}};
    if (!s.CleCreee.empty()) j["CleCreee"] = s.CleCreee;
}

void from_json(const json& j, sauvegardeReg& s) {
    const champsSauvegarde champs(j);
    sauvegardeReg lu{champs.texte("Root"), champs.texte("Path"), champs.texte("Name"),
                     champs.objet("Valeur").get<RegValue>(),
                     champs.texteFacultatif("CleCreee").value_or("")};
    exiger(lu.Root == "HKLM" || lu.Root == "HKCU");
    s = std::move(lu);
}
