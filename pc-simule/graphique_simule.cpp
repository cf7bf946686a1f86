/*
 * Judges an image from its first bytes and hands back an object that holds only a width and a
 * height; no pixel is decoded. Loading tries JPEG, then PNG, and gives null when neither fits,
 * while a thumbnail is a new object of the requested size. The scale and the GDI+ start result are
 * plain values that the setters change and the init methods return, all under one mutex that the
 * image functions do not take.
 */
#include "graphique_simule.h"

#include <array>
#include <cstring>

namespace {
constexpr std::array<std::uint8_t, 8> signaturePng{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
// Signature, then the IHDR chunk's length (13) and type, then width and height.
constexpr std::size_t tailleEntete = 8 + 8 + 8;

class ImageSimulee : public Image {
  public:
    ImageSimulee(int largeur, int hauteur) : largeur_(largeur), hauteur_(hauteur) {}
    int largeur() const override { return largeur_; }
    int hauteur() const override { return hauteur_; }

  private:
    int largeur_;
    int hauteur_;
};

// Reads four bytes from `i` without a bounds check, so the caller tests the size first. The bytes
// 00 00 00 0D give 13.
std::uint32_t grandBoutiste(const Octets& o, std::size_t i) {
    return static_cast<std::uint32_t>(o[i]) << 24 | static_cast<std::uint32_t>(o[i + 1]) << 16 |
           static_cast<std::uint32_t>(o[i + 2]) << 8 | o[i + 3];
}

int deuxOctets(const Octets& o, std::size_t i) { return o[i] << 8 | o[i + 1]; }

// A JPEG whole from its start marker to its end marker, with a frame header giving its size:
// a cut file is refused, as the real decoder may not do.
std::unique_ptr<Image> jpeg(const Octets& o) {
    const std::size_t n = o.size();
    // The size test comes first: with fewer than two bytes, `n - 2` would wrap.
    if (n < 4 || o[0] != 0xFF || o[1] != 0xD8 || o[n - 2] != 0xFF || o[n - 1] != 0xD9) {
        return nullptr;
    }
    // A segment's length counts its own two bytes but not the marker's two: a length of 16 at
    // offset 2 leads to offset 20. Even a length of 0 advances by 2, so the walk ends.
    for (std::size_t i = 2; i + 4 <= n && o[i] == 0xFF;) {
        const int marqueur = o[i + 1];
        // Height sits at `i + 5`, before width at `i + 7`; the last byte read is `i + 8`, hence
        // the `i + 9` bound.
        if (marqueur >= 0xC0 && marqueur <= 0xC2 && i + 9 <= n) {
            const int hauteur = deuxOctets(o, i + 5);
            const int largeur = deuxOctets(o, i + 7);
            if (largeur == 0 || hauteur == 0) return nullptr;
            return std::make_unique<ImageSimulee>(largeur, hauteur);
        }
        i += 2 + static_cast<std::size_t>(deuxOctets(o, i + 2));
    }
    return nullptr;
}
}  // namespace

float GraphiqueSimule::initDPI() {
    std::lock_guard garde(verrou_);
    return echelle_;
}

bool GraphiqueSimule::initGDIPlus() {
    std::lock_guard garde(verrou_);
    return gdiPlus_;
}

std::unique_ptr<Image> GraphiqueSimule::chargerImage(const Octets& octets) {
    if (auto image = jpeg(octets)) return image;
    if (octets.size() < tailleEntete ||
        std::memcmp(octets.data(), signaturePng.data(), signaturePng.size()) != 0 ||
        grandBoutiste(octets, 8) != 13 || std::memcmp(octets.data() + 12, "IHDR", 4) != 0) {
        return nullptr;
    }
    const auto largeur = grandBoutiste(octets, 16);
    const auto hauteur = grandBoutiste(octets, 20);
    // PNG allows 1 to 2^31 - 1 in each direction.
    if (largeur == 0 || hauteur == 0 || largeur > 0x7FFFFFFF || hauteur > 0x7FFFFFFF) {
        return nullptr;
    }
    return std::make_unique<ImageSimulee>(static_cast<int>(largeur), static_cast<int>(hauteur));
}

void GraphiqueSimule::definirEchelle(float echelle) {
    std::lock_guard garde(verrou_);
    echelle_ = echelle;
}

void GraphiqueSimule::definirDemarrageGDIPlus(bool reussi) {
    std::lock_guard garde(verrou_);
    gdiPlus_ = reussi;
}

std::unique_ptr<Image> GraphiqueSimule::vignette(const Image& source, int largeur, int hauteur) {
    // The source only has to have a size; its proportions are not applied to the result.
    if (largeur <= 0 || hauteur <= 0 || source.largeur() <= 0 || source.hauteur() <= 0) {
        return nullptr;
    }
    return std::make_unique<ImageSimulee>(largeur, hauteur);
}
