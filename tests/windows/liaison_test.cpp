// Libraries bound at run time: from the system folder only, with an error naming what is
// missing.
#include "plateforme/windows/liaison.h"
#include "plateforme/windows/fonctions_gdiplus.h"
#include "plateforme/windows/utf16.h"
#include "soutien.h"

#include <gtest/gtest.h>

namespace {
using Fonction = void (*)();

bool existe(const std::wstring& chemin) {
    return GetFileAttributesW(chemin.c_str()) != INVALID_FILE_ATTRIBUTES;
}

// Puts the current folder back at the end of the test.
class DossierCourant {
  public:
    explicit DossierCourant(const std::wstring& dossier) {
        GetCurrentDirectoryW(MAX_PATH, avant_);
        SetCurrentDirectoryW(dossier.c_str());
    }
    ~DossierCourant() { SetCurrentDirectoryW(avant_); }
    DossierCourant(const DossierCourant&) = delete;
    DossierCourant& operator=(const DossierCourant&) = delete;

  private:
    wchar_t avant_[MAX_PATH]{};
};
}  // namespace

TEST(Liaison, ErreurNommantCeQuiManque) {
    struct Cas {
        const wchar_t* bibliotheque;
        const char* fonction;
        std::string attendu;
    };
    const Cas cas[] = {
        {L"vellumtide-absente.dll", "Rien",
         "vellumtide-absente.dll introuvable dans le dossier système : "},
        {L"kernel32.dll", "FonctionInexistante",
         "fonction FonctionInexistante absente de kernel32.dll"},
    };
    for (const auto& c : cas) {
        Liaison liaison(c.bibliotheque);
        Fonction fonction = nullptr;
        liaison.lier(fonction, c.fonction);
        EXPECT_EQ(fonction, nullptr);
        const auto table = liaison.fin(fonction != nullptr);
        ASSERT_FALSE(table);
        EXPECT_TRUE(table.erreur().texte.starts_with(c.attendu)) << table.erreur().texte;
    }
}

TEST(Liaison, TableGdiplusComplete) {
    const auto& table = lierGdiplus();
    ASSERT_TRUE(table) << table.erreur().texte;
    EXPECT_NE(table->GdiplusStartup, nullptr);
    EXPECT_NE(table->GdipCreateFromHDC, nullptr);
}

// A library found only in the current folder is never bound and its code never runs, where
// the default search loads it. Beside the program, tests/e2e/bibliotheques_test.sh checks it:
// here the program's own path is a Unix one that Wine cannot write a mark beside.
TEST(Liaison, JamaisDuDossierCourant) {
    const std::wstring piege = dansLaConstruction(L"pieges\\piege.dll");
    DossierTemporaire courant(L"liaison");
    const DossierCourant dansCourant(courant.chemin());
    const std::wstring copie = courant.chemin() + L"\\vellumtide-piege.dll";
    const std::wstring marque = copie + L".charge";
    ASSERT_TRUE(CopyFileW(piege.c_str(), copie.c_str(), FALSE))
        << depuisUtf16(piege) << " : " << GetLastError();

    Liaison liaison(L"vellumtide-piege.dll");
    Fonction fonction = nullptr;
    liaison.lier(fonction, "DllMain");
    EXPECT_FALSE(liaison.fin(true));
    EXPECT_FALSE(existe(marque));

    const HMODULE chargee = LoadLibraryW(L"vellumtide-piege.dll");
    EXPECT_NE(chargee, nullptr);
    EXPECT_TRUE(existe(marque));
    if (chargee) FreeLibrary(chargee);
}
