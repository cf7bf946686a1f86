#pragma once
// The driver library's interface over the simulated driver: nvapi_QueryInterface gives one
// function address per identifier; each function takes its machine words as the real one does
// and hands them to whoever answers for the card now.
#include "pilote_nvidia.h"

#include <functional>

using RepondeurNvidia =
    std::function<std::int32_t(std::uint32_t identifiant, const MotsNvidia& mots)>;

// 0 for an identifier the driver does not offer.
std::uintptr_t requeteNvidiaSimulee(std::uint32_t identifiant);
// From now on `proprietaire`'s responder answers every call; an owner already answering keeps
// the responder it gave first.
void definirRepondeurNvidia(const void* proprietaire, RepondeurNvidia repondeur);
// Without a responder every call fails; another owner's responder stays.
void retirerRepondeurNvidia(const void* proprietaire);
