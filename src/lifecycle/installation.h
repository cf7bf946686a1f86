#pragma once
// The program installs itself: run from anywhere but its install folder, it copies itself
// there, makes its shortcuts, starts the installed copy with the same arguments and ends.
#include "plateforme/resultat.h"

#include <string>
#include <vector>

// %LOCALAPPDATA%\Programs\Vellumtide, from the known folder; empty when unknown.
std::string dossierInstallation();
// The installed executable; empty when unknown.
std::string cheminInstalle();
// Both paths, cleaned, are equal without regard to case.
bool memeChemin(const std::string& a, const std::string& b);
// True when the installed copy was started and this process must end at once.
bool installerSiBesoin();
// Copies through a temporary file, then reads the copy back: an error unless it is
// byte-identical to the source.
Statut copierFichier(const std::string& source, const std::string& destination);
// "Vellumtide.lnk" on the Desktop and in the Start menu's programs, pointing at `executable`.
void creerRaccourcis(const std::string& executable);
// The shortcuts `creerRaccourcis` makes.
std::vector<std::string> cheminsRaccourcis();
// Those of them that point at `executable`: a "Vellumtide.lnk" the user made to something
// else is not ours.
std::vector<std::string> raccourcisVers(const std::string& executable);
bool dansDossierTelechargement(const std::string& chemin);
bool estTelechargeur(const std::string& chemin);
// Deletes the file a few seconds later, from a separate hidden process.
void supprimerApres(const std::string& chemin);
