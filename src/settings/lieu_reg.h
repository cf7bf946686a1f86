#pragma once
// The registry places a setting's apply writes. Undo checks every entry of a backup against
// them before restoring anything: the backup names where to write, and undo writes elevated.
#include "settings/sauvegarde_reg.h"

#include <string>
#include <vector>

// How a value put back may look.
enum class formeValeur {
    // Any plain value a user may have had there: text, binary, 32- or 64-bit number.
    ordinaire,
    // A 32-bit number of exactly 4 bytes.
    dword,
};

// Value names under one key. `Existante` always exists when apply writes there (found by
// enumeration, or holding the value), so undo never deletes it nor anything above; a "*"
// segment stands for any one key name. `Suite` is the fixed path from it down to the value's
// key: keys apply may have created.
struct lieuReg {
    std::string Root;
    std::string Existante;
    std::string Suite;
    std::vector<std::string> Noms;
    formeValeur Forme = formeValeur::ordinaire;
};

// The place of one value of a fixed list: any key of its path may have been created.
lieuReg lieuFixe(const std::string& root, const std::string& path, const std::string& name);
// The entry names a value of the place, a created key on its own path below `Existante`, and
// a value of the place's form.
bool dansLieu(const sauvegardeReg& s, const lieuReg& lieu);
bool dansLieux(const sauvegardeReg& s, const std::vector<lieuReg>& lieux);
