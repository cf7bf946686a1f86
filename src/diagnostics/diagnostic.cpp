#include "diagnostics/diagnostic.h"

#include "core/texte.h"
#include "core/win32.h"
#include "plateforme/plateforme.h"
#include "settings/powercfg.h"

#include <charconv>
#include <optional>

namespace {
constexpr std::uint32_t adaptateursMax = 16;
constexpr std::uint32_t modesMax = 4000;
constexpr std::uint32_t attacheAuBureau = 1;
constexpr std::uint8_t sansBatterie = 128;
constexpr std::uint8_t batterieInconnue = 255;

const char* const scriptDiag =
    "$ErrorActionPreference='SilentlyContinue'\n"
    "$r = Get-CimInstance Win32_PhysicalMemory | Select-Object -First 1\n"
    "\"RAM=$($r.Speed);$($r.ConfiguredClockSpeed);$($r.SMBIOSMemoryType)\"\n"
    "$g = Get-CimInstance -Namespace root\\Microsoft\\Windows\\DeviceGuard -ClassName "
    "Win32_DeviceGuard\n"
    "\"HVCI=$([int]($g.SecurityServicesRunning -contains 2))\"\n"
    "$p = Get-Partition -DriveLetter $env:SystemDrive[0]\n"
    "\"DISQUE=$((Get-PhysicalDisk | Where-Object DeviceId -eq $p.DiskNumber).MediaType)\"";

bool nomGenerique(const std::string& nom) {
    return nom.empty() || nom.find("Generic") != std::string::npos ||
           nom.find("générique") != std::string::npos;
}

int hzMaxA(ServiceEcrans& ecrans, const std::string& sortie, const ModeAffichage& actuel) {
    auto maxi = actuel.frequence;
    for (std::uint32_t i = 0; i < modesMax; ++i) {
        const auto m = ecrans.mode(sortie, i);
        if (!m) break;
        if (m->largeur == actuel.largeur && m->hauteur == actuel.hauteur && m->frequence > maxi) {
            maxi = m->frequence;
        }
    }
    return static_cast<int>(maxi);
}

// A whole non-negative decimal number that fits, else 0.
int nombreDiag(const std::string& texte) {
    const auto t = rogner(texte);
    int n = 0;
    const auto [fin, erreur] = std::from_chars(t.data(), t.data() + t.size(), n);
    return erreur == std::errc() && fin == t.data() + t.size() && n >= 0 ? n : 0;
}

bool commencePar(const std::string& texte, std::string_view debut) {
    return texte.compare(0, debut.size(), debut) == 0;
}
}  // namespace

std::vector<Ecran> listerEcrans(const nomEcranGenerique& nommer) {
    auto& ecrans = *plateforme().ecrans;
    std::vector<Ecran> liste;
    for (std::uint32_t i = 0; i < adaptateursMax; ++i) {
        const auto sortie = ecrans.peripherique(i);
        if (!sortie) break;
        if (!(sortie->drapeaux & attacheAuBureau)) continue;
        const auto actuel = ecrans.modeActuel(sortie->nom);
        if (!actuel) continue;
        Ecran e;
        e.Peripherique = sortie->nom;
        e.Larg = static_cast<int>(actuel->largeur);
        e.Haut = static_cast<int>(actuel->hauteur);
        e.Hz = static_cast<int>(actuel->frequence);
        e.HzMax = hzMaxA(ecrans, sortie->nom, *actuel);
        e.Nom = ecrans.moniteur(sortie->nom).value_or("");
        if (nomGenerique(e.Nom)) e.Nom = nommer(static_cast<int>(liste.size()) + 1);
        liste.push_back(std::move(e));
    }
    return liste;
}

Statut reglerFrequence(const std::string& peripherique, int hz, PorteeMode portee) {
    auto& ecrans = *plateforme().ecrans;
    if (!ecrans.modeActuel(peripherique) || hz <= 0) return echec("écran introuvable");
    const auto code = ecrans.changerFrequence(peripherique, static_cast<std::uint32_t>(hz), portee);
    if (code == codeMode::reussi) return {};
    return echec("Windows a refusé le changement (code " + std::to_string(code) + ")");
}

void lireSortieDiag(const std::string& sortie, InfosDiag& infos) {
    for (const auto& brute : separer(sortie, '\n')) {
        const auto ligne = rogner(brute);
        if (commencePar(ligne, "RAM=")) {
            const auto parts = separer(std::string_view(ligne).substr(4), ';');
            if (parts.size() != 3) continue;
            infos.RAMVitesse = nombreDiag(parts[0]);
            infos.RAMConfig = nombreDiag(parts[1]);
            infos.RAMType = nombreDiag(parts[2]);
        } else if (ligne == "HVCI=1") {
            infos.HVCI = true;
        } else if (commencePar(ligne, "DISQUE=")) {
            infos.DisqueType = ligne.substr(7);
        }
    }
}

InfosDiag collecterDiag(const nomEcranGenerique& nommer, std::chrono::milliseconds delai) {
    InfosDiag infos;
    infos.Ecrans = listerEcrans(nommer);
    infos.Fait = true;
    auto& systeme = *plateforme().systeme;
    const auto batterie = systeme.drapeauBatterie();
    infos.Portable = batterie && *batterie != sansBatterie && *batterie != batterieInconnue;
    infos.SurBatterie = infos.Portable && systeme.secteur() == std::optional<std::uint8_t>(0);
    infos.PlanEco = planActif(delai) == guidEconomie;
    const auto ps =
        lancer("powershell.exe",
               {"-NoProfile", "-ExecutionPolicy", "RemoteSigned", "-Command", scriptDiag}, delai);
    if (!ps.erreur) lireSortieDiag(ps.sortie, infos);
    return infos;
}
