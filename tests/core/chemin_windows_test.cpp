#include "core/chemin_windows.h"

#include "test_pc.h"

#include <gtest/gtest.h>

namespace {
struct CasPropre {
    const char* entree;
    std::optional<std::string> attendu;
};

TEST(CheminWindows, UneSeuleFormePropre) {
    const CasPropre cas[] = {
        {"C:/Program Files (x86)/Steam", "C:\\Program Files (x86)\\Steam"},
        {"C:\\\\Jeux\\\\\\Rust\\", "C:\\Jeux\\Rust"},
        {"D:\\Jeux\\.\\Apex\\.", "D:\\Jeux\\Apex"},
        {"C:\\", "C:\\"},
        {"C:/", "C:\\"},
        {"\\\\serveur\\partage\\jeu.exe", std::nullopt},
        {"//serveur/partage/jeu.exe", std::nullopt},
        {"\\\\?\\UNC\\serveur\\partage\\jeu.exe", std::nullopt},
        {"\\\\?\\C:\\Jeux\\jeu.exe", std::nullopt},
        {"\\\\.\\PhysicalDrive0", std::nullopt},
        {"\\??\\UNC\\serveur\\partage", std::nullopt},
        {"\\Jeux\\jeu.exe", "\\Jeux\\jeu.exe"},
        {"Binaries/Win64\\jeu.exe", "Binaries\\Win64\\jeu.exe"},
        {"C:\\Jeux\\..\\Windows\\System32\\cmd.exe", std::nullopt},
        {"..\\jeu.exe", std::nullopt},
        {"", ""},
    };
    for (const auto& c : cas) EXPECT_EQ(cheminPropre(c.entree), c.attendu) << c.entree;
}

struct CasJoindre {
    const char* base;
    const char* relatif;
    std::optional<std::string> attendu;
};

TEST(CheminWindows, JoindreSansSortirDeLaBase) {
    const CasJoindre cas[] = {
        {"C:/Epic Games/Fortnite", "FortniteGame/Binaries/Win64/Fortnite.exe",
         "C:\\Epic Games\\Fortnite\\FortniteGame\\Binaries\\Win64\\Fortnite.exe"},
        {"C:\\Jeux\\A\\", "a.exe", "C:\\Jeux\\A\\a.exe"},
        {"C:\\Jeux\\A", "..\\..\\Windows\\a.exe", std::nullopt},
        {"C:\\Jeux\\A", "C:\\Windows\\notepad.exe", std::nullopt},
        {"C:\\Jeux\\A", "c:/jeux/a/bin/a.exe", "c:\\jeux\\a\\bin\\a.exe"},
        {"C:\\Jeux\\A", "C:\\Jeux\\AB\\a.exe", std::nullopt},
        {"", "a.exe", std::nullopt},
    };
    for (const auto& c : cas) EXPECT_EQ(joindreSous(c.base, c.relatif), c.attendu) << c.relatif;
}

TEST(CheminWindows, MorceauxDUnChemin) {
    EXPECT_EQ(nomFichier("C:\\Jeux\\Rust\\RustClient.exe"), "RustClient.exe");
    EXPECT_EQ(dossierParent("C:\\Jeux\\Rust\\RustClient.exe"), "C:\\Jeux\\Rust");
    EXPECT_EQ(dossierParent("C:\\Jeux"), "C:\\");
    EXPECT_EQ(extension("C:\\Jeux\\A.EXE"), ".exe");
    EXPECT_EQ(extension("C:\\Jeux.d\\A"), "");
    EXPECT_TRUE(dansDossier("c:\\JEUX\\a\\b.exe", "C:\\Jeux\\A"));
    EXPECT_FALSE(dansDossier("C:\\Jeux\\AB\\b.exe", "C:\\Jeux\\A"));
}

class DossiersInterdits : public TestPC {};

TEST_F(DossiersInterdits, JamaisUnDossierDeJeu) {
    pc().systeme().definirVariable("SystemRoot", "C:\\WINDOWS");
    pc().systeme().definirVariable("ProgramFiles", "E:\\Programmes");
    pc().systeme().definirVariable("USERPROFILE", "F:\\Comptes\\joueur");
    const std::pair<const char*, bool> cas[] = {
        {"C:\\", true},
        {"C:\\Windows", true},
        {"C:\\windows\\SysWOW64\\jeu", true},
        {"D:\\Windows\\Temp", true},
        {"C:\\Program Files", true},
        {"C:\\Program Files\\", true},
        {"C:\\Program Files (x86)", true},
        {"E:\\Programmes", true},
        {"C:\\Users", true},
        {"F:\\Comptes", true},
        {"C:\\Jeux\\..\\Windows", true},
        {"C:\\Program Files\\Rockstar Games\\GTA V", false},
        {"C:\\Users\\joueur\\Jeux\\Celeste", false},
        {"C:\\WindowsGames\\Pong", false},
    };
    for (const auto& [dossier, interdit] : cas) {
        EXPECT_EQ(dossierInterdit(dossier), interdit) << dossier;
    }
}
}  // namespace
