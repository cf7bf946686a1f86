#pragma once
// A bundle whose services forward to services owned elsewhere: the program holds the bundle
// while the test keeps the simulated PC to inspect and change it.
#include "plateforme/plateforme.h"

struct ServicesSimules {
    ServiceRegistre& registre;
    ServiceProcessus& processus;
    ServiceSysteme& systeme;
    ServiceFichiers& fichiers;
    ServiceShell& shell;
    ServiceGraphique& graphique;
    ServiceFenetre& fenetre;
    ServiceNvidia& nvidia;
    ServiceReseau& reseau;
    ServiceHttp& http;
    ServiceEcrans& ecrans;
    ServiceTubes& tubes;
    ServiceInstallation& installation;
};

// The services must outlive the bundle.
Plateforme plateformeRelais(const ServicesSimules& services);
