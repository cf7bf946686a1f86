#include "plateforme/windows/degrade_gdiplus.h"

#include <algorithm>
#include <cmath>
#include <deque>

namespace {
namespace gp = Gdiplus;

// What the textures of a thread may hold together; a larger gradient is left to GDI+.
constexpr long long pixelsGardesMax = 1LL << 20;

std::uint32_t melange(Couleur a, Couleur b, double t) {
    std::uint32_t resultat = 0;
    for (int decalage = 0; decalage < 32; decalage += 8) {
        const double ca = (a >> decalage) & 0xFF;
        const double cb = (b >> decalage) & 0xFF;
        const auto canal = static_cast<std::uint32_t>(std::lround(ca + (cb - ca) * t));
        resultat |= (canal & 0xFF) << decalage;
    }
    return resultat;
}

struct TextureGardee {
    Pinceau pinceau;
    BoiteDevice boite;
    gp::GpTexture* texture = nullptr;
};

long long pixelsDe(const BoiteDevice& b) { return static_cast<long long>(b.largeur) * b.hauteur; }

// Textures by size, colours and ends relative to the box: the same card drawn again, at
// another place, reuses its own. Like the fonts, they live as long as their thread: at the
// process's end GDI+ may be gone before a destructor would run.
struct CacheTextures {
    std::deque<TextureGardee> gardees;
    long long pixels = 0;

    void oublierLaPlusVieille() {
        gdip().GdipDeleteBrush(gardees.back().texture);
        pixels -= pixelsDe(gardees.back().boite);
        gardees.pop_back();
    }
};

Pinceau relatif(const Pinceau& p, const BoiteDevice& b) {
    Pinceau r = p;
    r.de = {p.de.x - static_cast<float>(b.x), p.de.y - static_cast<float>(b.y)};
    r.a = {p.a.x - static_cast<float>(b.x), p.a.y - static_cast<float>(b.y)};
    return r;
}

CacheTextures& cacheTextures() {
    thread_local auto& cache = *new CacheTextures;
    return cache;
}

gp::GpTexture* creerTexture(const Pinceau& p, const BoiteDevice& boite) {
    auto pixels = pixelsDegrade(p, boite);
    gp::GpBitmap* bitmap = nullptr;
    if (gdip().GdipCreateBitmapFromScan0(
            boite.largeur, boite.hauteur, boite.largeur * 4, PixelFormat32bppARGB,
            reinterpret_cast<BYTE*>(pixels.data()), &bitmap) != gp::Ok) {
        return nullptr;
    }
    gp::GpTexture* texture = nullptr;
    const bool faite = gdip().GdipCreateTexture(bitmap, gp::WrapModeTile, &texture) == gp::Ok;
    gdip().GdipDisposeImage(bitmap);
    return faite ? texture : nullptr;
}
}  // namespace

std::vector<std::uint32_t> pixelsDegrade(const Pinceau& p, const BoiteDevice& boite) {
    const double dx = p.a.x - p.de.x;
    const double dy = p.a.y - p.de.y;
    const double longueur2 = dx * dx + dy * dy;
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(boite.largeur) *
                                      static_cast<std::size_t>(boite.hauteur));
    for (int j = 0; j < boite.hauteur; ++j) {
        const double y = boite.y + j + 0.5 - p.de.y;
        for (int i = 0; i < boite.largeur; ++i) {
            const double x = boite.x + i + 0.5 - p.de.x;
            const double t =
                longueur2 > 0 ? std::clamp((x * dx + y * dy) / longueur2, 0.0, 1.0) : 0;
            pixels[static_cast<std::size_t>(j) * static_cast<std::size_t>(boite.largeur) +
                   static_cast<std::size_t>(i)] = melange(p.couleur, p.couleur2, t);
        }
    }
    return pixels;
}

gp::GpTexture* textureDegrade(const Pinceau& p, BoiteDevice boite) {
    // Running down, every column is the same, and the brush repeats one; across, one row.
    if (p.a.x == p.de.x) boite.largeur = std::min(boite.largeur, 1);
    if (p.a.y == p.de.y) boite.hauteur = std::min(boite.hauteur, 1);
    if (boite.largeur <= 0 || boite.hauteur <= 0 ||
        static_cast<long long>(boite.largeur) * boite.hauteur > pixelsGardesMax) {
        return nullptr;
    }
    CacheTextures& cache = cacheTextures();
    const Pinceau cle = relatif(p, boite);
    BoiteDevice taille{0, 0, boite.largeur, boite.hauteur};
    auto it = std::find_if(cache.gardees.begin(), cache.gardees.end(),
                           [&](const auto& g) { return g.pinceau == cle && g.boite == taille; });
    if (it == cache.gardees.end()) {
        auto* texture = creerTexture(cle, taille);
        if (!texture) return nullptr;
        while (!cache.gardees.empty() && cache.pixels + pixelsDe(taille) > pixelsGardesMax) {
            cache.oublierLaPlusVieille();
        }
        cache.gardees.push_front({cle, taille, texture});
        cache.pixels += pixelsDe(taille);
        it = cache.gardees.begin();
    }
    gdip().GdipResetTextureTransform(it->texture);
    gdip().GdipTranslateTextureTransform(it->texture, static_cast<float>(boite.x),
                                         static_cast<float>(boite.y), gp::MatrixOrderAppend);
    return it->texture;
}

void oublierTexturesDegrade() {
    CacheTextures& cache = cacheTextures();
    while (!cache.gardees.empty()) cache.oublierLaPlusVieille();
}
