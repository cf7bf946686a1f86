#pragma once
// A library outside the system's known list, bound at run time. Windows looks for a statically
// imported library that is not a known one in the program's own folder first, before `main`
// runs: a copy left in the Downloads folder beside the program would run there, elevated once
// the program restarts itself. So such a library is loaded from the system folder only, its
// functions looked up once into a table, and never freed: the table serves the whole run.
#include "plateforme/resultat.h"

#include <windows.h>

#include <string>

// A function of a library the process has loaded, looked up rather than imported; null when
// the module or the function is missing.
template <class Fonction>
Fonction fonctionDe(HMODULE module, const char* nom) {
    if (!module) return nullptr;
    // Through the one function pointer type every other one may come from.
    using Adresse = void (*)();
    return reinterpret_cast<Fonction>(reinterpret_cast<Adresse>(GetProcAddress(module, nom)));
}

class Liaison {
  public:
    // `bibliotheque` is the file name, as "dwmapi.dll".
    explicit Liaison(const wchar_t* bibliotheque);

    // Null when the library or the function is missing; nothing is looked up once a step has
    // failed.
    template <class Fonction>
    void lier(Fonction& fonction, const char* nom) {
        fonction = reinterpret_cast<Fonction>(adresse(nom));
    }

    // The table when the library and every function were found, else the first failure.
    template <class Table>
    Resultat<Table> fin(Table table) const {
        if (erreur_) return *erreur_;
        return table;
    }

  private:
    using Adresse = void (*)();
    Adresse adresse(const char* nom);

    HMODULE module_;
    std::string nom_;
    Statut erreur_;
};
