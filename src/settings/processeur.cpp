#include "settings/processeur.h"

#include "plateforme/plateforme.h"
#include "settings/registre.h"

#include <algorithm>
#include <cstdint>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

namespace {
constexpr std::uint32_t debordement = 111;  // ERROR_BUFFER_OVERFLOW
constexpr std::uint32_t ieee80211 = 71;
constexpr std::uint32_t tailleInitiale = 15000;
constexpr int essaisAdaptateurs = 3;

// The processor-set fields read here all lie in the first 20 bytes of a record.
constexpr std::size_t enteteEnsemble = 20;
constexpr std::size_t indexCache = 16;
constexpr std::size_t indexClasse = 18;

ServiceSysteme& systeme() { return *plateforme().systeme; }

// The registry pads the name with spaces, sometimes in its middle too.
std::string nomProcesseur() {
    auto lu = regRead("HKLM", "HARDWARE\\DESCRIPTION\\System\\CentralProcessor\\0",
                      "ProcessorNameString");
    if (!lu || !lu->Exists) return {};
    constexpr std::string_view blancs = " \t\r\n\v\f";
    const std::string brut = szDecode(lu->Data);
    std::string nom;
    for (std::size_t debut = brut.find_first_not_of(blancs); debut != std::string::npos;) {
        const std::size_t fin = std::min(brut.find_first_of(blancs, debut), brut.size());
        if (!nom.empty()) nom += ' ';
        nom.append(brut, debut, fin - debut);
        debut = brut.find_first_not_of(blancs, fin);
    }
    return nom;
}

bool contientX3D(const std::string& nom) {
    std::string majuscules = nom;
    for (char& c : majuscules) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return majuscules.find("X3D") != std::string::npos;
}

std::uint32_t motLittleEndian(const std::vector<std::uint8_t>& octets, std::size_t position) {
    std::uint32_t mot = 0;
    for (int i = 3; i >= 0; --i) mot = (mot << 8) | octets[position + i];
    return mot;
}

// Calls `chacun` with the position of each record, one per logical processor.
template <typename F>
void parcourirEnsembles(const std::vector<std::uint8_t>& octets, F chacun) {
    for (std::size_t position = 0; octets.size() - position >= enteteEnsemble;) {
        const std::uint32_t taille = motLittleEndian(octets, position);
        if (taille == 0) break;
        chacun(position);
        if (taille > octets.size() - position) break;  // a jump past the end leaves nothing
        position += taille;
    }
}

// Caches and efficiency classes seen across the logical processors.
void lireEnsembles(const std::vector<std::uint8_t>& octets, infosProcesseur& infos) {
    std::set<std::uint8_t> caches;
    std::set<std::uint8_t> classes;
    parcourirEnsembles(octets, [&](std::size_t position) {
        caches.insert(octets[position + indexCache]);
        classes.insert(octets[position + indexClasse]);
    });
    infos.MultiCache = caches.size() > 1;
    infos.Hybride = classes.size() > 1;
}
}  // namespace

std::string infosProcesseur::Raison() const {
    if (X3D && MultiCache) {
        return "déconseillé sur ton Ryzen X3D : le jeu risquerait de tourner sur les cœurs sans "
               "cache 3D (grosse perte de FPS)";
    }
    if (Hybride) {
        return "déconseillé sur ton processeur Intel à cœurs P et E : Windows en a besoin pour "
               "placer le jeu sur les bons cœurs";
    }
    return {};
}

infosProcesseur detecterProcesseur() {
    infosProcesseur infos;
    infos.Nom = nomProcesseur();
    infos.X3D = contientX3D(infos.Nom);
    if (auto ensembles = systeme().ensemblesProcesseurs()) lireEnsembles(*ensembles, infos);
    // 128: no system battery; 255: status unknown.
    const auto batterie = systeme().drapeauBatterie();
    infos.Portable = batterie && *batterie != 128 && *batterie != 255;
    return infos;
}

int processeursLogiques() {
    int nombre = 0;
    // The processor sets span every processor group, where the standard count sees one.
    if (const auto ensembles = systeme().ensemblesProcesseurs()) {
        parcourirEnsembles(*ensembles, [&](std::size_t) { ++nombre; });
    }
    return nombre > 0 ? nombre : static_cast<int>(std::thread::hardware_concurrency());
}

// When in doubt the PC counts as having Wi-Fi: the Wi-Fi setting then stays recommended.
bool detecterWifi() {
    std::uint32_t taille = tailleInitiale;
    for (int essai = 0; essai < essaisAdaptateurs; ++essai) {
        auto reponse = systeme().adaptateursReseau(taille);
        if (reponse.code == debordement) {
            taille = reponse.tailleRequise;
            continue;
        }
        if (reponse.code != 0) return true;
        return std::ranges::find(reponse.types, ieee80211) != reponse.types.end();
    }
    return true;
}

const infosProcesseur& processeur() {
    static std::once_flag fait;
    static infosProcesseur infos;
    std::call_once(fait, [] { infos = detecterProcesseur(); });
    return infos;
}

bool aWifi() {
    static std::once_flag fait;
    static bool wifi = false;
    std::call_once(fait, [] { wifi = detecterWifi(); });
    return wifi;
}
