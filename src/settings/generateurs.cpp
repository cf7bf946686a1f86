#include "settings/generateurs.h"

#include "core/texte.h"

#include <array>
#include <string_view>
#include <utility>

namespace {
const std::string classeReseau =
    "SYSTEM\\CurrentControlSet\\Control\\Class\\{4d36e972-e325-11ce-bfc1-08002be10318}";
const std::string interfacesTcpip =
    "SYSTEM\\CurrentControlSet\\Services\\Tcpip\\Parameters\\Interfaces";
const std::string peripheriquesPci = "SYSTEM\\CurrentControlSet\\Enum\\PCI";
const std::string services = "SYSTEM\\CurrentControlSet\\Services";
const std::string preferencesDirectX = "Software\\Microsoft\\DirectX\\UserGpuPreferences";
const std::string reglagesDirectX = "DirectXUserGlobalSettings";
const std::string classeAffichage = "{4d36e968-e325-11ce-bfc1-08002be10318}";
const std::string proprietesMsi =
    "Device Parameters\\Interrupt Management\\MessageSignaledInterruptProperties";
const std::string echangeAmeliore = "SwapEffectUpgradeEnable=";

constexpr std::array<std::pair<std::string_view, std::string_view>, 11> tableLatence{{
    {"*InterruptModeration", "0"},
    {"*EEE", "0"},
    {"EEELinkAdvertisement", "0"},
    {"AdvancedEEE", "0"},
    {"EnableGreenEthernet", "0"},
    {"GigaLite", "0"},
    {"PowerSavingMode", "0"},
    {"*PacketCoalescing", "0"},
    {"RoamAggressiveness", "0"},
    {"uAPSDSupport", "0"},
    {"MIMOPowerSaveMode", "3"},
}};

constexpr std::uint8_t carteMaterielle = 0x4;  // NCF_PHYSICAL in "Characteristics"

// A value that cannot be read counts as absent: a generator never fails.
RegValue lire(const std::string& root, const std::string& path, const std::string& name) {
    auto lu = regRead(root, path, name);
    return lu ? std::move(*lu) : RegValue{};
}

bool estMaterielle(const std::string& cle) {
    if (!lire("HKLM", cle, "NetCfgInstanceId").Exists) return false;
    const auto caracteristiques = lire("HKLM", cle, "Characteristics");
    return caracteristiques.Exists && caracteristiques.Data.size() >= 4 &&
           (caracteristiques.Data[0] & carteMaterielle) != 0;
}

std::vector<std::string> cartesMaterielles() {
    std::vector<std::string> cles;
    for (const auto& sousCle : regSubKeys("HKLM", classeReseau)) {
        const auto cle = classeReseau + "\\" + sousCle;
        if (estMaterielle(cle)) cles.push_back(cle);
    }
    return cles;
}

bool adresseUtile(const std::string& cle, const std::string& nom) {
    const auto adresse = szDecode(lire("HKLM", cle, nom).Data);
    return !adresse.empty() && adresse != "0.0.0.0";
}

// Pieces of the user's DirectX preferences, trimmed, empty ones dropped.
std::vector<std::string> morceauxDirectX() {
    const auto valeur = lire("HKCU", preferencesDirectX, reglagesDirectX);
    std::vector<std::string> morceaux;
    if (!valeur.Exists) return morceaux;
    const auto texte = szDecode(valeur.Data);
    std::size_t debut = 0;
    while (debut <= texte.size()) {
        auto fin = texte.find(';', debut);
        if (fin == std::string::npos) fin = texte.size();
        auto morceau = rogner(std::string_view(texte).substr(debut, fin - debut));
        if (!morceau.empty()) morceaux.push_back(std::move(morceau));
        debut = fin + 1;
    }
    return morceaux;
}
}  // namespace

std::vector<std::string> interfacesActives() {
    std::vector<std::string> cles;
    for (const auto& sousCle : regSubKeys("HKLM", interfacesTcpip)) {
        const auto cle = interfacesTcpip + "\\" + sousCle;
        if (adresseUtile(cle, "DhcpIPAddress") || adresseUtile(cle, "IPAddress")) {
            cles.push_back(cle);
        }
    }
    return cles;
}

std::vector<valeurReg> valeursCartesReseau() {
    std::vector<valeurReg> valeurs;
    for (const auto& cle : cartesMaterielles()) {
        valeurs.push_back(dw("HKLM", cle, "PnPCapabilities", 24));
    }
    return valeurs;
}

// Only values the driver already offers as text: another type means another meaning.
std::vector<valeurReg> valeursLatenceCarte() {
    std::vector<valeurReg> valeurs;
    for (const auto& cle : cartesMaterielles()) {
        for (const auto& [nom, texte] : tableLatence) {
            const std::string nomValeur(nom);
            const auto actuelle = lire("HKLM", cle, nomValeur);
            if (actuelle.Exists && actuelle.Type == 1) {
                valeurs.push_back({"HKLM", cle, nomValeur, 1, sz(std::string(texte))});
            }
        }
    }
    return valeurs;
}

std::vector<valeurReg> valeursNagle() {
    std::vector<valeurReg> valeurs;
    for (const auto& cle : interfacesActives()) {
        valeurs.push_back(dw("HKLM", cle, "TcpAckFrequency", 1));
        valeurs.push_back(dw("HKLM", cle, "TCPNoDelay", 1));
    }
    return valeurs;
}

std::vector<valeurReg> valeursDNS() {
    std::vector<valeurReg> valeurs;
    for (const auto& cle : interfacesActives()) {
        valeurs.push_back({"HKLM", cle, "NameServer", 1, sz("1.1.1.1,1.0.0.1")});
    }
    return valeurs;
}

std::vector<valeurReg> valeursMSI() {
    std::vector<valeurReg> valeurs;
    for (const auto& peripherique : regSubKeys("HKLM", peripheriquesPci)) {
        const auto clePeripherique = peripheriquesPci + "\\" + peripherique;
        for (const auto& instance : regSubKeys("HKLM", clePeripherique)) {
            const auto cle = clePeripherique + "\\" + instance;
            if (egalSansCasse(szDecode(lire("HKLM", cle, "ClassGUID").Data), classeAffichage)) {
                valeurs.push_back(dw("HKLM", cle + "\\" + proprietesMsi, "MSISupported", 1));
            }
        }
    }
    return valeurs;
}

std::vector<valeurReg> valeursJeuxFenetres() {
    auto morceaux = morceauxDirectX();
    bool trouve = false;
    for (auto& morceau : morceaux) {
        if (minuscules(morceau).starts_with(minuscules(echangeAmeliore))) {
            morceau = echangeAmeliore + "1";
            trouve = true;
        }
    }
    if (!trouve) morceaux.push_back(echangeAmeliore + "1");
    std::string texte;
    for (const auto& morceau : morceaux) texte += morceau + ";";
    return {{"HKCU", preferencesDirectX, reglagesDirectX, 1, sz(texte)}};
}

std::vector<valeurReg> valeursServices(const std::vector<std::string>& noms) {
    std::vector<valeurReg> valeurs;
    for (const auto& nom : noms) {
        const auto cle = services + "\\" + nom;
        if (lire("HKLM", cle, "Start").Exists) valeurs.push_back(dw("HKLM", cle, "Start", 4));
    }
    return valeurs;
}

std::vector<lieuReg> lieuxCartesReseau() {
    return {{"HKLM", classeReseau + "\\*", "", {"PnPCapabilities"}}};
}

std::vector<lieuReg> lieuxLatenceCarte() {
    lieuReg lieu{"HKLM", classeReseau + "\\*", "", {}};
    for (const auto& ligne : tableLatence) lieu.Noms.emplace_back(ligne.first);
    return {lieu};
}

std::vector<lieuReg> lieuxNagle() {
    return {{"HKLM", interfacesTcpip + "\\*", "", {"TcpAckFrequency", "TCPNoDelay"}}};
}

std::vector<lieuReg> lieuxDNS() { return {{"HKLM", interfacesTcpip + "\\*", "", {"NameServer"}}}; }

// The device and its instance were found by enumeration; the keys below may be new.
std::vector<lieuReg> lieuxMSI() {
    return {{"HKLM", peripheriquesPci + "\\*\\*", proprietesMsi, {"MSISupported"}}};
}

std::vector<lieuReg> lieuxJeuxFenetres() {
    return {{"HKCU", "", preferencesDirectX, {reglagesDirectX}}};
}

// One place per listed service: a planted backup cannot reach another service, nor any value
// of these but "Start" (an ImagePath would run elevated).
std::vector<lieuReg> lieuxServices(const std::vector<std::string>& noms) {
    std::vector<lieuReg> lieux;
    for (const auto& nom : noms) lieux.push_back({"HKLM", services + "\\" + nom, "", {"Start"}});
    return lieux;
}
