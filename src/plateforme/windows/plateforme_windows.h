#pragma once
// The real services, over the Windows API.
#include "plateforme/plateforme.h"

#include <memory>

Plateforme plateformeWindows();

std::unique_ptr<ServiceRegistre> registreWindows();
std::unique_ptr<ServiceProcessus> processusWindows();
std::unique_ptr<ServiceSysteme> systemeWindows();
std::unique_ptr<ServiceFichiers> fichiersWindows();
std::unique_ptr<ServiceShell> shellWindows();
std::unique_ptr<ServiceGraphique> graphiqueWindows();
std::unique_ptr<ServiceNvidia> nvidiaWindows();
std::unique_ptr<ServiceFenetre> fenetreWindows();
std::unique_ptr<ServiceReseau> reseauWindows();
std::unique_ptr<ServiceHttp> httpWindows();
// Binds bcrypt.dll from the system folder, once. WinHTTP's own dependencies load it by name:
// bound first, that name is the system's copy, where Wine's loader would take one planted
// beside the program.
void lierCryptographie();
// Not "ecransWindows": the colour filter's list of desktop displays has that name.
std::unique_ptr<ServiceEcrans> ecransGdi();
std::unique_ptr<ServiceTubes> tubesWindows();
std::unique_ptr<ServiceInstallation> installationWindows();
