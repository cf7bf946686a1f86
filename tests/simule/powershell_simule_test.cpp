#include "powershell_simule.h"
#include "core/win32.h"
#include "test_pc.h"

#include <gtest/gtest.h>

namespace {
using Arguments = std::vector<std::string>;

const Arguments commeRemoteSigned{"-NoProfile", "-ExecutionPolicy", "RemoteSigned", "-Command"};

Arguments avecScript(Arguments arguments, const std::string& script) {
    arguments.push_back(script);
    return arguments;
}

// The scripts exactly as the program writes them, behind the output's encoding that `ps` and
// the program's other callers put in front.
const struct {
    const char* id;
    std::string script;
} scriptsDuProgramme[] = {
    {"processus-gourmands",
     R"ps(Get-Process | Sort-Object WS -Descending | Select-Object -First 3 | ForEach-Object { "$($_.ProcessName)=$([math]::Round($_.WS/1MB))" })ps"},
    {"disques",
     R"ps(Get-PhysicalDisk | ForEach-Object { "$($_.FriendlyName)|$($_.MediaType)|$($_.HealthStatus)|$([math]::Round($_.Size/1GB))" })ps"},
    {"pilotes-graphiques",
     R"ps(Get-CimInstance Win32_VideoController | ForEach-Object { "$($_.Name)|$($_.DriverVersion)|$($_.DriverDate.ToString('yyyyMMdd'))" })ps"},
    {"plantages-applications",
     R"ps(Get-WinEvent -FilterHashtable @{LogName='Application'; Id=1000; StartTime=(Get-Date).AddDays(-7)} | ForEach-Object { $_.Properties[0].Value } | Group-Object | Sort-Object Count -Descending | Select-Object -First 3 | ForEach-Object { "$($_.Name)=$($_.Count)" })ps"},
    {"frequence-processeur",
     R"ps(1..7 | ForEach-Object { Start-Sleep -Milliseconds 900; (Get-CimInstance Win32_PerfFormattedData_Counters_ProcessorInformation -Filter "Name='_Total'").PercentProcessorPerformance })ps"},
    {"cartes-reseau",
     R"ps(Get-NetAdapter -Physical | Where-Object Status -eq 'Up' | ForEach-Object { "$($_.Name)|$($_.InterfaceDescription)|$($_.LinkSpeed)|$($_.PhysicalMediaType)" })ps"},
    {"memoire-securite-disque",
     "$ErrorActionPreference='SilentlyContinue'\n"
     "$r = Get-CimInstance Win32_PhysicalMemory | Select-Object -First 1\n"
     R"ps("RAM=$($r.Speed);$($r.ConfiguredClockSpeed);$($r.SMBIOSMemoryType)")ps"
     "\n"
     R"ps($g = Get-CimInstance -Namespace root\Microsoft\Windows\DeviceGuard -ClassName Win32_DeviceGuard)ps"
     "\n"
     R"ps("HVCI=$([int]($g.SecurityServicesRunning -contains 2))")ps"
     "\n$p = Get-Partition -DriveLetter $env:SystemDrive[0]\n"
     R"ps("DISQUE=$((Get-PhysicalDisk | Where-Object DeviceId -eq $p.DiskNumber).MediaType)")ps"},
    {"memoire-xmp",
     R"ps($r = Get-CimInstance Win32_PhysicalMemory | Select-Object -First 1; "$($r.ConfiguredClockSpeed);$($r.SMBIOSMemoryType);$($r.PartNumber)")ps"},
    {"widgets-retrait",
     "Get-AppxPackage -AllUsers *WebExperience* | Remove-AppxPackage -AllUsers -ErrorAction Stop"},
    {"point-restauration-creation",
     "Checkpoint-Computer -Description 'Vellumtide' -RestorePointType MODIFY_SETTINGS "
     "-ErrorAction Stop"},
    {"points-restauration",
     "Get-ComputerRestorePoint -ErrorAction SilentlyContinue | Sort-Object SequenceNumber "
     "-Descending | ForEach-Object {\n"
     "$d = [Management.ManagementDateTimeConverter]::ToDateTime($_.CreationTime).ToString('dd/MM/"
     "yyyy HH:mm')\n"
     R"ps("$($_.SequenceNumber)|$d|$($_.Description)" })ps"},
    {"point-restauration-retour",
     "Restore-Computer -RestorePoint 12 -Confirm:$false -ErrorAction Stop"},
    {"applications-store",
     R"ps(Get-AppxPackage | Where-Object { -not $_.IsFramework -and -not $_.NonRemovable -and $_.SignatureKind -eq 'Store' } | ForEach-Object { $n = $_.Name; try { $m = Get-AppxPackageManifest $_; $d = $m.Package.Properties.DisplayName; if ($d -and -not $d.StartsWith('ms-resource')) { $n = $d } } catch {}; [pscustomobject]@{Nom=$n; Editeur=$_.PublisherId; Version=$_.Version; Paquet=$_.PackageFullName; Dossier=$_.InstallLocation} } | ConvertTo-Json -Compress)ps"},
    {"application-store-retrait",
     "Remove-AppxPackage -Package $env:VELLUMTIDE_PAQUET -ErrorAction Stop"},
    {"raccourcis",
     R"ps($exe='C:\Users\joueur\AppData\Local\Programs\Vellumtide\Vellumtide.exe'; $dir='C:\Users\joueur\AppData\Local\Programs\Vellumtide'; $s=New-Object -ComObject WScript.Shell; foreach($d in @([Environment]::GetFolderPath('Desktop'), [Environment]::GetFolderPath('Programs'))){ if($d){ $l=$s.CreateShortcut((Join-Path $d 'Vellumtide.lnk')); $l.TargetPath=$exe; $l.WorkingDirectory=$dir; $l.IconLocation=$exe+',0'; $l.Description='Vellumtide'; $l.Save() } })ps"},
};

const std::string& scriptDe(std::string_view id) {
    for (const auto& s : scriptsDuProgramme) {
        if (s.id == id) return s.script;
    }
    throw std::invalid_argument(std::string(id));
}
}  // namespace

TEST(PowershellSimule, ScriptDeLaLigneDeCommande) {
    const struct {
        Arguments arguments;
        std::optional<std::string> script;
    } cas[] = {
        {{"-NoProfile", "-ExecutionPolicy", "Bypass", "-Command",
          "$ErrorActionPreference='SilentlyContinue'; Get-X | Y"},
         "Get-X | Y"},
        {avecScript(commeRemoteSigned, "$ErrorActionPreference='SilentlyContinue'\n$r = 1\n$r"),
         "$r = 1\n$r"},
        {{"-noprofile", "-executionpolicy", "remotesigned", "-COMMAND", "A"}, "A"},
        {{"-NoProfile", "-NonInteractive", "-ExecutionPolicy", "Bypass", "-Command", "A"}, "A"},
        {{"-NoProfile", "-NonInteractive", "-Command", "Remove-AppxPackage -Package 'x'"},
         "Remove-AppxPackage -Package 'x'"},
        {{"-ExecutionPolicy", "Bypass", "-NoProfile", "-c", "Get-X", "|", "Y"}, "Get-X | Y"},
        {{"/NoProfile", "-ep", "Bypass", "Get-X"}, "Get-X"},
        {{"-WindowStyle", "Hidden", "-Command", "-"}, "-"},
        {{"-NoProfile"}, std::nullopt},
        {{}, std::nullopt},
        // Only the prefix the program adds is removed, not a later one.
        {{"-Command", "A; $ErrorActionPreference='SilentlyContinue'; B"},
         "A; $ErrorActionPreference='SilentlyContinue'; B"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(testing::PrintToString(c.arguments));
        EXPECT_EQ(scriptPowershell(c.arguments), c.script);
    }
}

// Every script of the program reaches its own answer, through `ps` or run directly.
TEST(PowershellSimule, ScriptsDuProgrammeReconnus) {
    json etat;
    for (const auto& s : scriptsDuProgramme) {
        etat["outils"]["powershell"]["reponses"][s.id] = std::string("réponse ") + s.id;
    }
    for (const auto& s : scriptsDuProgramme) {
        SCOPED_TRACE(s.id);
        const Arguments parPs{
            "-NoProfile", "-ExecutionPolicy", "Bypass", "-Command",
            "$ErrorActionPreference='SilentlyContinue'; " + prefixeUtf8 + s.script};
        for (const auto& arguments :
             {parPs, avecScript(commeRemoteSigned, prefixeUtf8 + s.script)}) {
            const auto reponse = powershellSimule(etat, arguments);
            EXPECT_EQ(reponse.sortie, std::string("réponse ") + s.id);
            EXPECT_EQ(reponse.code, 0u);
        }
    }
    EXPECT_FALSE(etat["outils"]["powershell"].contains("inconnus"));
}

// PowerShell writes to a pipe in the console's code page, 850 on a French Windows, unless the
// script sets UTF-8: what it lacks comes out as "?".
TEST(PowershellSimule, SortieDansLaPageDeLaConsoleSaufEnUtf8) {
    json etat;
    etat["outils"]["powershell"]["reponses"]["disques"] = "Météo Ça ½ €\r\n";
    const struct {
        std::string script;
        std::string sortie;
    } cas[] = {
        {scriptDe("disques"),
         "M\x82t\x82o \x80"
         "a \xab ?\r\n"},
        {prefixeUtf8 + scriptDe("disques"), "Météo Ça ½ €\r\n"},
        {"[console]::OutputEncoding = [System.Text.Encoding]::UTF8\n" + scriptDe("disques"),
         "Météo Ça ½ €\r\n"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.script);
        EXPECT_EQ(powershellSimule(etat, avecScript(commeRemoteSigned, c.script)).sortie, c.sortie);
    }
}

TEST(PowershellSimule, ReponsesDuFixture) {
    auto etat = json::parse(R"({"outils": {"powershell": {"reponses": {
        "memoire-xmp": {"sortie": "refus\r\n", "code": 1},
        "disques": {"code": 0}
    }}}})");
    const auto xmp = powershellSimule(etat, avecScript(commeRemoteSigned, scriptDe("memoire-xmp")));
    EXPECT_EQ(xmp.sortie, "refus\r\n");
    EXPECT_EQ(xmp.code, 1u);
    const auto disques = powershellSimule(etat, avecScript(commeRemoteSigned, scriptDe("disques")));
    EXPECT_EQ(disques.sortie, "");
    // Known but not answered by this fixture: like a query that finds nothing.
    const auto sansReponse =
        powershellSimule(etat, avecScript(commeRemoteSigned, scriptDe("processus-gourmands")));
    EXPECT_EQ(sansReponse.sortie, "");
    EXPECT_EQ(sansReponse.code, 0u);
    EXPECT_FALSE(etat["outils"]["powershell"].contains("inconnus"));
}

// A script the stand-in does not know must not pass unnoticed.
TEST(PowershellSimule, ScriptInconnuNoteDansLEtat) {
    json etat = json::object();
    for (const auto* script : {"Get-Date", "Stop-Computer -Force"}) {
        const auto reponse = powershellSimule(etat, avecScript(commeRemoteSigned, script));
        EXPECT_EQ(reponse.sortie, "");
        EXPECT_EQ(reponse.code, 0u);
    }
    EXPECT_EQ(etat["outils"]["powershell"]["inconnus"],
              json::array({"Get-Date", "Stop-Computer -Force"}));
}

TEST(PowershellSimule, JournalDesAppels) {
    json etat = json::object();
    executerOutil(etat, "powershell", {"-Command", "Get-Date"});
    executerOutil(etat, "powershell", {"-c", "Get-Process"});
    EXPECT_EQ(etat["journal"], json::parse(R"([
        {"programme": "powershell", "arguments": ["-Command", "Get-Date"]},
        {"programme": "powershell", "arguments": ["-c", "Get-Process"]}])"));
    json casse = {{"outils", 3}};
    const auto reponse = executerOutil(casse, "powershell", {"-c", "Get-Date"});
    EXPECT_EQ(reponse.code, 1u);
    EXPECT_NE(reponse.sortie.find("état du PC simulé mal formé"), std::string::npos);
}

class PowershellSurLeDemo : public TestPCDemo {};

TEST_F(PowershellSurLeDemo, PsRendLaReponseDuPCDeDemo) {
    EXPECT_EQ(ps(scriptDe("processus-gourmands")),
              "chrome=1243\r\nsteamwebhelper=412\r\nDiscord=305");
    const auto journal = pc().journal();
    ASSERT_EQ(journal.size(), 1u);
    EXPECT_EQ(journal[0]["programme"], "powershell");
    EXPECT_EQ(journal[0]["arguments"].back(), "$ErrorActionPreference='SilentlyContinue'; " +
                                                  prefixeUtf8 + scriptDe("processus-gourmands"));
    const auto appels = pc().processus().appels();
    ASSERT_EQ(appels.size(), 1u);
    EXPECT_EQ(appels[0].programme, "powershell.exe");
}

TEST_F(PowershellSurLeDemo, LeTestChangeLesReponses) {
    pc().modifierEtatOutils([](json& etat) {
        etat["outils"]["powershell"]["reponses"]["disques"] = "Vieux disque|HDD|Warning|931\r\n";
    });
    EXPECT_EQ(ps(scriptDe("disques")), "Vieux disque|HDD|Warning|931");
    EXPECT_TRUE(pc().etatOutils()["outils"]["powershell"]["inconnus"].empty());
}
