#include "programme/instance.h"

#include "plateforme/plateforme.h"

#include <memory>

namespace {
std::unique_ptr<VerrouInstance>& verrouDeLInstance() {
    static std::unique_ptr<VerrouInstance> verrou;
    return verrou;
}
}  // namespace

bool prendreInstance(int attenteMs) {
    verrouDeLInstance() = plateforme().systeme->verrouInstance(attenteMs);
    return verrouDeLInstance() != nullptr;
}

void libererInstance() { verrouDeLInstance().reset(); }
