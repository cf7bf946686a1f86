// PowerShell's JSON list of Store apps: any bytes decode or give nothing; every app kept has a
// name no longer in "ms-resource" form, a package, and the Store as its publisher.
#include "tools/apps_store.h"
#include "propriete.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* octets, std::size_t taille) {
    const std::string_view texte(reinterpret_cast<const char*>(octets), taille);
    for (const auto& app : decoderAppsStore(texte)) {
        exiger(!app.Nom.empty() && !app.Store.empty(), "un nom et un paquet");
        exiger(app.Nom.rfind("ms-resource", 0) != 0, "pas de nom ms-resource");
        exiger(app.Editeur == "Microsoft Store", "l'éditeur est le Store");
        exiger(app.Cle.empty() && app.Desinstall.empty(), "rien du registre");
    }
    return 0;
}
