#include "plateforme/windows/image_gdiplus.h"
#include "plateforme/windows/liaison.h"
#include "plateforme/windows/plateforme_windows.h"
#include "plateforme/windows/poignee.h"
#include "plateforme/windows/tampons.h"

#include <windows.h>

#include <shlwapi.h>

#include <algorithm>
#include <cstdint>

namespace {
using FonctionContexteDpi = BOOL(WINAPI*)(DPI_AWARENESS_CONTEXT);
using FonctionSansArgument = BOOL(WINAPI*)();
using FonctionDpiSysteme = UINT(WINAPI*)();

class GraphiqueWindows final : public ServiceGraphique {
  public:
    float initDPI() override {
        HMODULE user32 = GetModuleHandleW(L"user32.dll");
        const auto systemeConscient = reinterpret_cast<DPI_AWARENESS_CONTEXT>(INT_PTR{-2});
        if (auto contexte =
                fonctionDe<FonctionContexteDpi>(user32, "SetProcessDpiAwarenessContext")) {
            contexte(systemeConscient);
        } else if (auto ancien = fonctionDe<FonctionSansArgument>(user32, "SetProcessDPIAware")) {
            ancien();
        }
        auto dpiSysteme = fonctionDe<FonctionDpiSysteme>(user32, "GetDpiForSystem");
        const UINT dpi = dpiSysteme ? dpiSysteme() : 0;
        return dpi != 0 ? static_cast<float>(dpi) / 96.0f : 1.0f;
    }

    // Started once for the whole run; the process's end is its shutdown. A missing library or
    // function fails the start like a refusal: the start-up's message is the same.
    bool initGDIPlus() override {
        if (!lierGdiplus()) return false;
        Gdiplus::GdiplusStartupInput entree(nullptr, FALSE, FALSE);
        return gdip().GdiplusStartup(&jeton_, &entree, nullptr) == Gdiplus::Ok;
    }

    std::unique_ptr<Image> chargerImage(const Octets& octets) override {
        if (octets.empty()) return nullptr;
        ImageGdiplus::Flux flux(SHCreateMemStream(octets.data(), static_cast<UINT>(octets.size())));
        if (!flux) return nullptr;
        Gdiplus::GpBitmap* bitmap = nullptr;
        if (gdip().GdipCreateBitmapFromStream(flux.get(), &bitmap) != Gdiplus::Ok) {
            return nullptr;
        }
        return std::make_unique<ImageGdiplus>(std::move(flux), bitmap);
    }

    std::unique_ptr<Image> vignette(const Image& source, int largeur, int hauteur) override {
        const std::int64_t iw = source.largeur();
        const std::int64_t ih = source.hauteur();
        if (largeur <= 0 || hauteur <= 0 || iw <= 0 || ih <= 0) return nullptr;
        // The centred part of the source with the target's proportions.
        std::int64_t sw = iw;
        std::int64_t sh = ih;
        if (iw * hauteur > ih * largeur) {
            sw = std::max<std::int64_t>(1, ih * largeur / hauteur);
        } else {
            sh = std::max<std::int64_t>(1, iw * hauteur / largeur);
        }
        Gdiplus::GpBitmap* bitmap = nullptr;
        if (gdip().GdipCreateBitmapFromScan0(largeur, hauteur, 0, PixelFormat32bppPARGB, nullptr,
                                             &bitmap) != Gdiplus::Ok) {
            return nullptr;
        }
        auto copie = std::make_unique<ImageGdiplus>(ImageGdiplus::Flux(), bitmap);
        GraphiqueGdiplus graphique;
        if (gdip().GdipGetImageGraphicsContext(bitmap, graphique.recevoir()) != Gdiplus::Ok) {
            return nullptr;
        }
        gdip().GdipSetInterpolationMode(graphique.get(),
                                        Gdiplus::InterpolationModeHighQualityBicubic);
        gdip().GdipSetPixelOffsetMode(graphique.get(), Gdiplus::PixelOffsetModeHalf);
        const auto& entiere = static_cast<const ImageGdiplus&>(source);
        if (gdip().GdipDrawImageRectRectI(graphique.get(), entiere.bitmap(), 0, 0, largeur, hauteur,
                                          static_cast<INT>((iw - sw) / 2),
                                          static_cast<INT>((ih - sh) / 2), static_cast<INT>(sw),
                                          static_cast<INT>(sh), Gdiplus::UnitPixel, nullptr,
                                          nullptr, nullptr) != Gdiplus::Ok) {
            return nullptr;
        }
        return copie;
    }

  private:
    ULONG_PTR jeton_ = 0;
};
}  // namespace

int ImageGdiplus::largeur() const {
    UINT largeur = 0;
    gdip().GdipGetImageWidth(bitmap_.get(), &largeur);
    return static_cast<int>(largeur);
}

int ImageGdiplus::hauteur() const {
    UINT hauteur = 0;
    gdip().GdipGetImageHeight(bitmap_.get(), &hauteur);
    return static_cast<int>(hauteur);
}

std::unique_ptr<ServiceGraphique> graphiqueWindows() {
    return std::make_unique<GraphiqueWindows>();
}
