/*
 * Gives the program a bundle of services that it can own and destroy while the real objects stay
 * with whoever built them. plateformeRelais allocates one relay per service; a call on the bundle
 * enters the relay and goes on with the same arguments to the service behind it, and the answer
 * comes back unchanged. The relays written here hold nothing but a reference: they cache nothing,
 * check nothing and take no lock, so results, failures and thread rules are those of the target.
 * The file relay follows the same construction but comes from its own header.
 */
#include "relais.h"

#include "fichiers_relais.h"

namespace {
// Reads and writes reach the same target, so what the program writes through the bundle can be
// read at once by a test that holds the registry itself. With a RegistreSimule behind it, a fault
// set by definirPanne and the count in modifications() apply to calls made through here as well.
class RegistreRelais : public ServiceRegistre {
  public:
    // Binds to the caller's object without copying it. A copy would split the state in two: the
    // program would change one registry while the test looked at the other.
    explicit RegistreRelais(ServiceRegistre& cible) : cible_(cible) {}
    Resultat<LectureRegistre> lire(Racine racine, const std::string& chemin,
                                   const std::string& nom) override {
        return cible_.lire(racine, chemin, nom);
    }
    // The target's Statut is returned as it is. An injected write error therefore reaches the
    // program as it would without the relay, and nothing is retried.
    Statut ecrire(Racine racine, const std::string& chemin, const std::string& nom,
                  std::uint32_t type, const Octets& donnees) override {
        return cible_.ecrire(racine, chemin, nom, type, donnees);
    }
    Statut supprimer(Racine racine, const std::string& chemin, const std::string& nom) override {
        return cible_.supprimer(racine, chemin, nom);
    }
    std::vector<std::string> sousCles(Racine racine, const std::string& chemin) override {
        return cible_.sousCles(racine, chemin);
    }
    std::vector<std::string> nomsValeurs(Racine racine, const std::string& chemin) override {
        return cible_.nomsValeurs(racine, chemin);
    }
    bool cleExiste(Racine racine, const std::string& chemin) override {
        return cible_.cleExiste(racine, chemin);
    }
    // Whether the key is empty is left to the target, in a single call. Testing it here first with
    // sousCles and nomsValeurs would let another thread fill the key between the test and the
    // deletion.
    Statut supprimerCleVide(Racine racine, const std::string& chemin) override {
        return cible_.supprimerCleVide(racine, chemin);
    }

  private:
    // Not owned: destroying the relay leaves the target alive. Being a reference, it can't be null
    // or be pointed at another service later, so the target must exist before the relay and
    // outlive it.
    ServiceRegistre& cible_;
};

// Keeps the ways of starting a program apart. None is expressed through another, so the target can
// tell whether the program came with variables, with an argument list or with a raw command line.
class ProcessusRelais : public ServiceProcessus {
  public:
    explicit ProcessusRelais(ServiceProcessus& cible) : cible_(cible) {}
    SortieOutil lancer(const std::string& programme, const std::vector<std::string>& arguments,
                       std::chrono::milliseconds delai) override {
        return cible_.lancer(programme, arguments, delai);
    }
    SortieOutil lancerAvecVariables(const std::string& programme,
                                    const std::vector<std::string>& arguments,
                                    const VariablesEnvironnement& variables,
                                    std::chrono::milliseconds delai) override {
        return cible_.lancerAvecVariables(programme, arguments, variables, delai);
    }
    // The command line is one string and passes through without being split or quoted again. On
    // success the started process belongs to the caller; it is the target's own object, not
    // wrapped, so later calls on it no longer pass through this relay.
    Resultat<std::unique_ptr<ProcessusDemarre>> demarrerBrut(const std::string& programme,
                                                             const std::string& ligneDeCommande,
                                                             Jeton jeton) override {
        return cible_.demarrerBrut(programme, ligneDeCommande, jeton);
    }
    std::vector<std::string> nomsProcessus() override { return cible_.nomsProcessus(); }
    std::vector<ProcessusVu> instantaneProcessus() override { return cible_.instantaneProcessus(); }
    // Both numbers must travel together: Windows reuses process identifiers, so a pid alone may
    // designate a different process later. The comparison itself is the target's work, and the
    // pointer it returns is handed over with its ownership.
    std::unique_ptr<ProcessusOuvert> ouvrirProcessus(std::uint32_t pid,
                                                     std::uint64_t creation) override {
        return cible_.ouvrirProcessus(pid, creation);
    }

  private:
    ServiceProcessus& cible_;
};

// Clocks, waits and machine facts come from the same target, which keeps them consistent with one
// another. Reading the real clock in one of these methods would mix real time with the target's
// time.
class SystemeRelais : public ServiceSysteme {
  public:
    explicit SystemeRelais(ServiceSysteme& cible) : cible_(cible) {}
    bool estAdministrateur() override { return cible_.estAdministrateur(); }
    std::string variable(const std::string& nom) override { return cible_.variable(nom); }
    std::string nomAfficheCompte() override { return cible_.nomAfficheCompte(); }
    std::string nomUtilisateur() override { return cible_.nomUtilisateur(); }
    // The optional is passed on without value_or or a default, so an absent folder stays distinct
    // from an empty path. The other optional answers of this class are forwarded in the same way.
    std::optional<std::string> dossier(DossierConnu quel) override { return cible_.dossier(quel); }
    std::optional<std::string> dossierTemporaire() override { return cible_.dossierTemporaire(); }
    std::string cheminExecutable() override { return cible_.cheminExecutable(); }
    std::vector<std::string> arguments() override { return cible_.arguments(); }
    std::optional<EtatMemoire> memoire() override { return cible_.memoire(); }
    std::optional<EspaceDisque> espaceDisque(const std::string& racine) override {
        return cible_.espaceDisque(racine);
    }
    std::optional<TempsSysteme> tempsSysteme() override { return cible_.tempsSysteme(); }
    // The lock object goes to the caller with its ownership. The relay keeps no trace of it, so
    // its lifetime follows the returned pointer and not the bundle.
    std::unique_ptr<VerrouInstance> verrouInstance(int attenteMs) override {
        return cible_.verrouInstance(attenteMs);
    }
    std::int64_t heureUnix() override { return cible_.heureUnix(); }
    std::uint32_t identifiantProcessus() override { return cible_.identifiantProcessus(); }
    // No sleep happens here: whether the wait takes real time or just moves a simulated clock is
    // decided by the target. The same goes for dormirUneMilliseconde.
    void patienter(std::chrono::milliseconds duree) override { cible_.patienter(duree); }
    DateLocale dateLocale(std::int64_t heure) override { return cible_.dateLocale(heure); }
    std::int64_t horlogeMicro() override { return cible_.horlogeMicro(); }
    void dormirUneMilliseconde() override { cible_.dormirUneMilliseconde(); }
    std::optional<std::vector<std::uint8_t>> ensemblesProcesseurs() override {
        return cible_.ensemblesProcesseurs();
    }
    std::optional<std::uint8_t> drapeauBatterie() override { return cible_.drapeauBatterie(); }
    std::optional<std::uint8_t> secteur() override { return cible_.secteur(); }
    std::uint64_t depuisDemarrage() override { return cible_.depuisDemarrage(); }
    // The size is forwarded as given and the call is made once. Trying again with another size, if
    // the answer calls for it, is up to the caller, who sees the target's full reply.
    ReponseAdaptateurs adaptateursReseau(std::uint32_t taille) override {
        return cible_.adaptateursReseau(taille);
    }
    bool activerPrivilegeMemoire() override { return cible_.activerPrivilegeMemoire(); }
    std::optional<ListesMemoire> listesMemoire() override { return cible_.listesMemoire(); }
    bool purgerListeVeille() override { return cible_.purgerListeVeille(); }
    std::optional<std::uint32_t> typeFirmware() override { return cible_.typeFirmware(); }

  private:
    ServiceSysteme& cible_;
};

// Passes on what the user would see or be asked. With a ShellSimule behind it, the test sets the
// answers beforehand and reads back the recorded requests afterwards.
class ShellRelais : public ServiceShell {
  public:
    explicit ShellRelais(ServiceShell& cible) : cible_(cible) {}
    void message(const std::string& texte) override { cible_.message(texte); }
    // Two names differ by one underscore: cible is what the program wants opened, cible_ is the
    // service that opens it.
    void ouvrir(const std::string& cible, const std::string& parametres) override {
        cible_.ouvrir(cible, parametres);
    }
    bool relancerEnAdmin(const std::string& parametres) override {
        return cible_.relancerEnAdmin(parametres);
    }
    void montrerAutreInstance() override { cible_.montrerAutreInstance(); }
    std::string choisirFichier(const std::string& titre,
                               const std::vector<FiltreFichier>& filtres) override {
        return cible_.choisirFichier(titre, filtres);
    }
    std::optional<ContenuCorbeille> corbeille() override { return cible_.corbeille(); }
    bool aUneCorbeille(const std::string& chemin) override { return cible_.aUneCorbeille(chemin); }
    // The result has more than two outcomes: an error, or a success saying whether the entry went
    // to the bin, was deleted for good or was kept. Reducing it to a yes or no here would hide a
    // refusal by the user from the program.
    Resultat<sortieCorbeille> versCorbeille(const std::string& chemin) override {
        return cible_.versCorbeille(chemin);
    }
    Statut viderCorbeille() override { return cible_.viderCorbeille(); }

  private:
    ServiceShell& cible_;
};

// Images are not wrapped, so the source given to vignette is the very object that chargerImage
// returned. The target can thus receive back its own type of image.
class GraphiqueRelais : public ServiceGraphique {
  public:
    explicit GraphiqueRelais(ServiceGraphique& cible) : cible_(cible) {}
    float initDPI() override { return cible_.initDPI(); }
    bool initGDIPlus() override { return cible_.initGDIPlus(); }
    std::unique_ptr<Image> chargerImage(const Octets& octets) override {
        return cible_.chargerImage(octets);
    }
    std::unique_ptr<Image> vignette(const Image& source, int largeur, int hauteur) override {
        return cible_.vignette(source, largeur, hauteur);
    }

  private:
    ServiceGraphique& cible_;
};

// Forwards window calls on the thread that makes them, with no queue in between. Calls therefore
// reach the target in the order the program makes them.
class FenetreRelais : public ServiceFenetre {
  public:
    explicit FenetreRelais(ServiceFenetre& cible) : cible_(cible) {}
    RectPixels ecranUtile() override { return cible_.ecranUtile(); }
    bool creer(RectPixels place) override { return cible_.creer(place); }
    void montrer(bool minimisee) override { cible_.montrer(minimisee); }
    void minuterie(bool enMarche) override { cible_.minuterie(enMarche); }
    // Returns when the target's own loop does, so the caller stays blocked here for as long as
    // that loop runs.
    void boucle() override { cible_.boucle(); }
    void invalider() override { cible_.invalider(); }
    void invaliderPixels(RectPixels zone) override { cible_.invaliderPixels(zone); }
    void libererTampons() override { cible_.libererTampons(); }
    // The raw pointer is passed on as received, null included, and is not kept: each call asks the
    // target again.
    Composition* composition() override { return cible_.composition(); }
    void armerMinuterie(Minuterie m, unsigned ms) override { cible_.armerMinuterie(m, ms); }
    void arreterMinuterie(Minuterie m) override { cible_.arreterMinuterie(m); }
    void reveiller() override { cible_.reveiller(); }
    void capturerSouris() override { cible_.capturerSouris(); }
    void relacherSouris() override { cible_.relacherSouris(); }
    void suivreSortie() override { cible_.suivreSortie(); }
    void prendreFocus() override { cible_.prendreFocus(); }
    void minimiser() override { cible_.minimiser(); }
    void demanderFermeture() override { cible_.demanderFermeture(); }
    std::optional<std::pair<int, int>> curseur() override { return cible_.curseur(); }
    const Image* logo() override { return cible_.logo(); }
    // The Champ returned is the target's own handle. Later calls such as texteChamp or
    // deplacerChamp give it back to the same target, so no translation table is needed. Inside
    // this method the parameter indication hides the method of the same name.
    Champ creerChamp(const std::string& indication, bool motDePasse, int longueurMax,
                     int styles) override {
        return cible_.creerChamp(indication, motDePasse, longueurMax, styles);
    }
    void indication(Champ champ, const std::string& texte) override {
        cible_.indication(champ, texte);
    }
    void deplacerChamp(Champ champ, RectPixels place) override {
        cible_.deplacerChamp(champ, place);
    }
    void montrerChamp(Champ champ, bool visible) override { cible_.montrerChamp(champ, visible); }
    std::string texteChamp(Champ champ) override { return cible_.texteChamp(champ); }
    void ecrireChamp(Champ champ, const std::string& texte) override {
        cible_.ecrireChamp(champ, texte);
    }
    void focaliserChamp(Champ champ) override { cible_.focaliserChamp(champ); }

  private:
    ServiceFenetre& cible_;
};

// Hands out the target's entry point itself. Whatever the program then does with that value does
// not come back through this relay.
class NvidiaRelais : public ServiceNvidia {
  public:
    explicit NvidiaRelais(ServiceNvidia& cible) : cible_(cible) {}
    RequeteNvidia pointEntree() override { return cible_.pointEntree(); }

  private:
    ServiceNvidia& cible_;
};

class EcransRelais : public ServiceEcrans {
  public:
    explicit EcransRelais(ServiceEcrans& cible) : cible_(cible) {}
    std::optional<PeripheriqueAffichage> peripherique(std::uint32_t index) override {
        return cible_.peripherique(index);
    }
    std::optional<RampeGamma> lireRampe(const std::string& ecran) override {
        return cible_.lireRampe(ecran);
    }
    bool ecrireRampe(const std::string& ecran, const RampeGamma& rampe) override {
        return cible_.ecrireRampe(ecran, rampe);
    }
    std::optional<std::string> moniteur(const std::string& ecran) override {
        return cible_.moniteur(ecran);
    }
    std::optional<ModeAffichage> modeActuel(const std::string& ecran) override {
        return cible_.modeActuel(ecran);
    }
    std::optional<ModeAffichage> mode(const std::string& ecran, std::uint32_t index) override {
        return cible_.mode(ecran, index);
    }
    // The signed code is returned as a number, not reduced to success or failure, so the caller
    // can still tell one refusal from another.
    std::int32_t changerFrequence(const std::string& ecran, std::uint32_t frequence,
                                  PorteeMode portee) override {
        return cible_.changerFrequence(ecran, frequence, portee);
    }

  private:
    ServiceEcrans& cible_;
};

// With a ReseauSimule behind it, a null session from ouvrirPing means that opening was refused. A
// session refers directly to the simulated network, not to the relay, so the network must outlive
// the sessions too.
class ReseauRelais : public ServiceReseau {
  public:
    explicit ReseauRelais(ServiceReseau& cible) : cible_(cible) {}
    std::optional<AdresseIPv4> resoudreIPv4(const std::string& hote) override {
        return cible_.resoudreIPv4(hote);
    }
    std::unique_ptr<SessionPing> ouvrirPing() override { return cible_.ouvrirPing(); }

  private:
    ServiceReseau& cible_;
};
class TubesRelais : public ServiceTubes {
  public:
    explicit TubesRelais(ServiceTubes& cible) : cible_(cible) {}
    Resultat<std::unique_ptr<Tube>> ouvrir(const std::string& nom) override {
        return cible_.ouvrir(nom);
    }

  private:
    ServiceTubes& cible_;
};

class HttpRelais : public ServiceHttp {
  public:
    explicit HttpRelais(ServiceHttp& cible) : cible_(cible) {}
    Resultat<ReponseHttp> obtenir(const RequeteHttp& requete) override {
        return cible_.obtenir(requete);
    }

  private:
    ServiceHttp& cible_;
};
// The two ways of starting a program keep their different forms: demarrerDetache takes a list of
// arguments and a working folder, demarrerCache a ready command line and variables. Nothing is
// converted from one to the other.
class InstallationRelais : public ServiceInstallation {
  public:
    explicit InstallationRelais(ServiceInstallation& cible) : cible_(cible) {}
    std::optional<IdentiteFichier> identite(const std::string& chemin) override {
        return cible_.identite(chemin);
    }
    std::string cheminCourt(const std::string& chemin) override {
        return cible_.cheminCourt(chemin);
    }
    Statut protegerDossier(const std::string& dossier) override {
        return cible_.protegerDossier(dossier);
    }
    bool dossierProtege(const std::string& dossier) override {
        return cible_.dossierProtege(dossier);
    }
    Statut creerRaccourci(const std::string& lien, const Raccourci& raccourci) override {
        return cible_.creerRaccourci(lien, raccourci);
    }
    Resultat<Raccourci> lireRaccourci(const std::string& lien) override {
        return cible_.lireRaccourci(lien);
    }
    Statut demarrerDetache(const std::string& programme, const std::vector<std::string>& arguments,
                           const std::string& dossierTravail) override {
        return cible_.demarrerDetache(programme, arguments, dossierTravail);
    }
    Statut demarrerCache(const std::string& programme, const std::string& ligneDeCommande,
                         const VariablesEnvironnement& variables) override {
        return cible_.demarrerCache(programme, ligneDeCommande, variables);
    }

  private:
    ServiceInstallation& cible_;
};
}  // namespace

// The relays bind to the services that the structure refers to, not to the structure itself, so a
// temporary ServicesSimules is enough. The order of the assignments is free, since no relay here
// uses another. A service added to Plateforme needs a member in ServicesSimules, a relay class and
// a line here, otherwise the bundle keeps that member's default.
Plateforme plateformeRelais(const ServicesSimules& services) {
    Plateforme p;
    p.registre = std::make_unique<RegistreRelais>(services.registre);
    p.processus = std::make_unique<ProcessusRelais>(services.processus);
    p.systeme = std::make_unique<SystemeRelais>(services.systeme);
    p.fichiers = std::make_unique<FichiersRelais>(services.fichiers);
    p.shell = std::make_unique<ShellRelais>(services.shell);
    p.graphique = std::make_unique<GraphiqueRelais>(services.graphique);
    p.fenetre = std::make_unique<FenetreRelais>(services.fenetre);
    p.nvidia = std::make_unique<NvidiaRelais>(services.nvidia);
    p.reseau = std::make_unique<ReseauRelais>(services.reseau);
    p.http = std::make_unique<HttpRelais>(services.http);
    p.ecrans = std::make_unique<EcransRelais>(services.ecrans);
    p.tubes = std::make_unique<TubesRelais>(services.tubes);
    p.installation = std::make_unique<InstallationRelais>(services.installation);
    return p;
}
