#pragma once
// nvidia-smi as the program runs it: "-q -d MEMORY", the memory report of the card described
// under "nvidia" (see pilote_nvidia.h): "memoire" (frame buffer, MiB) and "bar1" (BAR1
// aperture, MiB; without it the report has no BAR1 section, as on cards too old to tell).
// Without a card the tool fails as the real one does when no driver answers.
#include "outil_simule.h"

#include <string>
#include <vector>

ReponseOutil nvidiaSmiSimule(json& etat, const std::vector<std::string>& arguments,
                             const EffetsOutil& effets);
