#include "tools/restauration.h"

#include "core/texte.h"
#include "core/win32.h"
#include "settings/registre.h"

namespace {
const std::string cleRestauration = R"(SOFTWARE\Microsoft\Windows NT\CurrentVersion\SystemRestore)";
const std::string nomFrequence = "SystemRestorePointCreationFrequency";
constexpr std::size_t longueurSortieCreation = 300;
constexpr std::size_t longueurSortieRetour = 200;

const std::string scriptCreation =
    "Checkpoint-Computer -Description 'Vellumtide' -RestorePointType MODIFY_SETTINGS -ErrorAction "
    "Stop";
const std::string scriptListe =
    "Get-ComputerRestorePoint -ErrorAction SilentlyContinue | Sort-Object SequenceNumber "
    "-Descending | ForEach-Object {\n"
    "$d = [Management.ManagementDateTimeConverter]::ToDateTime($_.CreationTime).ToString('dd/MM/"
    "yyyy HH:mm')\n"
    R"ps("$($_.SequenceNumber)|$d|$($_.Description)" })ps";

// Windows' own messages come back in the user's language, accents and all: in UTF-8.
SortieOutil powershell(const std::string& script) {
    return lancer("powershell.exe", {"-NoProfile", "-ExecutionPolicy", "RemoteSigned", "-Command",
                                     prefixeUtf8 + script});
}

// The frequency value as it was, put back when the object goes, whatever happened between.
// When it cannot be read it is left alone: it could not be put back.
class limiteLevee {
  public:
    limiteLevee() : avant_(regRead("HKLM", cleRestauration, nomFrequence)) {
        if (avant_) regWrite("HKLM", cleRestauration, nomFrequence, 4, {0, 0, 0, 0});
    }
    ~limiteLevee() {
        if (avant_ && avant_->Exists) {
            regWrite("HKLM", cleRestauration, nomFrequence, avant_->Type, avant_->Data);
        } else if (avant_) {
            regDelete("HKLM", cleRestauration, nomFrequence);
        }
    }
    limiteLevee(const limiteLevee&) = delete;
    limiteLevee& operator=(const limiteLevee&) = delete;

  private:
    Resultat<RegValue> avant_;
};

bool estEntier(const std::string& texte) {
    return !texte.empty() && texte.size() < 10 &&
           texte.find_first_not_of("0123456789") == std::string::npos;
}
}  // namespace

Statut creerPointRestauration() {
    const limiteLevee limite;
    const auto sortie = powershell(scriptCreation);
    if (!sortie.erreur) return std::nullopt;
    return echec(
        "impossible de créer le point de restauration. La protection système est peut-être "
        "désactivée sur C: (Panneau de configuration > Système > Protection du système). " +
        premiersOctets(rogner(sortie.sortie), longueurSortieCreation));
}

std::vector<PointRestauration> lirePoints(const std::string& sortie) {
    std::vector<PointRestauration> points;
    std::size_t debut = 0;
    while (debut <= sortie.size()) {
        const auto fin = std::min(sortie.find('\n', debut), sortie.size());
        const std::string ligne = rogner(std::string_view(sortie).substr(debut, fin - debut));
        debut = fin + 1;
        const auto a = ligne.find('|');
        const auto b = a == std::string::npos ? a : ligne.find('|', a + 1);
        if (b == std::string::npos || !estEntier(ligne.substr(0, a))) continue;
        points.push_back(
            {std::stoi(ligne.substr(0, a)), ligne.substr(b + 1), ligne.substr(a + 1, b - a - 1)});
    }
    return points;
}

std::vector<PointRestauration> listerPoints() { return lirePoints(powershell(scriptListe).sortie); }

Statut restaurerPoint(int numero) {
    const auto sortie = powershell("Restore-Computer -RestorePoint " + std::to_string(numero) +
                                   " -Confirm:$false -ErrorAction Stop");
    if (!sortie.erreur) return std::nullopt;
    return echec("Windows a refusé la restauration. " +
                 premiersOctets(rogner(sortie.sortie), longueurSortieRetour));
}
