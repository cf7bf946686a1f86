#pragma once
// The Windows displays: their gamma ramps and their display modes.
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

struct ModeAffichage {
    std::uint32_t largeur = 0;
    std::uint32_t hauteur = 0;
    std::uint32_t frequence = 0;  // Hz

    bool operator==(const ModeAffichage&) const = default;
};

// How far a mode change goes: checked only (CDS_TEST), for this session (the registry keeps
// the previous mode, which a restart brings back), or saved (CDS_UPDATEREGISTRY).
enum class PorteeMode { essai, session, registre };

// ChangeDisplaySettingsExW's answers the program tells apart.
namespace codeMode {
inline constexpr std::int32_t reussi = 0;
inline constexpr std::int32_t redemarrer = 1;
inline constexpr std::int32_t echec = -1;
inline constexpr std::int32_t modeRefuse = -2;
inline constexpr std::int32_t drapeauxRefuses = -4;
inline constexpr std::int32_t parametreRefuse = -5;
}  // namespace codeMode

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
    // The monitor's DeviceString (EnumDisplayDevicesW asked with the output's name, index 0);
    // none when there is none.
    virtual std::optional<std::string> moniteur(const std::string& ecran) = 0;
    // EnumDisplaySettingsW with ENUM_CURRENT_SETTINGS; none when the output is unknown.
    virtual std::optional<ModeAffichage> modeActuel(const std::string& ecran) = 0;
    // The output's modes from index 0; none past the last.
    virtual std::optional<ModeAffichage> mode(const std::string& ecran, std::uint32_t index) = 0;
    // The current mode at another refresh rate, through ChangeDisplaySettingsExW; its answer
    // (codeMode), 0 when done.
    virtual std::int32_t changerFrequence(const std::string& ecran, std::uint32_t frequence,
                                          PorteeMode portee) = 0;
};
