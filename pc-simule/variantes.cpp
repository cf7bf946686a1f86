/*
 * Turns the simulated PC into another machine by overwriting a few of its facts. The processor
 * variants write a name to the registry, then a list of logical processors whose cache indexes and
 * efficiency classes describe the layout; the others set the battery flag or the adapter answer.
 * Nothing is restored, so variants add up and the last call wins on a fact both set.
 */
#include "variantes.h"

#include "systeme_simule.h"

#include "settings/registre.h"

namespace {

void nommerProcesseur(PCSimule& pc, const std::string& nom) {
    pc.registre().ecrire(Racine::HKLM, "HARDWARE\\DESCRIPTION\\System\\CentralProcessor\\0",
                         "ProcessorNameString", 1, sz(nom));
}
}  // namespace

void varianteX3DUnCache(PCSimule& pc) {
    nommerProcesseur(pc, "AMD Ryzen 7 7800X3D 8-Core Processor          ");
    pc.systeme().definirEnsemblesProcesseurs(octetsEnsemblesProcesseurs(processeursPareils(16)));
}

void varianteX3DDeuxCaches(PCSimule& pc) {
    nommerProcesseur(pc, "AMD Ryzen 9 7950X3D 16-Core Processor         ");
    // Sixteen logical processors on cache 0, then sixteen on cache 1: 32 records of 32 bytes,
    // 1,024 in all.
    auto liste = processeursPareils(16, 0);
    const auto second = processeursPareils(16, 1);
    liste.insert(liste.end(), second.begin(), second.end());
    pc.systeme().definirEnsemblesProcesseurs(octetsEnsemblesProcesseurs(liste));
}

void varianteIntelHybride(PCSimule& pc) {
    nommerProcesseur(pc, "13th Gen Intel(R) Core(TM) i7-13700K");
    // Eight performance cores with two threads each come first, in the higher class.
    auto liste = processeursPareils(16, 0, 1);
    const auto efficaces = processeursPareils(8, 0, 0);
    liste.insert(liste.end(), efficaces.begin(), efficaces.end());
    pc.systeme().definirEnsemblesProcesseurs(octetsEnsemblesProcesseurs(liste));
}

void variantePortable(PCSimule& pc, std::uint8_t drapeau) {
    pc.systeme().definirDrapeauBatterie(drapeau);
}

void varianteSansWifi(PCSimule& pc) {
    pc.systeme().definirAdaptateurs({ReponseAdaptateurs{0, 0, {adaptateurEthernet}}});
}
