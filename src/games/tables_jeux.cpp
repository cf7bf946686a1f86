#include "games/tables_jeux.h"

#include "core/motif.h"
#include "core/texte.h"

#include <algorithm>
#include <array>
#include <utility>

namespace {
constexpr JeuSteamConnu steam[] = {
    {"Rainbow Six Siege", "Tom Clancy's Rainbow Six Siege", "RainbowSix.exe"},
    {"Counter-Strike 2", "Counter-Strike Global Offensive", "game\\bin\\win64\\cs2.exe"},
    {"Apex Legends", "Apex Legends", "r5apex.exe"},
    {"Apex Legends (DX12)", "Apex Legends", "r5apex_dx12.exe"},
    {"GTA V", "Grand Theft Auto V", "GTA5.exe"},
    {"GTA V Enhanced", "Grand Theft Auto V Enhanced", "GTA5_Enhanced.exe"},
    {"Garry's Mod", "GarrysMod", "bin\\win64\\gmod.exe"},
    {"Garry's Mod (32 bits)", "GarrysMod", "hl2.exe"},
    {"Rocket League", "rocketleague", "Binaries\\Win64\\RocketLeague.exe"},
    {"Dota 2", "dota 2 beta", "game\\bin\\win64\\dota2.exe"},
    {"Rust", "Rust", "RustClient.exe"},
    {"PUBG", "PUBG", "TslGame\\Binaries\\Win64\\TslGame.exe"},
    {"The Finals", "THE FINALS", "Discovery.exe"},
    {"Marvel Rivals", "MarvelRivals",
     "MarvelGame\\Marvel\\Binaries\\Win64\\Marvel-Win64-Shipping.exe"},
    {"Overwatch 2", "Overwatch", "_retail_\\Overwatch.exe"},
    {"Call of Duty", "Call of Duty HQ", "cod.exe"},
    {"Call of Duty", "Call of Duty", "cod.exe"},
    {"Fortnite", "Fortnite", "FortniteGame\\Binaries\\Win64\\FortniteClient-Win64-Shipping.exe"},
    {"Deadlock", "Deadlock", "game\\bin\\win64\\deadlock.exe"},
    {"Team Fortress 2", "Team Fortress 2", "tf_win64.exe"},
    {"Minecraft Dungeons", "MinecraftDungeons", "Dungeons.exe"},
};

// Covers of games whose own record carries no number.
constexpr std::pair<std::string_view, std::uint32_t> appidsConnus[] = {
    {"Rainbow Six Siege", 359550},
    {"Counter-Strike 2", 730},
    {"Apex Legends", 1172470},
    {"Apex Legends (DX12)", 1172470},
    {"GTA V", 271590},
    {"GTA V Enhanced", 3240220},
    {"Garry's Mod", 4000},
    {"Garry's Mod (32 bits)", 4000},
    {"Rocket League", 252950},
    {"Dota 2", 570},
    {"Rust", 252490},
    {"PUBG", 578080},
    {"The Finals", 2073850},
    {"Marvel Rivals", 2767030},
    {"Overwatch 2", 2357570},
    {"Call of Duty", 1938090},
    {"Deadlock", 1422450},
    {"Team Fortress 2", 440},
    {"Minecraft Dungeons", 1672970},
    {"Grand Theft Auto V", 271590},
    {"Rocket League®", 252950},
    {"Grand Theft Auto V Legacy", 271590},
};

constexpr JeuFixe fixes[] = {
    {"Valorant",
     "Riot Games\\VALORANT\\live\\ShooterGame\\Binaries\\Win64\\VALORANT-Win64-Shipping.exe"},
    {"League of Legends", "Riot Games\\League of Legends\\Game\\League of Legends.exe"},
    {"Overwatch 2", "Program Files (x86)\\Overwatch\\_retail_\\Overwatch.exe"},
    {"Call of Duty", "Program Files (x86)\\Call of Duty\\_retail_\\cod.exe"},
};

constexpr std::pair<std::string_view, const char*> executablesConnus[] = {
    {"rainbowsix.exe", "Rainbow Six Siege"},
    {"fortniteclient-win64-shipping.exe", "Fortnite"},
    {"rocketleague.exe", "Rocket League"},
    {"gta5.exe", "GTA V"},
    {"valorant-win64-shipping.exe", "Valorant"},
    {"league of legends.exe", "League of Legends"},
    {"overwatch.exe", "Overwatch 2"},
    {"r5apex.exe", "Apex Legends"},
    {"thefinals.exe", "The Finals"},
};

constexpr std::array<std::string_view, 36> motsPasUnJeu = {
    "redistributable", "steamworks",       "proton",     "steam linux runtime",
    "steamvr",         "dedicated server", "sdk",        "soundtrack",
    "wallpaper",       "launcher",         "battle.net", "ea app",
    "ea desktop",      "ubisoft connect",  "uplay",      "gog galaxy",
    "riot client",     "overwolf",         "discord",    "obs studio",
    "medal.tv",        "nvidia",           "geforce",    "radeon",
    "msi afterburner", "rivatuner",        "anticheat",  "anti-cheat",
    "vanguard",        "easyanticheat",    "battleye",   "benchmark",
    "3dmark",          "vellumtide",       "gearup",     "exitlag"};

constexpr std::array<std::string_view, 33> motsEditeurs = {"riot games",
                                                           "blizzard",
                                                           "electronic arts",
                                                           "ea games",
                                                           "ubisoft",
                                                           "rockstar games",
                                                           "activision",
                                                           "bethesda",
                                                           "cd projekt",
                                                           "epic games",
                                                           "bungie",
                                                           "respawn",
                                                           "krafton",
                                                           "bandai namco",
                                                           "square enix",
                                                           "sega",
                                                           "capcom",
                                                           "2k",
                                                           "take-two",
                                                           "warner bros",
                                                           "embark studios",
                                                           "netease",
                                                           "mihoyo",
                                                           "hoyoverse",
                                                           "wargaming",
                                                           "gaijin",
                                                           "grinding gear games",
                                                           "digital extremes",
                                                           "psyonix",
                                                           "mojang",
                                                           "innersloth",
                                                           "facepunch",
                                                           "smilegate"};

constexpr std::array<std::string_view, 16> motsNomsEditeursExclus = {"launcher",
                                                                     "battle.net",
                                                                     "ea app",
                                                                     "origin",
                                                                     "ubisoft connect",
                                                                     "uplay",
                                                                     "riot client",
                                                                     "vanguard",
                                                                     "anticheat",
                                                                     "anti-cheat",
                                                                     "redistributable",
                                                                     "social club",
                                                                     "epic online services",
                                                                     "directx",
                                                                     "installer",
                                                                     "updater"};

constexpr std::array<std::string_view, 21> dossiersExclus = {"windows",
                                                             "$recycle.bin",
                                                             "system volume information",
                                                             "programdata",
                                                             "appdata",
                                                             "recovery",
                                                             "perflogs",
                                                             "msocache",
                                                             "intel",
                                                             "amd",
                                                             "nvidia",
                                                             "windowsapps",
                                                             "microsoft",
                                                             "windows defender",
                                                             "common files",
                                                             "drivers",
                                                             "node_modules",
                                                             ".git",
                                                             "msbuild",
                                                             "reference assemblies",
                                                             "windowspowershell"};

constexpr std::array<std::string_view, 8> signatures = {"unityplayer.dll",
                                                        "steam_api64.dll",
                                                        "steam_api.dll",
                                                        "eossdk-win64-shipping.dll",
                                                        "easyanticheat",
                                                        "battleye",
                                                        "easyanticheat_eos_setup.exe",
                                                        "gameassembly.dll"};

constexpr std::array<std::string_view, 9> dossiersSautes = {
    "win64", "binaries", "bin", "x64", "game", "retail", "_retail_", "live", "client"};

template <std::size_t N>
bool egalAUn(std::string_view nom, const std::array<std::string_view, N>& liste) {
    return std::find(liste.begin(), liste.end(), nom) != liste.end();
}

template <std::size_t N>
bool contientUn(std::string_view texte, const std::array<std::string_view, N>& mots) {
    const auto bas = minuscules(texte);
    for (const auto mot : mots) {
        if (bas.find(mot) != std::string::npos) return true;
    }
    return false;
}
// Game mode: the games it watches for and the programs it lowers.
constexpr std::array<std::string_view, 32> executablesPartie = {"valorant-win64-shipping.exe",
                                                                "rainbowsix.exe",
                                                                "rainbowsix_be.exe",
                                                                "rainbowsix_vulkan.exe",
                                                                "cs2.exe",
                                                                "fortniteclient-win64-shipping.exe",
                                                                "r5apex.exe",
                                                                "r5apex_dx12.exe",
                                                                "gta5.exe",
                                                                "gta5_enhanced.exe",
                                                                "cod.exe",
                                                                "cod24-cod.exe",
                                                                "overwatch.exe",
                                                                "rocketleague.exe",
                                                                "leagueoflegends.exe",
                                                                "league of legends.exe",
                                                                "minecraft.windows.exe",
                                                                "eldenring.exe",
                                                                "cyberpunk2077.exe",
                                                                "dayz_x64.exe",
                                                                "rustclient.exe",
                                                                "pubg-win64-shipping.exe",
                                                                "tslgame.exe",
                                                                "marvel-win64-shipping.exe",
                                                                "deadlock.exe",
                                                                "dota2.exe",
                                                                "escapefromtarkov.exe",
                                                                "bf6.exe",
                                                                "bf2042.exe",
                                                                "hl2.exe",
                                                                "gmod.exe",
                                                                "arma3_x64.exe"};

constexpr std::array<std::string_view, 33> fond = {"chrome.exe",
                                                   "msedge.exe",
                                                   "firefox.exe",
                                                   "opera.exe",
                                                   "opera_gx.exe",
                                                   "brave.exe",
                                                   "vivaldi.exe",
                                                   "epicgameslauncher.exe",
                                                   "epicwebhelper.exe",
                                                   "battle.net.exe",
                                                   "eadesktop.exe",
                                                   "eabackgroundservice.exe",
                                                   "upc.exe",
                                                   "ubisoftconnect.exe",
                                                   "galaxyclient.exe",
                                                   "riotclientservices.exe",
                                                   "steamwebhelper.exe",
                                                   "onedrive.exe",
                                                   "dropbox.exe",
                                                   "googledrivefs.exe",
                                                   "spotify.exe",
                                                   "teams.exe",
                                                   "ms-teams.exe",
                                                   "msedgewebview2.exe",
                                                   "widgets.exe",
                                                   "phoneexperiencehost.exe",
                                                   "searchapp.exe",
                                                   "searchhost.exe",
                                                   "adobeupdateservice.exe",
                                                   "creative cloud.exe",
                                                   "icloudservices.exe",
                                                   "lghub.exe",
                                                   "icue.exe"};

}  // namespace

std::span<const JeuSteamConnu> jeuxSteamConnus() { return steam; }

std::span<const JeuFixe> jeuxAuxCheminsFixes() { return fixes; }

std::string nomExecutableConnu(std::string_view exeMinuscule) {
    for (const auto& [exe, nom] : executablesConnus) {
        if (exe == exeMinuscule) return nom;
    }
    return {};
}

std::uint32_t appidConnu(std::string_view nom) {
    for (const auto& [connu, appid] : appidsConnus) {
        if (connu == nom) return appid;
    }
    return 0;
}

bool pasUnJeu(std::string_view nom) { return contientUn(nom, motsPasUnJeu); }

bool exeExclu(std::string_view nomFichier) {
    // Case is ignored by the flag, not an inline modifier; "^" is the start of the name.
    static const Motif motif(
        "(unins|crash|report|setup|redist|launcher|helper|vc_?redist|dxsetup|prereq|"
        "easyanticheat|battleye|^be_|eac|cefprocess|webhelper|update|install|benchmark|config|"
        "editor|server|dedicated|uploader|handler|cleanup|overlay|7z|python|java)",
        Motif::casseIgnoree | Motif::debutDuTexte);
    return motif.trouve(nomFichier).value_or(true);
}

bool editeurDeJeux(std::string_view editeur) { return contientUn(editeur, motsEditeurs); }

bool nomEditeurExclu(std::string_view nom) { return contientUn(nom, motsNomsEditeursExclus); }

bool dossierExcluDeLaRecherche(std::string_view nom) { return egalAUn(nom, dossiersExclus); }

bool entreeSignature(std::string_view nom) { return egalAUn(nom, signatures); }

bool dossierSauteParNomDuJeu(std::string_view nom) { return egalAUn(nom, dossiersSautes); }

std::span<const std::string_view> executablesDeJeux() { return executablesPartie; }

std::span<const std::string_view> programmesDeFond() { return fond; }
