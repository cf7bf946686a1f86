#pragma once
// Access to the NVIDIA driver: a function is found by its 32-bit identifier and called with
// machine words (handles, small integers, record addresses); it answers a status, 0 for
// success. Without the driver library every call answers -1.
#include <cstdint>

// NVIDIA's published identifiers of the driver functions the program calls.
namespace fnNV {
inline constexpr std::uint32_t initialiser = 0x0150E828;          // NvAPI_Initialize
inline constexpr std::uint32_t creerSession = 0x0694D52E;         // NvAPI_DRS_CreateSession
inline constexpr std::uint32_t chargerReglages = 0x375DBD6B;      // NvAPI_DRS_LoadSettings
inline constexpr std::uint32_t profilDeBase = 0xDA8466A0;         // NvAPI_DRS_GetBaseProfile
inline constexpr std::uint32_t lireReglage = 0x73BF8338;          // NvAPI_DRS_GetSetting
inline constexpr std::uint32_t ecrireReglage = 0x577DD202;        // NvAPI_DRS_SetSetting
inline constexpr std::uint32_t supprimerReglage = 0xE4A26362;     // NvAPI_DRS_DeleteProfileSetting
inline constexpr std::uint32_t enregistrerReglages = 0xFCBC7E14;  // NvAPI_DRS_SaveSettings
inline constexpr std::uint32_t detruireSession = 0xDAD9CFF8;      // NvAPI_DRS_DestroySession
inline constexpr std::uint32_t listerGPU = 0xE5AC921F;            // NvAPI_EnumPhysicalGPUs
inline constexpr std::uint32_t lirePstates = 0x6FF81213;          // NvAPI_GPU_GetPstates20
inline constexpr std::uint32_t ecrirePstates = 0x0F4DAE6B;        // NvAPI_GPU_SetPstates20
inline constexpr std::uint32_t nomGPU = 0xCEEE8E9F;               // NvAPI_GPU_GetFullName
inline constexpr std::uint32_t etatVentilateurs = 0x35AED5E8;     // ..._ClientFanCoolersGetStatus
inline constexpr std::uint32_t lireVentilateurs = 0x814B209F;     // ..._ClientFanCoolersGetControl
inline constexpr std::uint32_t regleVentilateurs = 0xA58971A5;    // ..._ClientFanCoolersSetControl
inline constexpr std::uint32_t lireThermique = 0xE3640A56;        // NvAPI_GPU_GetThermalSettings
inline constexpr std::uint32_t ecranNV = 0x9ABDD40D;              // NvAPI_EnumNvidiaDisplayHandle
inline constexpr std::uint32_t lireVibrance = 0x4085DE45;         // NvAPI_GetDVCInfo
inline constexpr std::uint32_t regleVibrance = 0x172409B4;        // NvAPI_SetDVCLevel
inline constexpr std::uint32_t utilisationGPU = 0x60DED2ED;       // ..._GPU_GetDynamicPstatesInfoEx
}  // namespace fnNV

// The function's address, 0 when the library, its entry point or the identifier is missing.
std::uintptr_t nvFonction(std::uint32_t identifiant);

namespace detailNV {
inline std::uintptr_t mot(std::uintptr_t valeur) { return valeur; }
inline std::uintptr_t mot(const void* adresse) { return reinterpret_cast<std::uintptr_t>(adresse); }
}  // namespace detailNV

// Up to four arguments, each passed as one machine word. Only the low 32 bits of the answer
// count, as a signed status.
template <class... Arguments>
requires(sizeof...(Arguments) <= 4) std::int32_t
    nvAppel(std::uint32_t identifiant, Arguments... arguments) {
    const auto adresse = nvFonction(identifiant);
    if (adresse == 0) return -1;
    using Fonction = std::int32_t (*)(decltype(detailNV::mot(arguments))...);
    return reinterpret_cast<Fonction>(adresse)(detailNV::mot(arguments)...);
}

// Initialises the driver again at every test; the driver allows it.
bool nvidiaDispo();

// Text of every NVIDIA feature on a PC without the driver.
inline constexpr const char* sansNvidia = "disponible uniquement avec une carte graphique NVIDIA";
