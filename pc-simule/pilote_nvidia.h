#pragma once
// The simulated NVIDIA driver: every function the program calls, working on real byte records
// at the addresses it is given, over a description of the card kept in the tools' state under
// "nvidia". The same code answers the in-process driver of the host tests and the stand-in
// nvapi64.dll under Wine, which keeps the state between runs.
//
// State ("nvidia"): "nom" (the GPU's name), "gpus" (physical GPUs enumerated, 1 when absent),
// "profil" (the driver store's base profile: setting identifier written "0x%08X" to its
// 32-bit value; a setting missing is absent), "sessions" (open DRS sessions by handle, each
// {"charge", "profil"}) and "prochaineSession", "pstates" {"versions" (record versions the
// card accepts), "editable", "etats": [{"id", "horloges": [{"domaine", "type", "offset", "min",
// "max"}]}], kHz}, "ventilateurs": [{"id", "rpmMax", "niveauAuto", "niveau", "manuel", "min",
// "max"}], "temperature" (°C), "ecrans": [{"niveau", "min", "max"}] (digital vibrance),
// "scriptTemperature" (temperatures the next thermal reads give, one each, the last one then
// kept), "reinitialisations" (simulated driver resets: each makes the GPU handles handed out
// before it invalid), "utilisation" (%), "refus" (functions that fail, by identifier: failure
// injection), "echecs" (identifier to the number of its next calls that fail) and
// "journal" (the calls, oldest first: {"fonction", "statut"} and "version" for a record).
// Without the "nvidia" key there is no card: every call fails.
#include "outil_simule.h"

#include <array>
#include <cstdint>
#include <string>

// The words a driver function was called with; unused ones are 0.
using MotsNvidia = std::array<std::uintptr_t, 4>;

struct FonctionNvidia {
    std::uint32_t identifiant;
    int arguments;
};

// NVIDIA's published identifiers of the functions the driver offers, with their arity.
inline constexpr std::array<FonctionNvidia, 21> fonctionsNvidia{{
    {0x0150E828, 0},  // NvAPI_Initialize
    {0x0694D52E, 1},  // NvAPI_DRS_CreateSession
    {0x375DBD6B, 1},  // NvAPI_DRS_LoadSettings
    {0xDA8466A0, 2},  // NvAPI_DRS_GetBaseProfile
    {0x73BF8338, 4},  // NvAPI_DRS_GetSetting
    {0x577DD202, 3},  // NvAPI_DRS_SetSetting
    {0xE4A26362, 3},  // NvAPI_DRS_DeleteProfileSetting
    {0xFCBC7E14, 1},  // NvAPI_DRS_SaveSettings
    {0xDAD9CFF8, 1},  // NvAPI_DRS_DestroySession
    {0xE5AC921F, 2},  // NvAPI_EnumPhysicalGPUs
    {0x6FF81213, 2},  // NvAPI_GPU_GetPstates20
    {0x0F4DAE6B, 2},  // NvAPI_GPU_SetPstates20
    {0xCEEE8E9F, 2},  // NvAPI_GPU_GetFullName
    {0x35AED5E8, 2},  // NvAPI_GPU_ClientFanCoolersGetStatus
    {0x814B209F, 2},  // NvAPI_GPU_ClientFanCoolersGetControl
    {0xA58971A5, 2},  // NvAPI_GPU_ClientFanCoolersSetControl
    {0xE3640A56, 3},  // NvAPI_GPU_GetThermalSettings
    {0x9ABDD40D, 2},  // NvAPI_EnumNvidiaDisplayHandle
    {0x4085DE45, 3},  // NvAPI_GetDVCInfo
    {0x172409B4, 3},  // NvAPI_SetDVCLevel
    {0x60DED2ED, 2},  // NvAPI_GPU_GetDynamicPstatesInfoEx
}};

// NVIDIA's status values the simulated driver answers.
namespace statutNV {
inline constexpr std::int32_t ok = 0;
inline constexpr std::int32_t erreur = -1;
inline constexpr std::int32_t nonInitialise = -4;
inline constexpr std::int32_t argumentInvalide = -5;
inline constexpr std::int32_t carteAbsente = -6;
inline constexpr std::int32_t finEnumeration = -7;
inline constexpr std::int32_t poigneeInvalide = -8;
inline constexpr std::int32_t versionIncompatible = -9;
inline constexpr std::int32_t nonPris = -104;
inline constexpr std::int32_t reglageAbsent = -160;
}  // namespace statutNV

// What belongs to the process that loaded the library rather than to the card.
struct ProcessusNvidia {
    bool initialise = false;
};

// One call, `etat` being the whole tools' state. Journaled, unless there is no card.
std::int32_t appelNvidia(json& etat, ProcessusNvidia& processus, std::uint32_t identifiant,
                         const MotsNvidia& mots);

// A driver reset on the card's state: GPU handles handed out before no longer work.
void reinitialiserPiloteNV(json& carte);

// "0x%08X": how identifiers are written in the state.
std::string identifiantNV(std::uint32_t identifiant);
