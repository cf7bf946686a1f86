/*
 * Checks the functions that work out, from what the simulated registry holds, which values a
 * setting has to write for network cards, interfaces, PCI display cards, DirectX preferences and
 * services. Their results are turned into text lines, so that comparisons cover content and order
 * and failures can be read. The demo PC serves for full lists and for round trips through apply
 * and undo, while an empty PC loaded with short REGEDIT4 texts isolates one rule at a time. A
 * setting gets two things: a function giving the values to apply, and the places undo may touch.
 * The last two tests store backups by hand to check those places from both sides.
 */
#include "settings/generateurs.h"

#include "settings/info_essai.h"
#include "test_pc.h"

#include <functional>
#include <optional>

namespace {
// The Windows device class of network adapters; each card is a numbered subkey such as 0002. The
// display class used further down differs only in the first group, 4d36e968.
const std::string classe =
    "SYSTEM\\CurrentControlSet\\Control\\Class\\{4d36e972-e325-11ce-bfc1-08002be10318}";
const std::string interfaces = "SYSTEM\\CurrentControlSet\\Services\\Tcpip\\Parameters\\Interfaces";
const std::string pci = "SYSTEM\\CurrentControlSet\\Enum\\PCI";
const std::string services = "SYSTEM\\CurrentControlSet\\Services";
const std::string directx = "Software\\Microsoft\\DirectX\\UserGpuPreferences";
// Relative to a device instance, so it has to be joined to an instance key before use.
const std::string msi =
    "Device Parameters\\Interrupt Management\\MessageSignaledInterruptProperties";
const std::string cleCarte = classe + "\\0002";
const std::string cleWifi = classe + "\\0003";
const std::string hyperV = interfaces + "\\{1b7e4c90-3d2a-4a5b-b8e1-90f2c3d4e5a6}";
const std::string cleEthernet = interfaces + "\\{6f1c2a4e-8b3d-4f0a-9c21-3e5d7a9b1c42}";
const std::string sansFil = interfaces + "\\{a3d9e6b1-52c4-4e7f-8a10-b6c2d4e8f903}";
const std::string carteGraphique =
    pci + "\\VEN_10DE&DEV_2786&SUBSYS_51131462&REV_A1\\4&2283f625&0&0019";
// XboxGipSvc is requested as well, but the demo PC must give no line for it: naming a service does
// not mean that a value gets written.
const std::vector<std::string> xbox{"XblAuthManager", "XblGameSave", "XboxNetApiSvc", "XboxGipSvc"};

// One line per value, readable in a failure message.
std::string ligne(const valeurReg& v) {
    // Text shows as a quoted string and a four-byte dword as a number. Everything else shows as a
    // list of bytes, including a dword of the wrong size, so a malformed value cannot pass for a
    // correct one.
    std::string donnee;
    if (v.Type == 1) {
        donnee = "\"" + szDecode(v.Data) + "\"";
    } else if (v.Type == 4 && v.Data.size() == 4) {
        const auto& d = v.Data;
        // Little-endian: {24, 0, 0, 0} gives 24. The top byte is cast before the shift because 128
        // or more would not fit in a signed int once shifted by 24.
        donnee = "dword:" + std::to_string(d[0] | d[1] << 8 | d[2] << 16 |
                                           static_cast<std::uint32_t>(d[3]) << 24);
    } else {
        for (auto octet : v.Data) donnee += std::to_string(octet) + ",";
    }
    return v.Root + "\\" + v.Path + " : " + v.Name + " = " + donnee;
}

// Keeps the order of the values, so the comparisons also fix the order in which a generator
// returns them.
std::vector<std::string> lignes(const std::vector<valeurReg>& valeurs) {
    std::vector<std::string> texte;
    for (const auto& v : valeurs) texte.push_back(ligne(v));
    return texte;
}

// The expected side of the comparison. It has to spell a line exactly as ligne does; change the
// format in both places, and in ligneTexte too.
std::string ligneDword(const std::string& root, const std::string& path, const std::string& name,
                       std::uint32_t n) {
    return root + "\\" + path + " : " + name + " = dword:" + std::to_string(n);
}

std::string ligneTexte(const std::string& root, const std::string& path, const std::string& name,
                       const std::string& t) {
    return root + "\\" + path + " : " + name + " = \"" + t + "\"";
}

// Builds by hand the record that undo reads. valeur holds whether the value existed, its type and
// its data, so {false, 0, {}} asks undo to delete the value. creee names a key to be treated as
// made by apply, which undo may then have to remove.
sauvegardeReg enregistrement(std::string root, std::string path, std::string name, RegValue valeur,
                             std::string creee = "") {
    sauvegardeReg s;
    s.Root = std::move(root);
    s.Path = std::move(path);
    s.Name = std::move(name);
    s.Valeur = std::move(valeur);
    s.CleCreee = std::move(creee);
    return s;
}

// A REGEDIT4 text from key lines and value lines, for the small PCs of the tests.
std::string reg(const std::string& corps) { return "REGEDIT4\n\n" + corps; }
}  // namespace

class Generateurs : public TestPCDemo {
  protected:
    void SetUp() override {
        TestPCDemo::SetUp();
        chargerDonneesIci();
    }
};

// Starts without the demo content, so a generator can only find what the test itself has loaded.
class GenerateursPCVierge : public TestPC {
  protected:
    void SetUp() override {
        TestPC::SetUp();
        chargerDonneesIci();
    }
    // corps brings its own key lines; the header is added here. A load error fails the test but
    // leaves only this helper, so the caller still runs on.
    void charger(const std::string& corps) { ASSERT_FALSE(pc().registre().charger(reg(corps))); }
};

TEST_F(Generateurs, ListesDuPCDeDemo) {
    EXPECT_EQ(lignes(valeursCartesReseau()),
              (std::vector<std::string>{ligneDword("HKLM", cleCarte, "PnPCapabilities", 24),
                                        ligneDword("HKLM", cleWifi, "PnPCapabilities", 24)}));
    // The two cards get different lists, six values and four, and MIMOPowerSaveMode is set to "3"
    // where the others go to "0".
    EXPECT_EQ(lignes(valeursLatenceCarte()),
              (std::vector<std::string>{
                  ligneTexte("HKLM", cleCarte, "*InterruptModeration", "0"),
                  ligneTexte("HKLM", cleCarte, "*EEE", "0"),
                  ligneTexte("HKLM", cleCarte, "EEELinkAdvertisement", "0"),
                  ligneTexte("HKLM", cleCarte, "EnableGreenEthernet", "0"),
                  ligneTexte("HKLM", cleCarte, "GigaLite", "0"),
                  ligneTexte("HKLM", cleCarte, "PowerSavingMode", "0"),
                  ligneTexte("HKLM", cleWifi, "*PacketCoalescing", "0"),
                  ligneTexte("HKLM", cleWifi, "RoamAggressiveness", "0"),
                  ligneTexte("HKLM", cleWifi, "uAPSDSupport", "0"),
                  ligneTexte("HKLM", cleWifi, "MIMOPowerSaveMode", "3"),
              }));
    EXPECT_EQ(interfacesActives(), (std::vector<std::string>{hyperV, cleEthernet, sansFil}));
    // Two values for each active interface, grouped by interface and in the order of
    // interfacesActives; valeursDNS below gives one for each.
    EXPECT_EQ(lignes(valeursNagle()), (std::vector<std::string>{
                                          ligneDword("HKLM", hyperV, "TcpAckFrequency", 1),
                                          ligneDword("HKLM", hyperV, "TCPNoDelay", 1),
                                          ligneDword("HKLM", cleEthernet, "TcpAckFrequency", 1),
                                          ligneDword("HKLM", cleEthernet, "TCPNoDelay", 1),
                                          ligneDword("HKLM", sansFil, "TcpAckFrequency", 1),
                                          ligneDword("HKLM", sansFil, "TCPNoDelay", 1),
                                      }));
    EXPECT_EQ(
        lignes(valeursDNS()),
        (std::vector<std::string>{ligneTexte("HKLM", hyperV, "NameServer", "1.1.1.1,1.0.0.1"),
                                  ligneTexte("HKLM", cleEthernet, "NameServer", "1.1.1.1,1.0.0.1"),
                                  ligneTexte("HKLM", sansFil, "NameServer", "1.1.1.1,1.0.0.1")}));
    EXPECT_EQ(lignes(valeursMSI()), (std::vector<std::string>{ligneDword(
                                        "HKLM", carteGraphique + "\\" + msi, "MSISupported", 1)}));
    // All the preferences share a single registry string, so VRROptimizeEnable has to be carried
    // over when the other pair is set.
    EXPECT_EQ(
        lignes(valeursJeuxFenetres()),
        (std::vector<std::string>{ligneTexte("HKCU", directx, "DirectXUserGlobalSettings",
                                             "VRROptimizeEnable=0;SwapEffectUpgradeEnable=1;")}));
    EXPECT_EQ(lignes(valeursServices(xbox)),
              (std::vector<std::string>{
                  ligneDword("HKLM", services + "\\XblAuthManager", "Start", 4),
                  ligneDword("HKLM", services + "\\XblGameSave", "Start", 4),
                  ligneDword("HKLM", services + "\\XboxNetApiSvc", "Start", 4),
              }));
}

// Every generated setting on the demo PC: apply twice, undo, and the registry is as before.
TEST_F(Generateurs, AllerRetourExactSurLeDemo) {
    // valeurs is passed on as a function, so the setting can compute its list when needed; lieux
    // is computed once, when the table is built.
    const struct {
        const char* id;
        std::function<std::vector<valeurReg>()> valeurs;
        std::vector<lieuReg> lieux;
    } cas[] = {
        {"carte-reseau", valeursCartesReseau, lieuxCartesReseau()},
        {"latence-carte", valeursLatenceCarte, lieuxLatenceCarte()},
        {"nagle", valeursNagle, lieuxNagle()},
        {"dns", valeursDNS, lieuxDNS()},
        {"msi", valeursMSI, lieuxMSI()},
        {"jeux-fenetres", valeursJeuxFenetres, lieuxJeuxFenetres()},
        {"svc-xbox", [] { return valeursServices(xbox); }, lieuxServices(xbox)},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.id);
        const auto avant = pc().registre().exporter();
        // A new setting object per row, made after the snapshot. The generators read the same
        // registry that apply changes, so their lists must still hold once the values are written.
        reglageRegistre r(infoEssai(c.id), c.valeurs, c.lieux);
        EXPECT_FALSE(r.EstActif());
        ASSERT_FALSE(r.Appliquer());
        // The second apply finds the values already in place. If it saved them as the earlier
        // state, undo would no longer give back the snapshot.
        ASSERT_FALSE(r.Appliquer());
        EXPECT_TRUE(r.EstActif());
        const auto e = r.Annuler();
        ASSERT_FALSE(e) << e->texte;
        EXPECT_FALSE(aSauvegarde(c.id));
        // The keys made for the MSI value may stay behind, empty, as they do on Windows.
        pc().registre().supprimerCle(Racine::HKLM,
                                     carteGraphique + "\\Device Parameters\\Interrupt Management");
        EXPECT_EQ(pc().registre().exporter(), avant);
    }
}

// Only the first byte's physical bit counts, and only with a network configuration.
TEST_F(GenerateursPCVierge, CarteMaterielle) {
    // The bit is 0x04: 0x84 and 0x04 have it, 0x80 does not, and 0x400 has it only in the second
    // byte. A dword or a binary value will do, but two or three bytes are too few, and the text
    // "132" is refused although it equals 0x84. The last two rows each lack one of the two values
    // needed.
    const struct {
        const char* valeurs;
        bool materielle;
    } cas[] = {
        {"\"Characteristics\"=dword:00000084\n\"NetCfgInstanceId\"=\"{x}\"", true},
        {"\"Characteristics\"=dword:00000004\n\"NetCfgInstanceId\"=\"{x}\"", true},
        {"\"Characteristics\"=hex:04,00,00,00,00,00,00,00\n\"NetCfgInstanceId\"=\"{x}\"", true},
        {"\"Characteristics\"=dword:00000080\n\"NetCfgInstanceId\"=\"{x}\"", false},
        {"\"Characteristics\"=dword:00000400\n\"NetCfgInstanceId\"=\"{x}\"", false},
        {"\"Characteristics\"=hex(4):84,00\n\"NetCfgInstanceId\"=\"{x}\"", false},
        {"\"Characteristics\"=hex:84,00,00\n\"NetCfgInstanceId\"=\"{x}\"", false},
        {"\"Characteristics\"=\"132\"\n\"NetCfgInstanceId\"=\"{x}\"", false},
        {"\"Characteristics\"=dword:00000084", false},
        {"\"NetCfgInstanceId\"=\"{x}\"", false},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.valeurs);
        // Removes the card of the previous row; its values would otherwise mix with those of the
        // next text.
        pc().registre().supprimerCle(Racine::HKLM, classe);
        charger("[HKEY_LOCAL_MACHINE\\" + classe + "\\0007]\n" + c.valeurs + "\n");
        EXPECT_EQ(valeursCartesReseau().size(), c.materielle ? 1u : 0u);
    }
}

// Text values only: a number or an expandable string keeps its meaning and is left out.
TEST_F(GenerateursPCVierge, LatenceSeulementSurLesTextes) {
    // Two of the four settings here are plain text. The dword and the hex(2) value must be missing
    // from the result, and names that the card does not have must not be added.
    charger("[HKEY_LOCAL_MACHINE\\" + classe +
            "\\0000]\n"
            "\"Characteristics\"=dword:00000084\n\"NetCfgInstanceId\"=\"{x}\"\n"
            "\"MIMOPowerSaveMode\"=\"0\"\n"
            "\"*PacketCoalescing\"=dword:00000001\n"
            "\"AdvancedEEE\"=hex(2):31,00,00,00\n"
            "\"*InterruptModeration\"=\"1\"\n");
    // MIMOPowerSaveMode is loaded first but comes second: the result does not follow the order of
    // the loaded text.
    EXPECT_EQ(lignes(valeursLatenceCarte()),
              (std::vector<std::string>{
                  ligneTexte("HKLM", classe + "\\0000", "*InterruptModeration", "0"),
                  ligneTexte("HKLM", classe + "\\0000", "MIMOPowerSaveMode", "3"),
              }));
}

TEST_F(GenerateursPCVierge, InterfaceActive) {
    const std::string multi0000 = "hex(7):30,00,2e,00,30,00,2e,00,30,00,2e,00,30,00,00,00,00,00";
    const std::string multiAdresse = "hex(7):31,00,2e,00,32,00,00,00,33,00,00,00,00,00";
    // Opens with a zero pair, which ends a multi-string; whatever follows must not make the
    // interface active.
    const std::string multiVideEnTete = "hex(7):00,00,31,00,2e,00,32,00,00,00,00,00";
    const struct {
        std::string valeurs;
        bool active;
    } cas[] = {
        {"\"DhcpIPAddress\"=\"10.0.0.2\"", true},
        {"\"DhcpIPAddress\"=\"0.0.0.0\"\n\"IPAddress\"=" + multiAdresse, true},
        {"\"DhcpIPAddress\"=\"\"\n\"IPAddress\"=\"10.1.1.1\"", true},
        {"\"DhcpIPAddress\"=\"10.0.0.2\"\n\"IPAddress\"=" + multi0000, true},
        {"\"DhcpIPAddress\"=\"0.0.0.0\"", false},
        {"\"DhcpIPAddress\"=\"0.0.0.0\"\n\"IPAddress\"=" + multi0000, false},
        {"\"IPAddress\"=" + multiVideEnTete, false},
        {"\"EnableDHCP\"=dword:00000001", false},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.valeurs);
        // Each row starts without interfaces, so the result can only come from the text loaded
        // next.
        pc().registre().supprimerCle(Racine::HKLM, interfaces);
        charger("[HKEY_LOCAL_MACHINE\\" + interfaces + "\\{i}]\n" + c.valeurs + "\n");
        const auto actives = interfacesActives();
        // The returned path has no root name; the callers add HKLM.
        EXPECT_EQ(actives, c.active ? std::vector<std::string>{interfaces + "\\{i}"}
                                    : std::vector<std::string>{});
        // One active interface gives two values here and one for DNS. An inactive one gives none,
        // so both settings follow the same rule.
        EXPECT_EQ(valeursNagle().size(), c.active ? 2u : 0u);
        EXPECT_EQ(valeursDNS().size(), c.active ? 1u : 0u);
    }
}

// The string is split at semicolons, trimmed, cleared of empty parts and joined again with a
// semicolon after each part. An existing pair is replaced where it stands, in any letter case and
// with the standard spelling; otherwise the pair goes to the end. " AutoHDREnable=1 ;;
// VRROptimizeEnable=1 " thus keeps its two pairs and gains a third. The whole name has to match,
// so SwapEffectUpgradeEnableX stays as it is.
TEST_F(GenerateursPCVierge, PreferencesDirectXReconstruites) {
    const struct {
        std::optional<std::string> avant;
        std::string apres;
    } cas[] = {
        {std::nullopt, "SwapEffectUpgradeEnable=1;"},
        {"", "SwapEffectUpgradeEnable=1;"},
        {"VRROptimizeEnable=0;SwapEffectUpgradeEnable=0;",
         "VRROptimizeEnable=0;SwapEffectUpgradeEnable=1;"},
        {"swapeffectupgradeenable=0;AutoHDREnable=1", "SwapEffectUpgradeEnable=1;AutoHDREnable=1;"},
        {" AutoHDREnable=1 ;; VRROptimizeEnable=1 ",
         "AutoHDREnable=1;VRROptimizeEnable=1;SwapEffectUpgradeEnable=1;"},
        {"SwapEffectUpgradeEnableX=0", "SwapEffectUpgradeEnableX=0;SwapEffectUpgradeEnable=1;"},
        {"SwapEffectUpgradeEnable=1;", "SwapEffectUpgradeEnable=1;"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.avant.value_or("(absente)"));
        // Clears what the previous row wrote, which the absent case depends on. In the first row
        // there is nothing to delete, and that must not be an error.
        ASSERT_FALSE(regDelete("HKCU", directx, "DirectXUserGlobalSettings"));
        if (c.avant) {
            ASSERT_FALSE(regWrite("HKCU", directx, "DirectXUserGlobalSettings", 1, sz(*c.avant)));
        }
        EXPECT_EQ(lignes(valeursJeuxFenetres()),
                  std::vector<std::string>{
                      ligneTexte("HKCU", directx, "DirectXUserGlobalSettings", c.apres)});
    }
}

// Two levels below the PCI key (device, then instance), the display class in any case.
TEST_F(GenerateursPCVierge, MSIDesCartesGraphiquesPCI) {
    // Only DEV_A\1 and DEV_A\2 qualify. DEV_B has the display class but sits one level too high,
    // DEV_B\1 is of the network class, and DEV_B\2 has no class value, only a subkey.
    charger("[HKEY_LOCAL_MACHINE\\" + pci +
            "\\DEV_A\\1]\n\"ClassGUID\"=\"{4d36e968-e325-11ce-bfc1-08002be10318}\"\n"
            "[HKEY_LOCAL_MACHINE\\" +
            pci +
            "\\DEV_A\\2]\n\"ClassGUID\"=\"{4D36E968-E325-11CE-BFC1-08002BE10318}\"\n"
            "[HKEY_LOCAL_MACHINE\\" +
            pci +
            "\\DEV_B]\n\"ClassGUID\"=\"{4d36e968-e325-11ce-bfc1-08002be10318}\"\n"
            "[HKEY_LOCAL_MACHINE\\" +
            pci +
            "\\DEV_B\\1]\n\"ClassGUID\"=\"{4d36e972-e325-11ce-bfc1-08002be10318}\"\n"
            "[HKEY_LOCAL_MACHINE\\" +
            pci + "\\DEV_B\\2\\Device Parameters]\n\"X\"=dword:00000001\n");
    EXPECT_EQ(lignes(valeursMSI()),
              (std::vector<std::string>{
                  ligneDword("HKLM", pci + "\\DEV_A\\1\\" + msi, "MSISupported", 1),
                  ligneDword("HKLM", pci + "\\DEV_A\\2\\" + msi, "MSISupported", 1),
              }));
}

// Nothing found on the PC: the setting says so and touches nothing.
TEST_F(GenerateursPCVierge, RienSurCePC) {
    // The Fax key exists but has no Start value, so the key alone must not be enough for
    // valeursServices to return it.
    charger("[HKEY_LOCAL_MACHINE\\" + services + "\\Fax]\n\"DisplayName\"=\"Fax\"\n");
    const struct {
        const char* id;
        std::function<std::vector<valeurReg>()> valeurs;
    } cas[] = {
        {"carte-reseau", valeursCartesReseau},
        {"latence-carte", valeursLatenceCarte},
        {"nagle", valeursNagle},
        {"dns", valeursDNS},
        {"msi", valeursMSI},
        {"svc-inutiles",
         [] {
             return valeursServices({"Fax", "MapsBroker", "RetailDemo"});
         }},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.id);
        // No places are needed, since apply is expected to stop before anything could be undone.
        reglageRegistre r(infoEssai(c.id), c.valeurs, {});
        EXPECT_FALSE(r.EstActif());
        const auto e = r.Appliquer();
        ASSERT_TRUE(e);
        EXPECT_EQ(e->texte, "non disponible sur ce PC");
        EXPECT_FALSE(aSauvegarde(c.id));
    }
    // Checked once after the loop, so it covers all the rows. The text loaded at the start is not
    // counted, which makes zero the right total.
    EXPECT_EQ(pc().registre().modifications(), 0);
}

// A backup planted in the data file cannot make undo write anywhere the setting never writes.
TEST_F(Generateurs, SauvegardePlanteeHorsDesBases) {
    const std::vector<std::string> spouleur{"Spooler"};
    // Most rows take a place the setting does handle and change one part of it: the value name,
    // the key, the depth, the root, the type or the key marked as created. Each row thus shows
    // that this part is compared by itself.
    const struct {
        const char* cas;
        std::vector<lieuReg> lieux;
        sauvegardeReg plantee;
    } cas[] = {
        {"autre valeur du service", lieuxServices(spouleur),
         enregistrement("HKLM", services + "\\Spooler", "ImagePath", {true, 2, sz("C:\\x.exe")})},
        {"service non listé", lieuxServices(spouleur),
         enregistrement("HKLM", services + "\\Schedule", "Start", {true, 4, {4, 0, 0, 0}})},
        {"service au nom voisin", lieuxServices(spouleur),
         enregistrement("HKLM", services + "\\SpoolerX", "Start", {true, 4, {4, 0, 0, 0}})},
        {"clé des services", lieuxServices(xbox),
         enregistrement("HKLM", services, "Start", {true, 4, {4, 0, 0, 0}})},
        {"autre nom sous la carte", lieuxCartesReseau(),
         enregistrement("HKLM", cleCarte, "*EEE", {true, 1, sz("1")})},
        {"autre classe", lieuxCartesReseau(),
         enregistrement(
             "HKLM",
             "SYSTEM\\CurrentControlSet\\Control\\Class\\{4d36e968-e325-11ce-bfc1-08002be10318}"
             "\\0000",
             "PnPCapabilities", {true, 4, {24, 0, 0, 0}})},
        {"autre racine", lieuxCartesReseau(),
         enregistrement("HKCU", cleCarte, "PnPCapabilities", {true, 4, {24, 0, 0, 0}})},
        {"nom d'une autre table", lieuxLatenceCarte(),
         enregistrement("HKLM", cleCarte, "PnPCapabilities", {true, 4, {24, 0, 0, 0}})},
        {"au-dessus des interfaces", lieuxNagle(),
         enregistrement("HKLM", "SYSTEM\\CurrentControlSet\\Services\\Tcpip\\Parameters",
                        "TCPNoDelay", {true, 4, {1, 0, 0, 0}})},
        {"Nagle dans le DNS", lieuxDNS(),
         enregistrement("HKLM", cleEthernet, "TcpAckFrequency", {false, 0, {}})},
        {"MSI hors PCI", lieuxMSI(),
         enregistrement("HKLM", "SYSTEM\\CurrentControlSet\\Enum\\USB\\X\\1", "MSISupported",
                        {true, 4, {1, 0, 0, 0}})},
        {"DirectX de la machine", lieuxJeuxFenetres(),
         enregistrement("HKLM", directx, "DirectXUserGlobalSettings", {true, 1, sz("x")})},
        {"sous-clé d'un service", lieuxServices(spouleur),
         enregistrement("HKLM", services + "\\Spooler\\Sous", "Start", {true, 4, {4, 0, 0, 0}})},
        {"sous-clé d'une interface", lieuxDNS(),
         enregistrement("HKLM", cleEthernet + "\\Sous", "NameServer", {true, 1, sz("x")})},
        {"MSI sans instance", lieuxMSI(),
         enregistrement("HKLM", pci + "\\VEN_10DE&DEV_2786\\" + msi, "MSISupported",
                        {true, 4, {1, 0, 0, 0}})},
        // Keys found by enumeration existed: undo must not delete them, even empty.
        {"interface créée", lieuxDNS(),
         enregistrement("HKLM", cleEthernet, "NameServer", {false, 0, {}}, cleEthernet)},
        {"instance créée", lieuxMSI(),
         enregistrement("HKLM", carteGraphique + "\\" + msi, "MSISupported", {false, 0, {}},
                        carteGraphique)},
        {"type étendu", lieuxServices(xbox),
         enregistrement("HKLM", services + "\\XblGameSave", "Start", {true, 2, sz("%x%")})},
        {"type lien", lieuxNagle(),
         enregistrement("HKLM", sansFil, "TCPNoDelay", {true, 6, sz("\\Registry\\Machine")})},
        {"chemin à segment vide", lieuxNagle(),
         enregistrement("HKLM", interfaces + "\\\\" + "x", "TCPNoDelay", {true, 4, {1, 0, 0, 0}})},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.cas);
        // Undo reads a list of records, hence the array around this single one.
        ASSERT_FALSE(sauvegarderJson("plante", json::array({c.plantee})));
        const auto avant = pc().registre().exporter();
        // The generator returns nothing, so undo has only the backup and the places to go by. The
        // setting must refuse because of the places, not because of today's values.
        reglageRegistre r(
            infoEssai("plante"), [] { return std::vector<valeurReg>{}; }, c.lieux);
        const auto e = r.Annuler();
        ASSERT_TRUE(e);
        EXPECT_EQ(e->texte, c.plantee.Name + " : emplacement non géré par ce réglage");
        // Nothing may have been written before the refusal.
        EXPECT_EQ(pc().registre().exporter(), avant);
        EXPECT_TRUE(aSauvegarde("plante"));
        // A refused undo keeps its backup, so it has to be removed here before the next row stores
        // one under the same id.
        supprimerSauvegarde("plante");
    }
}

// Locations inside the bases are restored, in any letter case: the registry ignores it.
TEST_F(Generateurs, SauvegardeDansLesBasesRestauree) {
    // The counterpart of the table above. Its last row marks Device Parameters, below the
    // instance, as created, and this is accepted; marking the instance itself was refused.
    const struct {
        std::vector<lieuReg> lieux;
        sauvegardeReg sauvegarde;
    } cas[] = {
        {lieuxServices(xbox),
         enregistrement("HKLM", services + "\\xblgamesave", "start", {true, 4, {2, 0, 0, 0}})},
        {lieuxLatenceCarte(),
         enregistrement("HKLM", cleWifi, "MIMOPowerSaveMode", {true, 1, sz("1")})},
        {lieuxMSI(),
         enregistrement("HKLM", carteGraphique + "\\" + msi, "MSISupported", {false, 0, {}})},
        {lieuxNagle(), enregistrement("HKLM", sansFil, "TCPNoDelay", {true, 4, {0, 0, 0, 0}})},
        {lieuxMSI(), enregistrement("HKLM", carteGraphique + "\\" + msi, "MSISupported",
                                    {false, 0, {}}, carteGraphique + "\\Device Parameters")},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.sauvegarde.Path + " : " + c.sauvegarde.Name);
        ASSERT_FALSE(sauvegarderJson("permis", json::array({c.sauvegarde})));
        // Again without values to apply: what gets restored comes from the stored record alone.
        reglageRegistre r(
            infoEssai("permis"), [] { return std::vector<valeurReg>{}; }, c.lieux);
        ASSERT_FALSE(r.Annuler());
        // Reads with the spelling of the record, so the first row also looks up a lower-case
        // service and value name.
        const auto lu = regRead(c.sauvegarde.Root, c.sauvegarde.Path, c.sauvegarde.Name);
        // Covers both outcomes: a record that existed must be back with its bytes, and one that
        // did not must be gone, with empty data. The type is not compared.
        EXPECT_EQ(lu->Exists, c.sauvegarde.Valeur.Exists);
        EXPECT_EQ(lu->Data, c.sauvegarde.Valeur.Data);
        // Undo drops the backup once it has succeeded, which also leaves the id free for the next
        // row.
        EXPECT_FALSE(aSauvegarde("permis"));
    }
}
