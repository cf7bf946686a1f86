#pragma once
// The quick checks as the program runs them: the snapshot taken on a worker, the checks on the
// interface thread, and their fixes (refresh rate, power plan, settings).
#include "diagnostics/diagnostic.h"
#include "diagnostics/verif.h"
#include "tools/demarrage.h"

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// Interface thread: the last snapshot the checks read.
extern InfosDiag infosDiag;

// Workers only: the snapshot, unnamed screens called by the translation of "Écran %d".
InfosDiag collecterDiag();
std::vector<Ecran> listerEcrans();

// The live values the checks read besides the snapshot.
struct entreesVerif {
    InfosDiag infos;
    int demarrageActifs = 0;  // enabled startup programs
    std::uint64_t disqueLibre = 0;
    std::uint64_t disqueTotal = 0;
    std::chrono::milliseconds allume{0};  // since the PC started
    std::optional<bool> gameDvrActif;     // none without the setting
    bool hvciPresent = false;
};
// The findings, problems first, then advice, then fine points, each group in check order.
std::vector<Verif> verificationsDe(const entreesVerif& entrees);

// Interface thread: the checks over the stored snapshot, the stored startup list
// (`programmesDemarrage`), the figures of the last tick and the settings shown.
std::vector<Verif> verifications();
// Interface thread: stores the snapshot and the startup list taken on a worker, then checks.
std::vector<Verif> verifierAvec(InfosDiag infos, std::vector<ProgrammeDemarrage> demarrage);

// The balanced plan made active as a reversible change; the snapshot's flag cleared on success.
void remettrePlanNormal();

// The button "Passer à %d Hz": the highest rate checked, applied for this session, then kept
// only when the user says so within the countdown; otherwise the previous rate comes back.
void changerFrequence(const Ecran& ecran);
// At the end of the process: a rate still awaiting its answer goes back at once.
void retablirFrequenceEnEssai();
// How long the question waits for an answer.
extern std::chrono::milliseconds delaiConfirmationFrequence;
