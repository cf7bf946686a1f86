// The data file survives its writer being killed at any moment: after every kill it holds
// one of the two contents whole, and at most one temporary is left behind, which no later
// writer trips over.
#include "plateforme/windows/ligne_commande.h"
#include "plateforme/windows/plateforme_windows.h"
#include "plateforme/windows/poignees_noyau.h"
#include "windows/aides/contenus_ecrivain.h"
#include "windows/soutien.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <chrono>
#include <cstdio>
#include <random>

namespace {
constexpr int tueries = 200;

int temporaires(const std::wstring& fichier) {
    WIN32_FIND_DATAW trouve{};
    HANDLE recherche = FindFirstFileW((fichier + L".vtmp-*").c_str(), &trouve);
    if (recherche == INVALID_HANDLE_VALUE) return 0;
    int n = 0;
    do ++n;
    while (FindNextFileW(recherche, &trouve));
    FindClose(recherche);
    return n;
}

struct Enfant {
    PoigneeNoyau processus;
    PoigneeNoyau fil;
    DWORD numero = 0;
};

// Wine now and then fails a start among hundreds right after a kill: a few more tries.
Enfant demarrer(const std::vector<std::wstring>& arguments, DWORD drapeaux = 0) {
    const std::wstring programme = cheminAide(L"ecrivain");
    for (int essai = 0; essai < 5; ++essai) {
        std::wstring ligne = ligneDeCommande(programme, arguments);
        STARTUPINFOW demarrage{};
        demarrage.cb = sizeof(demarrage);
        PROCESS_INFORMATION infos{};
        if (CreateProcessW(programme.c_str(), ligne.data(), nullptr, nullptr, FALSE, drapeaux,
                           nullptr, nullptr, &demarrage, &infos)) {
            return {PoigneeNoyau(infos.hProcess), PoigneeNoyau(infos.hThread), infos.dwProcessId};
        }
        Sleep(100);
    }
    return {};
}

DWORD codeSortie(HANDLE processus) {
    WaitForSingleObject(processus, INFINITE);
    DWORD code = 0;
    GetExitCodeProcess(processus, &code);
    return code;
}

// Mostly within the first writes, sometimes well into the loop.
std::chrono::milliseconds delaiAuHasard(std::mt19937& hasard) {
    if (std::uniform_int_distribution(0, 9)(hasard) < 8) {
        return std::chrono::milliseconds(std::uniform_int_distribution(0, 50)(hasard));
    }
    return std::chrono::milliseconds(std::uniform_int_distribution(51, 400)(hasard));
}

TEST(EcrivainTue, FichierToujoursEntier) {
    DossierTemporaire dossier(L"écrivain");
    const std::wstring fichier = dossier.chemin() + L"\\Vellumtide.json";
    const std::string fichierUtf8 = dossier.cheminUtf8() + "\\Vellumtide.json";
    const std::wstring nomEvenement =
        L"Local\\vellumtide-ecrivain-" + std::to_wstring(GetCurrentProcessId());
    PoigneeNoyau pret(CreateEventW(nullptr, FALSE, FALSE, nomEvenement.c_str()));
    ASSERT_TRUE(pret);
    auto fichiers = fichiersWindows();
    const std::string contenuA = contenuEcrivainA();
    const std::string contenuB = contenuEcrivainB();

    const unsigned graine = std::random_device{}();
    std::mt19937 hasard(graine);
    int absents = 0, entiersA = 0, entiersB = 0, restes = 0, resteMax = 0;
    bool dejaEcrit = false;
    const auto debut = std::chrono::steady_clock::now();
    for (int tuerie = 0; tuerie < tueries; ++tuerie) {
        SCOPED_TRACE("tuerie " + std::to_string(tuerie) + ", graine " + std::to_string(graine));
        auto ecrivain = demarrer({fichier, nomEvenement});
        ASSERT_TRUE(ecrivain.processus);
        ASSERT_EQ(WaitForSingleObject(pret.get(), 30000), WAIT_OBJECT_0);
        Sleep(static_cast<DWORD>(delaiAuHasard(hasard).count()));
        TerminateProcess(ecrivain.processus.get(), 9);
        ASSERT_EQ(codeSortie(ecrivain.processus.get()), 9u) << "l'écrivain s'est arrêté seul";

        auto lu = fichiers->lire(fichierUtf8);
        if (!lu.ok()) {
            EXPECT_FALSE(dejaEcrit) << "fichier disparu après avoir existé";
            ++absents;
        } else {
            dejaEcrit = true;
            const bool entier = *lu == contenuA || *lu == contenuB;
            ASSERT_TRUE(entier) << "contenu mêlé de " << lu->size() << " octets";
            ++(*lu == contenuA ? entiersA : entiersB);
        }
        const int reste = temporaires(fichier);
        EXPECT_LE(reste, 1);
        restes += reste;
        resteMax = std::max(resteMax, reste);
    }
    const auto duree = std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now() - debut);

    auto dernier = demarrer({fichier, L"--une-fois"});
    ASSERT_TRUE(dernier.processus);
    EXPECT_EQ(codeSortie(dernier.processus.get()), 0u);
    EXPECT_EQ(temporaires(fichier), 0);
    EXPECT_EQ(fichiers->lire(fichierUtf8).valeur(), contenuA);

    std::printf(
        "[ chiffres ] %d tueries en %lld ms (graine %u) : %d absent, %d A entier, %d B entier ; "
        "%d tueries ont laissé un temporaire (au plus %d à la fois), 0 après une écriture "
        "complète\n",
        tueries, static_cast<long long>(duree.count()), graine, absents, entiersA, entiersB, restes,
        resteMax);
}

// Windows hands a dead process's id to later ones: a new writer must not trip over what a
// killed one of the same id left behind.
TEST(EcrivainTue, NumeroDeProcessusRepris) {
    DossierTemporaire dossier(L"écrivain");
    const std::wstring fichier = dossier.chemin() + L"\\Vellumtide.json";
    const std::string fichierUtf8 = dossier.cheminUtf8() + "\\Vellumtide.json";
    auto fichiers = fichiersWindows();
    auto ecrivain = demarrer({fichier, L"--une-fois"}, CREATE_SUSPENDED);
    ASSERT_TRUE(ecrivain.processus);
    for (int n = 1; n <= 4; ++n) {
        const std::string reste =
            fichierUtf8 + ".vtmp-" + std::to_string(ecrivain.numero) + "-" + std::to_string(n);
        ASSERT_FALSE(fichiers->ecrireNouveau(reste, "reste d'un écrivain tué"));
    }
    ResumeThread(ecrivain.fil.get());
    EXPECT_EQ(codeSortie(ecrivain.processus.get()), 0u);
    EXPECT_EQ(fichiers->lire(fichierUtf8).valeur(), contenuEcrivainA());
    EXPECT_EQ(temporaires(fichier), 0);
}
}  // namespace
