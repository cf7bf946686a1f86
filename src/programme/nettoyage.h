#pragma once
// The disk cleanup as the user handles it: the categories with their check boxes and last
// measures, measured or cleaned in the background. Interface thread.
#include "tools/nettoyage.h"

extern EtatNettoyage etatNettoyage;

// Start-up: the categories, every one selected but "shaders".
void initNettoyage();
void analyserNettoyage();
// Asks for confirmation, then cleans the selected categories and measures them all again.
void nettoyer();
