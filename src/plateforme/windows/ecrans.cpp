#include "plateforme/windows/plateforme_windows.h"
#include "plateforme/windows/poignee.h"
#include "plateforme/windows/utf16.h"

#include <windows.h>

namespace {
using ContexteEcran = Poignee<HDC, DeleteDC>;

ContexteEcran contexte(const std::string& ecran) {
    const auto nom = versUtf16(ecran);
    if (!nom) return {};
    return ContexteEcran(CreateDCW(nom->c_str(), nullptr, nullptr, nullptr));
}

class EcransWindows final : public ServiceEcrans {
  public:
    std::optional<PeripheriqueAffichage> peripherique(std::uint32_t index) override {
        DISPLAY_DEVICEW p{};
        p.cb = sizeof p;
        if (!EnumDisplayDevicesW(nullptr, index, &p, 0)) return std::nullopt;
        return PeripheriqueAffichage{depuisUtf16(p.DeviceName), p.StateFlags};
    }

    std::optional<RampeGamma> lireRampe(const std::string& ecran) override {
        const auto dc = contexte(ecran);
        RampeGamma rampe{};
        if (!dc || !GetDeviceGammaRamp(dc.get(), rampe.data())) return std::nullopt;
        return rampe;
    }

    bool ecrireRampe(const std::string& ecran, const RampeGamma& rampe) override {
        const auto dc = contexte(ecran);
        // The system takes the ramp by a non-const pointer and only reads it.
        auto copie = rampe;
        return dc && SetDeviceGammaRamp(dc.get(), copie.data());
    }
};
}  // namespace

std::unique_ptr<ServiceEcrans> ecransGdi() { return std::make_unique<EcransWindows>(); }
