#pragma once
// The two contents the writer alternates; a reader must only ever see one of them whole.
#include <string>

inline std::string contenuEcrivainA() { return std::string(64 * 1024, 'A'); }

inline std::string contenuEcrivainB() {
    const std::string debut = "{\"remplissage\": \"";
    const std::string fin = "\"}\n";
    return debut + std::string(80 * 1024 - debut.size() - fin.size(), 'B') + fin;
}
