#pragma once
// The games' artwork, by Steam application number: Steam's own local cache first, then the
// program's cache folder, then the image server, whose answers fill that folder. Each image
// is looked for once per run, by one worker, so drawing only ever reads memory.
#include "games/jeu.h"
#include "plateforme/graphique.h"
#include "plateforme/http.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

std::uint32_t appidJeu(const Jeu& jeu);
// A file of Steam's artwork cache in any of its three layouts, or empty text.
std::string fichierImageSteam(std::uint32_t appid, const std::string& fichier);
// Under the local application-data folder as Windows answers it (never the variable, which
// the user's environment sets); none when a part of it below that folder is a link.
std::optional<std::string> dossierJaquettes();
// The request for one image: on the build's server, or VELLUMTIDE_IMAGES when it is set. None
// when the address is not HTTPS, or plain HTTP to a loopback address.
std::optional<RequeteHttp> requeteImage(std::uint32_t appid, const std::string& fichier);

// The size an image is kept at, in pixels: the size it is drawn at.
struct tailleVignette {
    int largeur = 0;
    int hauteur = 0;
};

struct imageCherchee {
    const Image* image = nullptr;
    // The caller starts one more worker (`chercherEnAttente`): a few run at a time, so that
    // a slow server holds back only the images it is asked for.
    bool demarrer = false;
};

class CacheImages {
  public:
    // Interface thread: never touches the disk nor the network. Only a copy at `taille` is
    // kept, made once, so that drawing neither scales nor holds the whole decoded image.
    imageCherchee image(const Jeu& jeu, const std::string& fichier, tailleVignette taille);
    // A worker: queued images in turn until none is left; `trouvee` after each one found (the
    // caller's repaint). An image is looked for once per run, whatever the sizes it is drawn
    // at: a later size is made from the file found then.
    void chercherEnAttente(const std::function<void()>& trouvee);

    bool auRepos();
    // Back to the start of a run (tests); only while at rest.
    void oublier();

  private:
    struct demande {
        std::string source;  // "%d/%s": one image, all its sizes
        std::uint32_t appid = 0;
        std::string fichier;
    };
    // Where an image's bytes were found: a file, or the download itself when it could not be
    // kept in the cache folder. Neither: nothing was found.
    struct origine {
        std::string chemin;
        std::string octets;
    };
    std::optional<demande> suivante();
    void chercherUne(const demande& d, const std::function<void()>& trouvee);
    // Every size still asked of the source: none, for the run.
    void abandonner(const demande& d);
    void faireTailles(const demande& d, const origine& o, std::unique_ptr<Image> entiere,
                      const std::function<void()>& trouvee);

    std::mutex verrou_;
    // An image per source and size, none where nothing was found; entries never go, so the
    // images handed out stay valid for the run.
    std::map<std::string, std::unique_ptr<Image>> trouvees_;
    std::set<std::string> demandees_;
    std::map<std::string, origine> origines_;
    // Sizes asked of a source that a worker has not made yet; a source is in the queue or
    // with a worker while it has some.
    std::map<std::string, std::vector<tailleVignette>> tailles_;
    std::deque<demande> file_;
    int travailleurs_ = 0;
};

// The run's images.
CacheImages& jaquettes();
