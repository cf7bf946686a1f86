#pragma once
// The Windows displays and their gamma ramps.
#include <array>
#include <cstdint>
#include <optional>
#include <string>

// 256 entries of red, then green, then blue: the layout SetDeviceGammaRamp expects.
using RampeGamma = std::array<std::uint16_t, 3 * 256>;

struct PeripheriqueAffichage {
    std::string nom;             // the device name, "\\.\DISPLAY1"
    std::uint32_t drapeaux = 0;  // state flags; bit 0: attached to the desktop
};

class ServiceEcrans {
  public:
    virtual ~ServiceEcrans() = default;
    // EnumDisplayDevicesW with no device name; none past the last display.
    virtual std::optional<PeripheriqueAffichage> peripherique(std::uint32_t index) = 0;
    // Through a device context made for the display: none when it cannot be made or the
    // display has no gamma ramp.
    virtual std::optional<RampeGamma> lireRampe(const std::string& ecran) = 0;
    // False when the context cannot be made or the display refuses the ramp.
    virtual bool ecrireRampe(const std::string& ecran, const RampeGamma& rampe) = 0;
};
