#include "plateforme/windows/surface_gdiplus.h"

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

CheminGP cheminGP(const Chemin& c) {
    gp::GpPath* brut = nullptr;
    if (gdip().GdipCreatePath(gp::FillModeAlternate, &brut) != gp::Ok) return {};
    CheminGP chemin(brut);
    for (const auto& morceau : c.morceaux) {
        if (const auto* arc = std::get_if<ArcChemin>(&morceau)) {
            gdip().GdipAddPathArc(brut, arc->boite.x, arc->boite.y, arc->boite.w, arc->boite.h,
                                  arc->debut, arc->balayage);
        } else {
            const auto& l = std::get<LigneChemin>(morceau);
            gdip().GdipAddPathLine(brut, l.a.x, l.a.y, l.b.x, l.b.y);
        }
    }
    if (c.ferme) gdip().GdipClosePathFigure(brut);
    return chemin;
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
    const auto chemin = cheminGP(c);
    const auto pinceau = pinceauGP(p);
    if (chemin && pinceau) gdip().GdipFillPath(graphique_, pinceau.get(), chemin.get());
}

void SurfaceGdiplus::tracer(const Chemin& c, const Stylo& s) {
    const auto chemin = cheminGP(c);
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
    if (const auto chemin = cheminGP(c)) {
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
