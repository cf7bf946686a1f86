#pragma once
// The bundle of platform services, installed once at start (or by each test).
#include "plateforme/ecrans.h"
#include "plateforme/fenetre.h"
#include "plateforme/fichiers.h"
#include "plateforme/graphique.h"
#include "plateforme/http.h"
#include "plateforme/installation.h"
#include "plateforme/nvidia.h"
#include "plateforme/processus.h"
#include "plateforme/registre.h"
#include "plateforme/reseau.h"
#include "plateforme/shell.h"
#include "plateforme/systeme.h"
#include "plateforme/tubes.h"

#include <memory>

struct Plateforme {
    std::unique_ptr<ServiceRegistre> registre;
    std::unique_ptr<ServiceProcessus> processus;
    std::unique_ptr<ServiceSysteme> systeme;
    std::unique_ptr<ServiceFichiers> fichiers;
    std::unique_ptr<ServiceShell> shell;
    std::unique_ptr<ServiceGraphique> graphique;
    std::unique_ptr<ServiceFenetre> fenetre;
    std::unique_ptr<ServiceNvidia> nvidia;
    std::unique_ptr<ServiceReseau> reseau;
    std::unique_ptr<ServiceHttp> http;
    std::unique_ptr<ServiceEcrans> ecrans;
    std::unique_ptr<ServiceTubes> tubes;
    std::unique_ptr<ServiceInstallation> installation;
};

// Replaces the installed bundle; the previous one is destroyed.
void installerPlateforme(Plateforme p);
Plateforme& plateforme();
