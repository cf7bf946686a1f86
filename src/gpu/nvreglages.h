#pragma once
// The driver settings that join the settings list after the catalogue.
#include "settings/catalogue.h"

// Empty when the driver did not answer: the settings exist only with an NVIDIA card.
listeReglages reglagesNVIDIA();
// The program's settings list: the catalogue, then the driver settings.
listeReglages catalogueEtNVIDIA();
