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

DEVMODEW modeVide() {
    DEVMODEW mode{};
    mode.dmSize = sizeof mode;
    return mode;
}

std::optional<ModeAffichage> lireMode(const std::string& ecran, DWORD index) {
    const auto nom = versUtf16(ecran);
    auto mode = modeVide();
    if (!nom || !EnumDisplaySettingsW(nom->c_str(), index, &mode)) return std::nullopt;
    return ModeAffichage{mode.dmPelsWidth, mode.dmPelsHeight, mode.dmDisplayFrequency};
}

DWORD drapeauxPortee(PorteeMode portee) {
    switch (portee) {
        case PorteeMode::essai:
            return CDS_TEST;
        case PorteeMode::registre:
            return CDS_UPDATEREGISTRY;
        case PorteeMode::session:
            break;
    }
    return 0;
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

    std::optional<std::string> moniteur(const std::string& ecran) override {
        const auto nom = versUtf16(ecran);
        DISPLAY_DEVICEW p{};
        p.cb = sizeof p;
        if (!nom || !EnumDisplayDevicesW(nom->c_str(), 0, &p, 0)) return std::nullopt;
        return depuisUtf16(p.DeviceString);
    }

    std::optional<ModeAffichage> modeActuel(const std::string& ecran) override {
        return lireMode(ecran, ENUM_CURRENT_SETTINGS);
    }

    std::optional<ModeAffichage> mode(const std::string& ecran, std::uint32_t index) override {
        return lireMode(ecran, index);
    }

    std::int32_t changerFrequence(const std::string& ecran, std::uint32_t frequence,
                                  PorteeMode portee) override {
        const auto nom = versUtf16(ecran);
        auto mode = modeVide();
        if (!nom || !EnumDisplaySettingsW(nom->c_str(), ENUM_CURRENT_SETTINGS, &mode)) {
            return DISP_CHANGE_BADPARAM;
        }
        // The resolution and depth just read are named too: Windows takes them from the
        // current mode when absent, Wine refuses a mode without them.
        mode.dmDisplayFrequency = frequence;
        mode.dmFields = DM_DISPLAYFREQUENCY | DM_PELSWIDTH | DM_PELSHEIGHT | DM_BITSPERPEL;
        return ChangeDisplaySettingsExW(nom->c_str(), &mode, nullptr, drapeauxPortee(portee),
                                        nullptr);
    }
};
}  // namespace

std::unique_ptr<ServiceEcrans> ecransGdi() { return std::make_unique<EcransWindows>(); }
