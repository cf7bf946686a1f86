#pragma once
// The fan watch: every period it reads the first NVIDIA card's coolers and temperature, sets
// them as the stored mode asks, and publishes what it read. The fans are never left under
// manual control by the program: a stop waits for the pass under way, and the hand-back is
// retried until the driver takes it.
#include "gpu/ventilo.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>

// The fixed speed before the user or the data file chose one, %.
inline constexpr int vitesseVentiloInitiale = 60;
// Above this temperature (°C) the fixed speed gives way to the performance curve when that
// asks for more: a speed picked on a cool day must not cook the card.
inline constexpr int temperatureSureVentilo = 85;

// Does nothing while a watch runs, after one found no card, and once the program has closed.
void surveillerVentilo(std::chrono::milliseconds periode = std::chrono::seconds(2));
// Ends the watch, waiting for a pass under way: after it returns nothing sets the fans.
void arreterVentilo();
// Hands the coolers back to the driver when a mode is stored or the watch set them manual,
// trying a few times; the manual mark is cleared only once the driver took them back. After
// `arreterVentilo`: a pass running beside it could set them manual again.
void ventiloAuto();
// Coolers found under manual control (an earlier run ended before handing them back) go back
// to the driver, whatever mode is stored.
void rendreVentilosTrouvesManuels();
// For a crash on its way out, which may be the watch's own: no lock is awaited and only fans
// this run set manual are handed back, once.
void ventiloAutoUrgence();

// One pass over that card: read, set, publish. A failed read looks the card up again.
void passeVentilo(std::uintptr_t& gpu);
// The level the mode asks for at that temperature, none for the driver's own control.
std::optional<int> niveauVoulu(const std::string& mode, int temperature, int vitesseFixe);

// The latest state the watch published, none before its first pass.
std::optional<etatVentilo> etatVentiloPublie();
int vitesseVentilo();
void choisirVitesseVentilo(int pourcent);
// Runs after every publication, on the watch's worker.
void surPasseVentilo(std::function<void()> action);
