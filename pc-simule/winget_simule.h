#pragma once
// winget as the program runs it: "install" of a store package by its identifier, which puts the
// package back among the PC's system packages (paquets_simule.h). State: "outils" > "winget" >
// "msstore": false when the store source cannot be reached. Only the forms the program uses are
// understood; the output has the real tool's shape and its exit codes.
#include "outil_simule.h"

#include <string>
#include <vector>

ReponseOutil wingetSimule(json& etat, const std::vector<std::string>& arguments,
                          const EffetsOutil& effets);
