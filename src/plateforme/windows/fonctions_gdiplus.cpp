#include "plateforme/windows/fonctions_gdiplus.h"

#include "plateforme/windows/liaison.h"

namespace {
Resultat<FonctionsGdiplus> lier() {
    Liaison gdiplus(L"gdiplus.dll");
    FonctionsGdiplus table;
#define VELLUMTIDE_LIER_GDIPLUS(nom) gdiplus.lier(table.nom, #nom);
    VELLUMTIDE_FONCTIONS_GDIPLUS(VELLUMTIDE_LIER_GDIPLUS)
#undef VELLUMTIDE_LIER_GDIPLUS
    gdiplus.lier(table.GdiplusStartup, "GdiplusStartup");
    return gdiplus.fin(table);
}
}  // namespace

const Resultat<FonctionsGdiplus>& lierGdiplus() {
    static const Resultat<FonctionsGdiplus> table = lier();
    return table;
}
