#include "plateforme/windows/plateforme_windows.h"

Plateforme plateformeWindows() {
    Plateforme p;
    p.registre = registreWindows();
    p.processus = processusWindows();
    p.systeme = systemeWindows();
    p.fichiers = fichiersWindows();
    p.shell = shellWindows();
    p.graphique = graphiqueWindows();
    p.nvidia = nvidiaWindows();
    p.fenetre = fenetreWindows();
    p.reseau = reseauWindows();
    p.http = httpWindows();
    p.ecrans = ecransGdi();
    p.tubes = tubesWindows();
    p.installation = installationWindows();
    return p;
}
