#pragma once
// Interface state and the immediate-mode core: click zones registered while drawing, hit
// testing, keyed animations and the frame clock. Interface thread only, no locks. The scale
// `echelle` is the process-wide one set at start-up.
#include "plateforme/fenetre.h"
#include "plateforme/surface.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

struct zone {
    float x = 0;
    float y = 0;
    float w = 0;
    float h = 0;
    std::string id;
    std::function<void()> action;
};

struct boutonModale {
    std::string texte;
    bool principal = false;
    bool danger = false;           // wins over principal
    std::function<void()> action;  // run after the dialog has closed
    bool annule = false;           // what Escape presses
};

struct modale {
    bool sansCroix = false;
    std::string titre;
    std::string texte;
    int icone = 0;
    Couleur couleur = 0;
    std::vector<boutonModale> boutons;
    // A countdown, 0 for none: the time (`maintenant`) it ends, and `texte` holds a %d for
    // the seconds left. Whoever opened the dialog acts when it ends.
    double echeance = 0;
};

struct infoGlisseur {
    float x = 0;
    float w = 0;
    int mini = 0;
    int maxi = 1;
    int pas = 1;
    std::function<void(int)> regler;
    std::function<void(int)> lacher;
};

enum class VueFenetre { application, miseAJour };

using Vivants = std::vector<std::pair<std::function<double()>, double>>;

// What the scroll cache holds and was drawn for. `debut` is the page's device row its first
// row shows: 0, or beyond the memory cap the top of the band it holds.
struct CacheDefil {
    int page = -1;
    std::string langue;
    int largeur = 0;
    int hauteur = 0;
    float echelle = 0;
    int debut = 0;
    int lignes = 0;
    // A scroll ended far from the band's middle: it is drawn again there once idle.
    bool recentrer = false;
    // The page's zones inside its scroll region, and where its edit fields go, in page
    // coordinates (the page at scroll 0).
    std::vector<zone> zones;
    std::map<Champ, Rect> positionsChamps;
    // The last full frame's zones before and after the scroll region, and its live readings.
    std::vector<zone> fixesAvant;
    std::vector<zone> fixesApres;
    Vivants vivants;
};

// The layer a frozen frame starts from: what lies under it is the frozen copy.
enum class Couche { page, menu, sablier, modale, toast };

struct PageFigee {
    Couche depuis = Couche::page;
    unsigned version = 0;
    std::vector<zone> zones;
    Vivants vivants;
    std::map<Champ, bool> champsPlaces;
    std::map<Champ, std::function<void()>> entreesChamps;
    // The open menu's background is in the layer's buffer for this freeze.
    bool fondMenu = false;
    // Or a dialog's card, with that text, and the zones it registered.
    bool carte = false;
    std::string texteCarte;
    std::vector<zone> zonesCarte;
};

struct EtatUI {
    float dureeImage = 0.016F;
    bool changement = true;
    int pageCourante = 0;
    VueFenetre ecran = VueFenetre::application;
    std::vector<zone> zones;
    std::string idSurvol;
    std::string idPresse;
    std::string idGlisse;
    int valeurGlisse = 0;  // the last value the drag reported
    bool barreSaisie = false;
    bool menuSurvole = false;
    bool suiviSouris = false;
    std::map<std::string, float> valeursAnim;
    std::map<int, float> defilCible;
    std::map<int, float> defilAffiche;
    std::map<int, float> defilMax;
    std::map<int, float> hauteurContenu;
    std::map<int, bool> pageDefilable;

    bool animEnCours = false;
    bool autreAnim = false;
    bool dessinFige = false;
    bool dansDefil = false;
    bool dansCache = false;
    bool defilParCache = false;
    bool survolARevoir = false;

    // Zones registered inside the scroll region during the last drawing; -1 when none.
    int debutZonesDefil = -1;
    int finZonesDefil = -1;

    double derniereImage = -1;  // time of the previous paint, seconds
    // In the taskbar: nothing is painted and nothing is sampled for the pages.
    bool minimisee = false;
    // The one-second timer runs: only while a frame on screen shows a live reading.
    bool minuterieEnMarche = false;
    // The live readings the last full frame drew, each with the value it showed.
    Vivants vivants;

    // The menu's opening: its target, and the value and time when the target last changed.
    float menuCible = 0;
    float menuDepart = 0;
    double menuChangement = -1;
    // The last scroll bar drawn, and where its thumb was grabbed.
    float hautPouce = 0;
    float hauteurPouce = 0;
    float prisePouce = 0;

    bool occupe = false;
    std::string texteOccupe;
    double finOccupe = 0;      // when the running task is abandoned, on the interface clock
    unsigned numeroTache = 0;  // the running task's; an abandoned task's result is dropped
    float angleOccupe = 0;
    std::string texteToast;
    bool toastErreur = false;
    double finToast = 0;
    std::optional<modale> modaleCourante;
    bool ecranExclusif = false;        // see `dessinerEcranExclusif`
    std::function<void()> apresImage;  // see `apresImageMontree`
    std::map<std::string, infoGlisseur> glisseurs;
    // Edit fields placed during this frame, and the last device rectangle given to each.
    std::map<Champ, bool> champsPlaces;
    // What Enter does in each field placed this frame.
    std::map<Champ, std::function<void()>> entreesChamps;
    std::map<Champ, RectPixels> placesChamps;

    // The scroll cache and the frozen page.
    bool cacheProgramme = false;
    bool cacheConstruit = false;
    bool pageFigee = false;
    CacheDefil cache;
    PageFigee figee;
    // Logical x up to which the open menu's background is already in the frame (copied from
    // its layer); 0 when the menu draws it all.
    float fondMenuPose = 0;
    // Counts every `redessiner`: a frozen copy older than the last one is stale.
    unsigned version = 0;
};

extern EtatUI ui;

// Seconds on a steady clock; tests replace it to drive time.
extern std::function<double()> horlogeUI;
double maintenant();

// Back to the state of a freshly started program (tests start from here).
void reinitialiserUI();

float borner(float v, float lo, float hi);
int px(float v);
float pixelDefil(float v);
std::string cleDefil(int page);

void redessiner();
// Repaints, and runs `action` once that frame is on the window: what blocks the interface
// thread next (the full close) leaves the window showing the state just set. At once when
// minimised or without a window, since no frame comes then.
void apresImageMontree(std::function<void()> action);
float zoneClic(const std::string& id, std::function<void()> action, float x, float y, float w,
               float h);
// The hit test on device coordinates: the last registered zone containing the point.
const zone* zoneA(float x, float y);
void revoirSurvol();

// A reading that changes with no event to tell (a sampled figure, the clock): read now for
// the frame being drawn, and read again by the tick, which repaints only when one moved.
double vivant(std::function<double()> lire);
// Starts the one-second timer when the window shows live readings, stops it otherwise.
void reglerMinuterie();

float animV(const std::string& cle, float cible, float vitesse, float epsilon);
float anim(const std::string& cle, float cible);
// Frame clock: the time since the previous paint, 16 ms when above 50 ms or not positive.
void avancerHorloge();
