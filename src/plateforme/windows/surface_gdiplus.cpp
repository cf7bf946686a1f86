#include "plateforme/windows/surface_gdiplus.h"

#include "plateforme/windows/degrade_gdiplus.h"
#include "plateforme/windows/ressource.h"
#include "plateforme/windows/utf16.h"

#include <emmintrin.h>
#include <algorithm>
#include <cmath>
#include <map>
#include <utility>
#include <vector>

namespace {
namespace gp = Gdiplus;
gp::GpStatus supprimerPinceau(gp::GpBrush* pinceau) { return gdip().GdipDeleteBrush(pinceau); }
gp::GpStatus supprimerStylo(gp::GpPen* stylo) { return gdip().GdipDeletePen(stylo); }
gp::GpStatus supprimerChemin(gp::GpPath* chemin) { return gdip().GdipDeletePath(chemin); }

using PinceauGP = Poignee<gp::GpBrush*, supprimerPinceau>;
using StyloGP = Poignee<gp::GpPen*, supprimerStylo>;
using CheminGP = Poignee<gp::GpPath*, supprimerChemin>;

constexpr const wchar_t* familleIconesSysteme = L"Segoe MDL2 Assets";

struct StylePolice {
    const wchar_t* famille;
    INT style;
};

// By style code; any other code is the body text.
constexpr StylePolice stylesPolice[] = {
    {L"Segoe UI", gp::FontStyleRegular},       {L"Segoe UI Semibold", gp::FontStyleRegular},
    {L"Segoe UI", gp::FontStyleBold},          {familleIconesSysteme, gp::FontStyleRegular},
    {L"Segoe UI Black", gp::FontStyleRegular},
};

constexpr int codeIcones = 3;
// Never a code of the interface's: the icons the system's font lacks.
constexpr int codeIconesIntegrees = -1;
constexpr const wchar_t* familleIconesIntegrees = L"Vellumtide Icones";
constexpr StylePolice styleIconesIntegrees{familleIconesIntegrees, gp::FontStyleRegular};

const StylePolice& stylePolice(int code) {
    if (code == codeIconesIntegrees) return styleIconesIntegrees;
    return code >= 0 && code < 5 ? stylesPolice[code] : stylesPolice[0];
}

// Where not even the generic sans-serif exists (a bare Wine prefix), any installed family.
gp::GpFontFamily* premiereFamilleInstallee() {
    gp::GpFontCollection* installees = nullptr;
    INT nombre = 0;
    if (gdip().GdipNewInstalledFontCollection(&installees) != gp::Ok ||
        gdip().GdipGetFontCollectionFamilyCount(installees, &nombre) != gp::Ok || nombre <= 0) {
        return nullptr;
    }
    gp::GpFontFamily* premiere = nullptr;
    INT trouvees = 0;
    if (gdip().GdipGetFontCollectionFamilyList(installees, 1, &premiere, &trouvees) != gp::Ok) {
        return nullptr;
    }
    return trouvees == 1 ? premiere : nullptr;
}

// The icon set built into the executable, under the system icon font's code points. The
// collection lives as long as the process, like every family cached here.
gp::GpFontFamily* lireIconesIntegrees() {
    const auto octets = ressourceBrute(L"ICONES");
    gp::GpFontCollection* collection = nullptr;
    if (octets.empty() || gdip().GdipNewPrivateFontCollection(&collection) != gp::Ok) {
        return nullptr;
    }
    gp::GpFontFamily* integree = nullptr;
    INT trouvees = 0;
    if (gdip().GdipPrivateAddMemoryFont(collection, octets.data(),
                                        static_cast<INT>(octets.size())) != gp::Ok ||
        gdip().GdipGetFontCollectionFamilyList(collection, 1, &integree, &trouvees) != gp::Ok) {
        return nullptr;
    }
    return trouvees == 1 ? integree : nullptr;
}

gp::GpFontFamily* iconesIntegrees() {
    static gp::GpFontFamily* const integree = lireIconesIntegrees();
    return integree;
}

// Whether the system's icon font has every glyph of the text: an older one draws a box for
// the code points it lacks. Asked of GDI once per text; without the font, GDI answers for
// the family it puts in its place, which lacks them all.
bool systemeALesGlyphes(const std::wstring& texte) {
    static std::map<std::wstring, bool> reponses;
    if (auto it = reponses.find(texte); it != reponses.end()) return it->second;
    static const Poignee<HDC, DeleteDC> contexte(CreateCompatibleDC(nullptr));
    static const Poignee<HFONT, DeleteObject> police(
        CreateFontW(0, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                    CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, familleIconesSysteme));
    std::vector<WORD> indices(texte.size());
    bool present = contexte && police && SelectObject(contexte.get(), police.get()) &&
                   GetGlyphIndicesW(contexte.get(), texte.c_str(), static_cast<int>(texte.size()),
                                    indices.data(), GGI_MARK_NONEXISTING_GLYPHS) != GDI_ERROR;
    constexpr WORD absent = 0xFFFF;
    present = present && std::find(indices.begin(), indices.end(), absent) == indices.end();
    reponses[texte] = present;
    return present;
}

// An icon the system's font lacks is drawn from the built-in icons.
Police policeDuTexte(Police p, const std::wstring& texte) {
    if (p.style == codeIcones && !systemeALesGlyphes(texte)) p.style = codeIconesIntegrees;
    return p;
}

gp::GpFontFamily* famille(const std::wstring& nom);

// A missing icon font falls back to the built-in icons. Any other missing family, or the
// built-in icons missing, falls back to "Segoe UI", and that one to the system's sans-serif,
// so that a PC without the font still shows text.
gp::GpFontFamily* remplacante(const std::wstring& nom) {
    if (nom == familleIconesSysteme || nom == familleIconesIntegrees) {
        if (auto* integree = iconesIntegrees()) return integree;
    }
    if (nom != L"Segoe UI") return famille(L"Segoe UI");
    gp::GpFontFamily* generique = nullptr;
    if (gdip().GdipGetGenericFontFamilySansSerif(&generique) == gp::Ok && generique) {
        return generique;
    }
    return premiereFamilleInstallee();
}

// Cached under the requested name.
gp::GpFontFamily* famille(const std::wstring& nom) {
    static std::map<std::wstring, gp::GpFontFamily*> familles;
    if (auto it = familles.find(nom); it != familles.end()) return it->second;
    gp::GpFontFamily* trouvee = nullptr;
    if (gdip().GdipCreateFontFamilyFromName(nom.c_str(), nullptr, &trouvee) != gp::Ok || !trouvee) {
        trouvee = remplacante(nom);
    }
    familles[nom] = trouvee;
    return trouvee;
}

gp::GpFont* policeGP(Police p) {
    static std::map<std::pair<float, int>, gp::GpFont*> polices;
    const auto cle = std::make_pair(p.taille, p.style);
    if (auto it = polices.find(cle); it != polices.end()) return it->second;
    const auto& style = stylePolice(p.style);
    gp::GpFont* police = nullptr;
    if (auto* f = famille(style.famille)) {
        if (gdip().GdipCreateFont(f, p.taille, style.style, gp::UnitPixel, &police) != gp::Ok)
            police = nullptr;
    }
    polices[cle] = police;
    return police;
}

gp::GpStringFormat* formatTexte(Format f) {
    static std::map<int, gp::GpStringFormat*> formats;
    const int cle = f.alignement + (f.multiLigne ? 10 : 0);
    if (auto it = formats.find(cle); it != formats.end()) return it->second;
    constexpr INT sansRetour = 0x1000;
    gp::GpStringFormat* format = nullptr;
    if (gdip().GdipCreateStringFormat(f.multiLigne ? 0 : sansRetour, LANG_NEUTRAL, &format) ==
        gp::Ok) {
        const auto alignement = f.alignement == 1   ? gp::StringAlignmentCenter
                                : f.alignement == 2 ? gp::StringAlignmentFar
                                                    : gp::StringAlignmentNear;
        gdip().GdipSetStringFormatAlign(format, alignement);
        gdip().GdipSetStringFormatLineAlign(
            format, f.multiLigne ? gp::StringAlignmentNear : gp::StringAlignmentCenter);
        gdip().GdipSetStringFormatTrimming(format, gp::StringTrimmingEllipsisCharacter);
    } else {
        format = nullptr;
    }
    formats[cle] = format;
    return format;
}

PinceauGP pinceauGP(const Pinceau& p) {
    PinceauGP pinceau;
    if (!p.degrade) {
        gp::GpSolidFill* uni = nullptr;
        if (gdip().GdipCreateSolidFill(p.couleur, &uni) == gp::Ok) pinceau = PinceauGP(uni);
        return pinceau;
    }
    const gp::PointF de{p.de.x, p.de.y};
    const gp::PointF a{p.a.x, p.a.y};
    gp::GpLineGradient* degrade = nullptr;
    if (gdip().GdipCreateLineBrush(&de, &a, p.couleur, p.couleur2, gp::WrapModeTile, &degrade) ==
        gp::Ok) {
        pinceau = PinceauGP(degrade);
    }
    return pinceau;
}

// Arcs reach GDI+ as lines, flattened here in page coordinates. GDI+ flattens curves after
// the world transform, at whatever row the page sits: the scroll cache and the window then
// round a corner's points apart. Page coordinates are the same in both, and the transform
// moves each point by whole rows, exactly. Chords stay within a tenth of a device pixel.
void ajouterArc(gp::GpPath* chemin, const ArcChemin& arc, float echelle, float facteur) {
    constexpr double pi = 3.14159265358979323846;
    const double r = arc.boite.w / 2.0;
    const double cx = arc.boite.x + r;
    const double cy = arc.boite.y + r;
    const double debut = arc.debut * pi / 180;
    const double balayage = arc.balayage * pi / 180;
    const double pas = 2 * std::acos(std::max(-1.0, 1 - 0.1 / std::max(r * echelle, 0.1)));
    const int morceaux = std::clamp(static_cast<int>(std::ceil(std::fabs(balayage) / pas)), 1, 256);
    std::vector<gp::PointF> points(static_cast<std::size_t>(morceaux) + 1);
    for (int i = 0; i <= morceaux; ++i) {
        const double angle = debut + balayage * i / morceaux;
        const auto x = static_cast<float>(cx + r * std::cos(angle));
        const auto y = static_cast<float>(cy + r * std::sin(angle));
        points[static_cast<std::size_t>(i)] = {x * facteur, y * facteur};
    }
    gdip().GdipAddPathLine2(chemin, points.data(), static_cast<INT>(points.size()));
}

// `facteur`: the scale applied here rather than by the world transform, on the same page
// coordinates, so that each point comes out as the transform would have made it.
CheminGP cheminGP(const Chemin& c, float echelle, float facteur = 1) {
    gp::GpPath* brut = nullptr;
    if (gdip().GdipCreatePath(gp::FillModeAlternate, &brut) != gp::Ok) return {};
    CheminGP chemin(brut);
    for (const auto& morceau : c.morceaux) {
        if (const auto* arc = std::get_if<ArcChemin>(&morceau)) {
            ajouterArc(brut, *arc, echelle, facteur);
        } else {
            const auto& l = std::get<LigneChemin>(morceau);
            gdip().GdipAddPathLine(brut, l.a.x * facteur, l.a.y * facteur, l.b.x * facteur,
                                   l.b.y * facteur);
        }
    }
    if (c.ferme) gdip().GdipClosePathFigure(brut);
    return chemin;
}

// The device pixels a path scaled by `facteur` may touch, antialiased edges included.
BoiteDevice boiteDevice(const Chemin& c, float facteur) {
    const Rect r = boiteChemin(c);
    const float x0 = r.x * facteur, y0 = r.y * facteur;
    const float x1 = (r.x + r.w) * facteur, y1 = (r.y + r.h) * facteur;
    if (!(x0 <= x1 && y0 <= y1) || x1 - x0 > 1e6F || y1 - y0 > 1e6F) return {};
    const int gauche = static_cast<int>(std::floor(x0)) - 2;
    const int haut = static_cast<int>(std::floor(y0)) - 2;
    return {gauche, haut, static_cast<int>(std::ceil(x1)) + 2 - gauche,
            static_cast<int>(std::ceil(y1)) + 2 - haut};
}

// A text holding a zero character cannot be drawn: nothing is.
std::wstring texteLarge(const std::string& texte) {
    auto large = versUtf16(texte);
    return large ? *large : std::wstring();
}
}  // namespace

void SurfaceGdiplus::remplirRect(Couleur couleur, Rect r) {
    const auto pinceau = pinceauGP({couleur, couleur, false, {}, {}});
    if (pinceau) gdip().GdipFillRectangle(graphique_, pinceau.get(), r.x, r.y, r.w, r.h);
}

void SurfaceGdiplus::remplir(const Chemin& c, const Pinceau& p) {
    if (p.degrade && remplirDegrade(c, p)) return;
    const auto chemin = cheminGP(c, echelle_);
    const auto pinceau = pinceauGP(p);
    if (chemin && pinceau) gdip().GdipFillPath(graphique_, pinceau.get(), chemin.get());
}

// Drawn in device pixels, the world transform moving only by the view's whole rows, with
// the gradient as a texture: see degrade_gdiplus.h.
bool SurfaceGdiplus::remplirDegrade(const Chemin& c, const Pinceau& p) {
    const float s = echelle_;
    Pinceau device = p;
    device.de = {p.de.x * s, p.de.y * s};
    device.a = {p.a.x * s, p.a.y * s};
    auto* texture = textureDegrade(device, boiteDevice(c, s));
    const auto chemin = texture ? cheminGP(c, s, s) : CheminGP();
    if (!chemin) return false;
    const auto decalage = static_cast<float>(-lignesDecalees_);
    gdip().GdipResetWorldTransform(graphique_);
    gdip().GdipTranslateWorldTransform(graphique_, 0, decalage, gp::MatrixOrderAppend);
    gdip().GdipFillPath(graphique_, texture, chemin.get());
    gdip().GdipResetWorldTransform(graphique_);
    gdip().GdipScaleWorldTransform(graphique_, s, s, gp::MatrixOrderPrepend);
    gdip().GdipTranslateWorldTransform(graphique_, 0, decalage, gp::MatrixOrderAppend);
    return true;
}

void SurfaceGdiplus::tracer(const Chemin& c, const Stylo& s) {
    const auto chemin = cheminGP(c, echelle_);
    const auto pinceau = pinceauGP(s.pinceau);
    if (!chemin || !pinceau) return;
    gp::GpPen* brut = nullptr;
    if (gdip().GdipCreatePen2(pinceau.get(), s.largeur, gp::UnitPixel, &brut) != gp::Ok) return;
    const StyloGP stylo(brut);
    if (s.boutsRonds) {
        gdip().GdipSetPenStartCap(brut, gp::LineCapRound);
        gdip().GdipSetPenEndCap(brut, gp::LineCapRound);
    }
    gdip().GdipDrawPath(graphique_, brut, chemin.get());
}

void SurfaceGdiplus::texte(const std::string& texte, Police police, Format format, Couleur couleur,
                           Rect r) {
    const auto large = texteLarge(texte);
    auto* font = policeGP(policeDuTexte(police, large));
    auto* fmt = formatTexte(format);
    const auto pinceau = pinceauGP({couleur, couleur, false, {}, {}});
    if (!font || !fmt || !pinceau) return;
    const gp::RectF boite{r.x, r.y, r.w, r.h};
    gdip().GdipDrawString(graphique_, large.c_str(), static_cast<INT>(large.size()), font, &boite,
                          fmt, pinceau.get());
}

Taille SurfaceGdiplus::mesure(const std::string& texte, Police police, Format format, Rect r) {
    const auto large = texteLarge(texte);
    auto* font = policeGP(policeDuTexte(police, large));
    auto* fmt = formatTexte(format);
    if (!font || !fmt) return {};
    const gp::RectF boite{r.x, r.y, r.w, r.h};
    gp::RectF encombrement{};
    if (gdip().GdipMeasureString(graphique_, large.c_str(), static_cast<INT>(large.size()), font,
                                 &boite, fmt, &encombrement, nullptr, nullptr) != gp::Ok) {
        return {};
    }
    return {encombrement.Width, encombrement.Height};
}

void SurfaceGdiplus::image(const Image& image, Rect r) {
    const auto& gp = static_cast<const ImageGdiplus&>(image);
    gdip().GdipDrawImageRect(graphique_, gp.bitmap(), r.x, r.y, r.w, r.h);
}

void SurfaceGdiplus::clip(Rect r) {
    gdip().GdipSetClipRect(graphique_, r.x, r.y, r.w, r.h, gp::CombineModeReplace);
}

void SurfaceGdiplus::clipChemin(const Chemin& c) {
    if (const auto chemin = cheminGP(c, echelle_)) {
        gdip().GdipSetClipPath(graphique_, chemin.get(), gp::CombineModeIntersect);
    }
}

void SurfaceGdiplus::declip() { gdip().GdipResetClip(graphique_); }

// Appended to the world scale: the rows move by an integer, which float keeps exact at any
// magnitude, so edges and glyphs round as they would unshifted.
void SurfaceGdiplus::decalerVue(float y) {
    const int lignes = static_cast<int>(std::lround(y * echelle_));
    if (lignes == lignesDecalees_) return;
    gdip().GdipTranslateWorldTransform(graphique_, 0, static_cast<float>(lignesDecalees_ - lignes),
                                       Gdiplus::MatrixOrderAppend);
    lignesDecalees_ = lignes;
}

namespace {
// x / 255 rounded, in every 16-bit lane (x up to 255 × 255).
__m128i sur255(__m128i x) {
    const __m128i t = _mm_add_epi16(x, _mm_set1_epi16(128));
    return _mm_srli_epi16(_mm_add_epi16(t, _mm_srli_epi16(t, 8)), 8);
}

// Four pixels at a time: source over an opaque page, each channel widened to 16 bits; the
// alpha byte stays as it was.
void voilerPixels(std::span<std::uint32_t> pixels, Couleur couleur) {
    const auto a = static_cast<short>(couleur >> 24);
    const __m128i reste = _mm_set1_epi16(static_cast<short>(255 - a));
    const __m128i zero = _mm_setzero_si128();
    const __m128i source = _mm_mullo_epi16(
        _mm_unpacklo_epi8(_mm_set1_epi32(static_cast<int>(couleur)), zero), _mm_set1_epi16(a));
    const __m128i alphas = _mm_set1_epi32(static_cast<int>(0xFF000000U));
    const auto melanger = [&](__m128i v) {
        const __m128i bas =
            sur255(_mm_add_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(v, zero), reste), source));
        const __m128i haut =
            sur255(_mm_add_epi16(_mm_mullo_epi16(_mm_unpackhi_epi8(v, zero), reste), source));
        const __m128i m = _mm_packus_epi16(bas, haut);
        return _mm_or_si128(_mm_andnot_si128(alphas, m), _mm_and_si128(alphas, v));
    };
    std::size_t i = 0;
    for (; i + 4 <= pixels.size(); i += 4) {
        auto* p = reinterpret_cast<__m128i*>(pixels.data() + i);
        _mm_storeu_si128(p, melanger(_mm_loadu_si128(p)));
    }
    for (; i < pixels.size(); ++i) {
        pixels[i] = static_cast<std::uint32_t>(
            _mm_cvtsi128_si32(melanger(_mm_cvtsi32_si128(static_cast<int>(pixels[i])))));
    }
}
}  // namespace

void SurfaceGdiplus::voiler(Couleur couleur) {
    if (pixels_.empty()) {
        remplirRect(couleur, {-1, -1, 1e5F, 1e5F});
        return;
    }
    gdip().GdipFlush(graphique_, Gdiplus::FlushIntentionSync);
    GdiFlush();
    voilerPixels(pixels_, couleur);
}
