#pragma once
// The scroll cache: the current page drawn once, whole and at scroll 0, into a tall bitmap;
// while the scroll animates, each frame copies the visible band from it and draws only the
// scroll bar and the toast on top. Memory is capped: a longer page is cached as a band
// around the position, drawn again when a scroll leaves it.
#include "plateforme/composition.h"

inline constexpr int lignesCacheMax = 30000;
inline constexpr long long octetsCacheMax = 64LL << 20;

// The rows a cache of that width may have.
int plafondLignesCache(int largeur);
bool cacheEligible(const Composition* c);
bool defilementEnCours(const Composition* c);
bool cacheValide(const Composition& c);
// False, with no cache, when its bitmap cannot be made: frames are then full frames.
bool construireCache(Composition& c);
// One scroll frame into the back buffer; false when it cannot be, and a full frame must.
bool peindreDefil(Composition& c);
// After a full frame: its zones outside the scroll region, which scroll frames keep.
void retenirZonesFixes();
// The buffers go after a while without scrolling.
void armerLiberation();
// Nothing held may be shown again.
void oublierCache();
// Page coordinates of an item the page would draw: outside what the frame being drawn can
// show, it is skipped (and registers no zone).
bool horsVue(float y, float h);
// An edit field at `y` (page coordinates) in the scroll region shows only with its box wholly
// inside the band; while the page is drawn into the cache every field records its place.
bool champVisible(float y);
