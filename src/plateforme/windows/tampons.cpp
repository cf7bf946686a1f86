/*
 * Composes the window's frames in off-screen bitmaps whose pixels can be reached by GDI, by GDI+
 * and directly in memory. A successful `preparer` sizes the back buffer and paints the background;
 * `dessiner` then copies the background if asked and runs a drawing callback on the back buffer.
 * The frozen page, the scroll cache and the moving layer are side bitmaps copied to or from that
 * buffer. Since GDI and GDI+ may hold drawing back, pending work is flushed before pixels are read
 * or written by another route. A change of size drops every bitmap, so the side ones do not
 * outlive the frame they were made for.
 */
#include "plateforme/windows/tampons.h"

#include "core/win32.h"
#include "interface/evenements.h"
#include "plateforme/windows/degrade_gdiplus.h"
#include "plateforme/windows/surface_gdiplus.h"

#include <algorithm>
#include <utility>

namespace gp = Gdiplus;

void reglerGraphique(gp::GpGraphics* graphique) {
    gdip().GdipSetSmoothingMode(graphique, gp::SmoothingModeAntiAlias);
    gdip().GdipSetTextRenderingHint(graphique, gp::TextRenderingHintClearTypeGridFit);
    gdip().GdipSetInterpolationMode(graphique, gp::InterpolationModeHighQuality);
    gdip().GdipSetPixelOffsetMode(graphique, gp::PixelOffsetModeNone);
    gdip().GdipSetCompositingQuality(graphique, gp::CompositingQualityHighSpeed);
    // This multiplies the transform already there, so it must run once per graphics object: a
    // second call at a scale of 1.5 would draw at 2.25.
    gdip().GdipScaleWorldTransform(graphique, echelle, echelle, gp::MatrixOrderPrepend);
}

namespace {
std::span<std::uint32_t> pixelsDe(const TamponDIB& tampon) {
    // One unbroken run works because rows of 32-bit pixels need no padding. The factors are
    // widened before they are multiplied.
    return {tampon.pixels(), static_cast<std::size_t>(tampon.largeur()) *
                                 static_cast<std::size_t>(tampon.hauteur())};
}
}  // namespace

GraphiqueGdiplus graphiqueSur(HDC contexte) {
    GraphiqueGdiplus graphique;
    if (gdip().GdipCreateFromHDC(contexte, graphique.recevoir()) != gp::Ok) return {};
    reglerGraphique(graphique.get());
    return graphique;
}

// The selection reads the members, not the parameters, which have been moved from. It relies on
// the context and the bitmap being declared before `precedent_`, since members are initialised in
// declaration order.
TamponDIB::TamponDIB(Contexte contexte, Bitmap bitmap, void* pixels, int largeur, int hauteur)
    : contexte_(std::move(contexte)),
      bitmap_(std::move(bitmap)),
      precedent_(SelectObject(contexte_.get(), bitmap_.get())),
      pixels_(static_cast<std::uint32_t*>(pixels)),
      largeur_(largeur),
      hauteur_(hauteur) {}

// The members then delete the bitmap, and the context last.
TamponDIB::~TamponDIB() { SelectObject(contexte_.get(), precedent_); }

std::unique_ptr<TamponDIB> creerDIB(HDC reference, int largeur, int hauteur) {
    if (largeur <= 0 || hauteur <= 0) return nullptr;
    TamponDIB::Contexte contexte(CreateCompatibleDC(reference));
    if (!contexte) return nullptr;
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = largeur;
    // A negative height puts the first row at the top, as GDI+ and the window expect.
    info.bmiHeader.biHeight = -hauteur;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* pixels = nullptr;
    // With no file mapping given, the system allocates the pixels and frees them with the bitmap,
    // so the pointer must not be used after the TamponDIB is gone.
    TamponDIB::Bitmap bitmap(
        CreateDIBSection(reference, &info, DIB_RGB_COLORS, &pixels, nullptr, 0));
    if (!bitmap || !pixels) return nullptr;
    return std::make_unique<TamponDIB>(std::move(contexte), std::move(bitmap), pixels, largeur,
                                       hauteur);
}

void TamponsPeinture::liberer() {
    libererSecondaires();
    oublierTexturesDegrade();
    arriere_.reset();
    fond_.reset();
    // The next buffers start without a frame, so composerSuivante must not draw a part alone over
    // them.
    cadrePlein_ = false;
}

void TamponsPeinture::libererSecondaires() {
    // The back buffer, the background and `cadrePlein_` are left alone, so the last frame can
    // still be shown or drawn over.
    cache_.reset();
    fige_.reset();
    calque_.reset();
    calqueBlanc_.reset();
}

bool TamponsPeinture::preparer(HDC reference, int largeur, int hauteur) {
    // Only the size is compared. To have the background repainted at an unchanged size, call
    // `liberer` first.
    if (arriere_ && arriere_->largeur() == largeur && arriere_->hauteur() == hauteur) return true;
    // The old bitmaps go before the new ones are made, so both sets are not held at once. After a
    // failure there are none, and `presents` answers false.
    liberer();
    auto arriere = creerDIB(reference, largeur, hauteur);
    auto fond = creerDIB(reference, largeur, hauteur);
    if (!arriere || !fond) return false;
    if (auto graphique = graphiqueSur(fond->contexte())) {
        SurfaceGdiplus surface(graphique.get(), echelle);
        peindreFond(surface);
    }
    // Stored only once both exist: `dessiner` tests `arriere_` alone and then uses `fond_`.
    arriere_ = std::move(arriere);
    fond_ = std::move(fond);
    return true;
}

void TamponsPeinture::composer() { peindreImage(*this); }

void TamponsPeinture::composerComplet() { dessiner(true, peindreCadre); }

void TamponsPeinture::dessiner(bool depuisFond, const std::function<void(Surface&)>& trace) {
    if (!arriere_) return;
    if (depuisFond) {
        BitBlt(arriere_->contexte(), 0, 0, arriere_->largeur(), arriere_->hauteur(),
               fond_->contexte(), 0, 0, SRCCOPY);
    }
    if (auto graphique = graphiqueSur(arriere_->contexte())) {
        SurfaceGdiplus surface(graphique.get(), echelle, pixelsDe(*arriere_));
        // Set only while the callback runs, so that `figer` or `poserCalque` called from inside it
        // can flush this very object. It is cleared before the object is deleted.
        enCours_ = graphique.get();
        trace(surface);
        enCours_ = nullptr;
    }
    cadrePlein_ = true;
}

void TamponsPeinture::composerSuivante() {
    // The flag is tested first, so the interface is not asked about a part until a frame has been
    // composed on these buffers.
    if (cadrePlein_ && regionSeuleAPeindre()) {
        // Only the interface's parts, which cover their pixels themselves.
        dessiner(false, peindreRegionSeule);
    } else {
        composer();
    }
}

bool TamponsPeinture::figer() {
    // Works only from inside a `dessiner` callback, as it keeps the page as drawn so far.
    if (!arriere_ || !enCours_) return false;
    if (!fige_ || fige_->largeur() != arriere_->largeur() ||
        fige_->hauteur() != arriere_->hauteur()) {
        fige_ = creerDIB(arriere_->contexte(), arriere_->largeur(), arriere_->hauteur());
        if (!fige_) return false;
    }
    // GDI+ first, then GDI, since GDI+ may itself draw through GDI. Without both, the copy could
    // miss the latest strokes.
    gdip().GdipFlush(enCours_, gp::FlushIntentionSync);
    GdiFlush();
    return BitBlt(fige_->contexte(), 0, 0, fige_->largeur(), fige_->hauteur(), arriere_->contexte(),
                  0, 0, SRCCOPY) != FALSE;
}

bool TamponsPeinture::reprendreFige() {
    if (!arriere_ || !fige_) return false;
    // The sizes agree: `figer` matches the back buffer, and a new back buffer drops the frozen
    // page.
    return BitBlt(arriere_->contexte(), 0, 0, fige_->largeur(), fige_->hauteur(), fige_->contexte(),
                  0, 0, SRCCOPY) != FALSE;
}

bool TamponsPeinture::creerCache(int lignes) {
    // The old cache goes even if the new one cannot be made. Its width is that of the back buffer;
    // its number of rows is free and may exceed the window's height, but zero or less gives false.
    cache_.reset();
    if (!arriere_) return false;
    cache_ = creerDIB(arriere_->contexte(), arriere_->largeur(), lignes);
    return cache_ != nullptr;
}

void TamponsPeinture::dessinerCache(const std::function<void(Surface&)>& trace) {
    if (!cache_) return;
    if (auto graphique = graphiqueSur(cache_->contexte())) {
        // Nothing is cleared first, so successive calls add to what the cache already holds.
        SurfaceGdiplus surface(graphique.get(), echelle);
        trace(surface);
    }
}

void TamponsPeinture::copierCache(int x, int y, int ligneSource) {
    if (!arriere_ || !cache_) return;
    // The same x serves on both sides, so columns stay aligned and only rows shift. With y = 40,
    // `ligneSource` = 200 and a back buffer 600 rows high, rows 40 to 599 receive cache rows 200
    // to 759.
    BitBlt(arriere_->contexte(), x, y, arriere_->largeur() - x, arriere_->hauteur() - y,
           cache_->contexte(), x, ligneSource, SRCCOPY);
}

namespace {
// Made again when its size differs; false when the system refuses.
bool tamponALaTaille(std::unique_ptr<TamponDIB>& tampon, HDC reference, int largeur, int hauteur) {
    // A buffer of the right size is kept with its old contents; dessinerSur fills it again before
    // drawing.
    if (!tampon || tampon->largeur() != largeur || tampon->hauteur() != hauteur) {
        tampon = creerDIB(reference, largeur, hauteur);
    }
    return tampon != nullptr;
}

bool dessinerSur(const TamponDIB& tampon, Couleur fond,
                 const std::function<void(Surface&)>& trace) {
    auto graphique = graphiqueSur(tampon.contexte());
    if (!graphique) return false;
    // Written straight to memory before any drawing is issued, so there is nothing to flush yet.
    std::fill_n(
        tampon.pixels(),
        static_cast<std::size_t>(tampon.largeur()) * static_cast<std::size_t>(tampon.hauteur()),
        fond);
    SurfaceGdiplus surface(graphique.get(), echelle, pixelsDe(tampon));
    trace(surface);
    // poserCalque reads these pixels directly, so the drawing must have reached memory before this
    // returns.
    gdip().GdipFlush(graphique.get(), gp::FlushIntentionSync);
    GdiFlush();
    return true;
}

// Over black a pixel holds the layer's colour times its coverage, over white that plus the
// uncovered share of white: what lies under shows through by (blanc - noir) / 255.
std::uint32_t melangerPixel(std::uint32_t dessous, std::uint32_t noir, std::uint32_t blanc) {
    std::uint32_t resultat = 0xFF000000U;
    for (int decalage = 0; decalage < 24; decalage += 8) {
        const std::uint32_t n = (noir >> decalage) & 0xFF;
        const std::uint32_t b = (blanc >> decalage) & 0xFF;
        const std::uint32_t d = (dessous >> decalage) & 0xFF;
        // Worked out for each channel apart, so ClearType text, whose coverage differs between
        // red, green and blue, blends correctly. If black exceeds white the share is zero instead
        // of wrapping round.
        const std::uint32_t transparence = b > n ? b - n : 0;
        // With n = 100, b = 227 and d = 60, the share is 127 and the result 100 + (7620 + 127) /
        // 255 = 130. Adding 127 rounds to the nearest, and the cap keeps a channel from spilling
        // into the next. An untouched pixel, 0 over black and 255 over white, gives back d
        // exactly.
        resultat |= std::min(255U, n + (d * transparence + 127) / 255) << decalage;
    }
    return resultat;
}
}  // namespace

bool TamponsPeinture::dessinerCalque(int largeur, int hauteur, bool translucide,
                                     const std::function<void(Surface&)>& trace) {
    if (!arriere_ || !tamponALaTaille(calque_, arriere_->contexte(), largeur, hauteur)) {
        return false;
    }
    if (!translucide) {
        // The absence of this bitmap is how poserCalque knows the layer is opaque, so one left
        // from an earlier translucent layer must go.
        calqueBlanc_.reset();
        return dessinerSur(*calque_, 0xFF000000U, trace);
    }
    if (!tamponALaTaille(calqueBlanc_, arriere_->contexte(), largeur, hauteur)) return false;
    // The callback runs twice and must draw the same thing both times, or the difference between
    // the bitmaps no longer measures coverage.
    return dessinerSur(*calque_, 0xFF000000U, trace) &&
           dessinerSur(*calqueBlanc_, 0xFFFFFFFFU, trace);
}

bool TamponsPeinture::poserCalque(int x, int largeur, int hauteur, int ligne) {
    if (!arriere_ || !calque_) return false;
    // The loop below reads and writes the back buffer's memory directly, so drawing already issued
    // must land first.
    if (enCours_) gdip().GdipFlush(enCours_, gp::FlushIntentionSync);
    GdiFlush();
    const int x0 = std::max(0, x);
    // Columns are not shifted: column c of the layer goes to column c of the frame. With x = -10,
    // a width of 300, a layer of 280 and a frame of 800, columns 0 to 279 are taken.
    const int x1 = std::min({x + largeur, calque_->largeur(), arriere_->largeur()});
    // Rows above the frame are skipped: with `ligne` = -30 the loop starts at layer row 30, which
    // lands on row 0.
    for (int r = std::max(0, -ligne); r < std::min(hauteur, calque_->hauteur()); ++r) {
        const int dest = ligne + r;
        if (dest >= arriere_->hauteur()) break;
        std::uint32_t* vers =
            arriere_->pixels() + static_cast<std::ptrdiff_t>(dest) * arriere_->largeur();
        const std::uint32_t* noir =
            calque_->pixels() + static_cast<std::ptrdiff_t>(r) * calque_->largeur();
        if (!calqueBlanc_) {
            std::copy(noir + x0, noir + x1, vers + x0);
            continue;
        }
        // The same row and column indexes serve both bitmaps, as dessinerCalque gives them one
        // size.
        const std::uint32_t* blanc =
            calqueBlanc_->pixels() + static_cast<std::ptrdiff_t>(r) * calqueBlanc_->largeur();
        for (int c = x0; c < x1; ++c) vers[c] = melangerPixel(vers[c], noir[c], blanc[c]);
    }
    return true;
}

bool TamponsPeinture::copierCalque(int colonnes) {
    if (!arriere_ || !calque_) return false;
    // The copy starts at the top left corner and is limited to what both bitmaps hold. Only the
    // version over black is read, so a translucent layer would arrive darkened rather than
    // blended.
    const int largeur = std::min({colonnes, calque_->largeur(), arriere_->largeur()});
    const int hauteur = std::min(calque_->hauteur(), arriere_->hauteur());
    return BitBlt(arriere_->contexte(), 0, 0, largeur, hauteur, calque_->contexte(), 0, 0,
                  SRCCOPY) != FALSE;
}
