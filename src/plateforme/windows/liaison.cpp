#include "plateforme/windows/liaison.h"

#include "plateforme/windows/erreur_systeme.h"
#include "plateforme/windows/utf16.h"

Liaison::Liaison(const wchar_t* bibliotheque)
    : module_(LoadLibraryExW(bibliotheque, nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32)) {
    // Read before the conversion below can overwrite it.
    const DWORD code = module_ ? ERROR_SUCCESS : GetLastError();
    nom_ = depuisUtf16(bibliotheque);
    if (!module_) {
        erreur_ =
            Erreur{nom_ + " introuvable dans le dossier système : " + erreurSysteme(code).texte};
    }
}

Liaison::Adresse Liaison::adresse(const char* nom) {
    if (erreur_) return nullptr;
    const auto trouvee = reinterpret_cast<Adresse>(GetProcAddress(module_, nom));
    if (!trouvee) erreur_ = Erreur{"fonction " + std::string(nom) + " absente de " + nom_};
    return trouvee;
}
