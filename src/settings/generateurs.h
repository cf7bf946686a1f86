#pragma once
// Value lists computed on the PC each time they are asked for, with the locations each list
// may ever write (what its undo is allowed to restore).
#include "settings/reglage_registre.h"

#include <string>
#include <vector>

std::vector<valeurReg> valeursCartesReseau();
std::vector<valeurReg> valeursLatenceCarte();
std::vector<valeurReg> valeursNagle();
std::vector<valeurReg> valeursDNS();
std::vector<valeurReg> valeursMSI();
std::vector<valeurReg> valeursJeuxFenetres();
// Services not installed are left out.
std::vector<valeurReg> valeursServices(const std::vector<std::string>& noms);

// Full registry paths of the TCP/IP interfaces that hold an address.
std::vector<std::string> interfacesActives();

std::vector<lieuReg> lieuxCartesReseau();
std::vector<lieuReg> lieuxLatenceCarte();
std::vector<lieuReg> lieuxNagle();
std::vector<lieuReg> lieuxDNS();
std::vector<lieuReg> lieuxMSI();
std::vector<lieuReg> lieuxJeuxFenetres();
std::vector<lieuReg> lieuxServices(const std::vector<std::string>& noms);
