#pragma once
// The GDI+ flat functions the backend uses, bound at run time from the system folder
// (liaison.h) rather than imported: gdiplus.dll is not one of the system's known libraries.
#include "plateforme/resultat.h"

#include <windows.h>
// GDI+ needs the COM property types that the lean Windows header leaves out.
#include <objidl.h>

#include <gdiplus.h>

// Each function is named once: the table's members and their look-up are made from this list.
// clang-format off
#define VELLUMTIDE_FONCTIONS_GDIPLUS(F)                                                         \
    F(GdipAddPathLine) F(GdipAddPathLine2) F(GdipClosePathFigure)                               \
    F(GdipCreateBitmapFromStream) F(GdipCreateBitmapFromScan0) F(GdipGetImageGraphicsContext)   \
    F(GdipDrawImageRectRectI) F(GdipCreateFont) F(GdipCreateFontFamilyFromName)                 \
    F(GdipCreateFromHDC) F(GdipCreateLineBrush) F(GdipCreatePath) F(GdipCreatePen2)             \
    F(GdipCreateSolidFill) F(GdipCreateStringFormat) F(GdipCreateTexture) F(GdipDeleteBrush)    \
    F(GdipDeleteGraphics) F(GdipDeletePath) F(GdipDeletePen) F(GdipDisposeImage)                \
    F(GdipDrawImageRect) F(GdipDrawPath) F(GdipDrawString) F(GdipFillPath)                      \
    F(GdipFillRectangle) F(GdipFlush) F(GdipGetFontCollectionFamilyCount)                       \
    F(GdipGetFontCollectionFamilyList) F(GdipGetGenericFontFamilySansSerif)                     \
    F(GdipGetImageHeight) F(GdipGetImageWidth) F(GdipMeasureString)                             \
    F(GdipNewInstalledFontCollection) F(GdipNewPrivateFontCollection)                           \
    F(GdipPrivateAddMemoryFont) F(GdipResetClip) F(GdipResetTextureTransform)                   \
    F(GdipResetWorldTransform) F(GdipScaleWorldTransform) F(GdipTranslateTextureTransform)      \
    F(GdipSetClipPath) F(GdipSetClipRect) F(GdipSetCompositingQuality)                          \
    F(GdipSetInterpolationMode) F(GdipSetPenEndCap) F(GdipSetPenStartCap)                       \
    F(GdipSetPixelOffsetMode) F(GdipSetSmoothingMode) F(GdipSetStringFormatAlign)               \
    F(GdipSetStringFormatLineAlign) F(GdipSetStringFormatTrimming) F(GdipSetTextRenderingHint)  \
    F(GdipTranslateWorldTransform)
// clang-format on

struct FonctionsGdiplus {
#define VELLUMTIDE_MEMBRE_GDIPLUS(nom) decltype(&Gdiplus::DllExports::nom) nom = nullptr;
    VELLUMTIDE_FONCTIONS_GDIPLUS(VELLUMTIDE_MEMBRE_GDIPLUS)
#undef VELLUMTIDE_MEMBRE_GDIPLUS
    decltype(&Gdiplus::GdiplusStartup) GdiplusStartup = nullptr;
};

// Bound on the first call, from any thread; the error names what is missing.
const Resultat<FonctionsGdiplus>& lierGdiplus();

// The bound table, for code that runs once GDI+ has started (`initGDIPlus`).
inline const FonctionsGdiplus& gdip() { return *lierGdiplus(); }
