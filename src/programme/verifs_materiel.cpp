// The tests that look at the hardware and the connection: disks, graphics driver, crashes,
// the card's temperature, the processor under load, the network, the firmware.
#include "core/texte.h"
#include "core/win32.h"
#include "diagnostics/bios.h"
#include "diagnostics/bride_cpu.h"
#include "diagnostics/charge_cpu.h"
#include "diagnostics/lectures_diag.h"
#include "gpu/carte_nv.h"
#include "gpu/gpuoc.h"
#include "gpu/ventilo.h"
#include "interface/format.h"
#include "interface/langue.h"
#include "interface/pages.h"
#include "interface/unites.h"
#include "plateforme/plateforme.h"
#include "programme/navigation_analyse.h"
#include "programme/nettoyage.h"
#include "programme/verifs_analyse.h"
#include "settings/recherche_reglage.h"
#include "tools/ping.h"

namespace {
const std::string catMateriel = "Matériel";
const std::string catStockage = "Stockage";

// The load lasts about 10 s; past this it stops whatever the sampling query does.
constexpr std::chrono::seconds plafondCharge{20};
constexpr std::chrono::seconds delaiEchantillons{15};

std::string deuxChiffres(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

void nettoyerDepuisAnalyse() {
    allerPage(numeroPage::nettoyage);
    analyserNettoyage();
}

Verif verifDisque(const disqueLu& disque, std::size_t position, int etat) {
    static const char* const details[] = {
        "Disque en bonne santé (rapport S.M.A.R.T. de Windows).",
        "Windows signale un début d'usure : sauvegarde tes fichiers importants.",
        "Windows signale un disque défaillant : sauvegarde tes fichiers et remplace-le vite."};
    return constat(catStockage, "disque:" + std::to_string(position) + ":" + disque.nom,
                   formater(tr("%s (%s, %s Go)"), {disque.nom, disque.type, disque.go}),
                   details[etat], etat);
}

Verif verifTemporaires(std::uint64_t octets) {
    if (!tropDeTemporaires(octets)) {
        return constat(catStockage, "temporaires",
                       formater(tr("Fichiers temporaires : %s"), {taille(octets)}),
                       "Rien d'inquiétant.", 0);
    }
    return constat(catStockage, "temporaires",
                   formater(tr("%s de fichiers temporaires"), {taille(octets)}),
                   "Ils peuvent être supprimés sans risque.", 1, "Nettoyer", nettoyerDepuisAnalyse);
}

Verif verifSousCharge(int pourcentage) {
    const auto titre =
        formater(tr("Processeur sous charge : %d %% de sa fréquence de base"), {pourcentage});
    const int etat = etatFrequence(pourcentage);
    const std::string cle = "processeur:charge";
    if (etat == 0) {
        return constat(catMateriel, cle, titre,
                       "Il monte bien en turbo quand il travaille : pas de bridage.", 0);
    }
    if (!planBrideCPU()) {
        return constat(catMateriel, cle, titre,
                       "Windows est déjà réglé au maximum : le bridage vient de la température "
                       "(nettoie le ventirad, vérifie la pâte thermique) ou des limites de "
                       "puissance du BIOS (Power Limits).",
                       etat);
    }
    // On a laptop the catalogue keeps the boost off for battery and heat: no button for it.
    const auto boost = reglageParId("boost-processeur");
    if (boost && !boost->Info().Recommande) {
        return constat(catMateriel, cle, titre,
                       "Ton plan d'alimentation empêche le processeur de monter en turbo. Sur un "
                       "portable, c'est voulu pour l'autonomie et la chaleur.",
                       etat);
    }
    return constat(catMateriel, cle, titre,
                   "Ton plan d'alimentation empêche le processeur de monter en turbo. Vellumtide "
                   "peut le corriger, puis relance l'analyse.",
                   etat, "Corriger", corrigerBoostCPU);
}

Verif verifPing(const ResultatPing& r) {
    const std::string cat = "Réseau";
    const std::string cle = "reseau:ping";
    if (!r.OK) return constat(cat, cle, "Pas de réponse d'Internet", "Vérifie ta connexion.", 2);
    const auto titre = formater(tr("Ping vers Internet : %.0f ms"), {r.Moy});
    if (r.Perte > 0) {
        return constat(cat, cle, titre,
                       formater(tr("%d %% de paquets perdus : c'est ce qui crée les « lags » en "
                                   "jeu. Passe en câble si tu es en Wi-Fi."),
                                {r.Perte}),
                       2);
    }
    if (r.Gigue > 10) {
        return constat(
            cat, cle, titre,
            formater(tr("Ping instable (gigue %.0f ms) : le Wi-Fi en est souvent la cause."),
                     {r.Gigue}),
            1);
    }
    return constat(cat, cle, titre,
                   formater(tr("Connexion stable (gigue %.1f ms, aucune perte)."), {r.Gigue}), 0);
}

Verif verifBIOS(const std::string& nom, const std::string& cle, const etatBIOS& e) {
    const std::vector<valeurFormat> nombres(e.nombres.begin(), e.nombres.end());
    const auto texte = formater(tr(e.detail), nombres);
    if (e.etat == 1) return constat(catMateriel, cle, nom + tr(" : activé"), texte, 0);
    if (e.etat == 2) {
        return constat(catMateriel, cle, nom + tr(" : à activer"),
                       texte + " " + tr("À activer dans le BIOS."), 2, "Assistant BIOS",
                       [] { ouvrirOngletOC("ASSISTANT BIOS"); });
    }
    return constat(catMateriel, cle, nom + tr(" : impossible à vérifier"), texte, 1);
}
}  // namespace

std::vector<Verif> testDisques() {
    std::vector<Verif> verifs;
    const auto disques = lireDisques(ps(
        "Get-PhysicalDisk | ForEach-Object { "
        "\"$($_.FriendlyName)|$($_.MediaType)|$($_.HealthStatus)|$([math]::Round($_.Size/1GB))\" "
        "}",
        delaiOutilAnalyse));
    for (std::size_t i = 0; i < disques.size(); ++i) {
        if (const auto etat = etatSante(disques[i].sante)) {
            verifs.push_back(verifDisque(disques[i], i, *etat));
        }
    }
    const auto temporaire = plateforme().systeme->dossierTemporaire();
    verifs.push_back(verifTemporaires(temporaire ? tailleDossier(*temporaire) : 0));
    return verifs;
}

std::vector<Verif> testPilote() {
    std::vector<Verif> verifs;
    const auto maintenant = plateforme().systeme->heureUnix();
    const auto pilotes =
        lirePilotes(ps("Get-CimInstance Win32_VideoController | ForEach-Object { "
                       "\"$($_.Name)|$($_.DriverVersion)|$($_.DriverDate.ToString('yyyyMMdd'))\" }",
                       delaiOutilAnalyse));
    for (std::size_t i = 0; i < pilotes.size(); ++i) {
        const auto& p = pilotes[i];
        const auto titre = formater(tr("Pilote %s du %s/%s"),
                                    {p.nom, deuxChiffres(p.mois), std::to_string(p.annee)});
        const auto cle = "pilote:" + std::to_string(i) + ":" + p.nom;
        const int age = ageMois(p, maintenant);
        if (age >= moisPiloteAncien) {
            verifs.push_back(constat(
                catMateriel, cle, titre,
                formater(tr("Ton pilote a %d mois : les nouveaux pilotes corrigent souvent des "
                            "bugs et ajoutent des FPS dans les jeux récents."),
                         {age}),
                1, "Mettre à jour", [nom = p.nom] { ouvrirPagePilote(nom); }));
        } else {
            verifs.push_back(constat(catMateriel, cle, titre, "Pilote récent.", 0));
        }
    }
    return verifs;
}

std::vector<Verif> testPlantages() {
    const std::string cat = "Stabilité";
    std::vector<Verif> verifs;
    const auto racine = plateforme().systeme->variable("SystemRoot");
    const int ecrans = racine.empty() ? 0
                                      : compterEcransBleus(racine + "\\Minidump",
                                                           plateforme().systeme->heureUnix());
    if (ecrans == 0) {
        verifs.push_back(constat(cat, "ecrans-bleus", "Aucun écran bleu ces 30 derniers jours",
                                 "Windows est stable.", 0));
    } else {
        verifs.push_back(
            constat(cat, "ecrans-bleus",
                    formater(tr("%d écran(s) bleu(s) ces 30 derniers jours"), {ecrans}),
                    "Souvent un pilote, un overclock instable ou la RAM (XMP trop "
                    "poussé). Mets à jour tes pilotes et retire l'overclock pour "
                    "tester.",
                    2));
    }
    const auto plantages = lirePlantages(
        ps("Get-WinEvent -FilterHashtable @{LogName='Application'; Id=1000; "
           "StartTime=(Get-Date).AddDays(-7)} | ForEach-Object { $_.Properties[0].Value } | "
           "Group-Object | Sort-Object Count -Descending | Select-Object -First 3 | "
           "ForEach-Object { \"$($_.Name)=$($_.Count)\" }",
           delaiOutilAnalyse));
    const int total = totalPlantages(plantages);
    if (total > 2) {
        std::vector<std::string> frequents;
        for (const auto& p : plantages) frequents.push_back(formater("%s (%d)", {p.nom, p.nombre}));
        verifs.push_back(constat(cat, "plantages",
                                 formater(tr("%d plantages de programmes cette semaine"), {total}),
                                 tr("Les plus fréquents : ") + relier(frequents, ", ") + ".", 1));
    } else {
        verifs.push_back(constat(cat, "plantages", "Pas de plantages répétés cette semaine",
                                 "Tes programmes tournent sans erreur.", 0));
    }
    return verifs;
}

std::vector<Verif> testGPUTemp() {
    const auto gpu = premierGPU();
    if (!gpu) return {};
    const int degres = lireVentilo(*gpu).temperature;
    if (degres <= 0) return {};
    const auto titre = formater(tr("Carte graphique à %d °C au repos"), {degres});
    const std::string cle = "carte:temperature";
    switch (etatTemperature(degres)) {
        case 0:
            return {constat(catMateriel, cle, titre, "Bonne température au repos.", 0)};
        case 1:
            return {constat(catMateriel, cle, titre,
                            "Un peu chaud au repos : vérifie la circulation d'air du boîtier.", 1)};
        default:
            return {constat(catMateriel, cle, titre,
                            "C'est chaud pour une carte au repos : nettoie la poussière et "
                            "donne-lui une ventilation plus forte.",
                            2, "Ventilateurs", [] { ouvrirOngletOC("VENTILATEUR"); })};
    }
}

std::vector<Verif> testSousCharge() {
    const auto sortie = sousChargeTousCoeurs(
        [] {
            plateforme().systeme->patienter(std::chrono::milliseconds(1500));
            return ps(
                "1..7 | ForEach-Object { Start-Sleep -Milliseconds 900; (Get-CimInstance "
                "Win32_PerfFormattedData_Counters_ProcessorInformation -Filter "
                "\"Name='_Total'\").PercentProcessorPerformance }",
                delaiEchantillons);
        },
        plafondCharge);
    const auto mediane = medianeHaute(lireEchantillons(sortie));
    if (!mediane) {
        return {constat(catMateriel, "processeur:charge", "Test sous charge impossible",
                        "Windows ne donne pas la fréquence réelle de ce processeur.", 1)};
    }
    return {verifSousCharge(*mediane)};
}

std::vector<Verif> testReseau() {
    const std::string cat = "Réseau";
    std::vector<Verif> verifs;
    const auto adresses = adressesReference();
    if (!adresses.empty()) {
        for (const auto& r : testerPing("")) {
            if (r.Hote != adresses.front()) continue;
            verifs.push_back(verifPing(r));
            break;
        }
    }
    const auto cartes = lireCartes(
        ps("Get-NetAdapter -Physical | Where-Object Status -eq 'Up' | ForEach-Object { "
           "\"$($_.Name)|$($_.InterfaceDescription)|$($_.LinkSpeed)|$($_.PhysicalMediaType)\" }",
           delaiOutilAnalyse));
    for (const auto& c : cartes) {
        const auto cle = "reseau:carte:" + c.nom + ":" + c.description;
        if (estSansFil(c)) {
            verifs.push_back(constat(cat, cle, formater(tr("Connecté en Wi-Fi (%s)"), {c.vitesse}),
                                     "Le Wi-Fi ajoute du ping et des pics. Un câble Ethernet (ou "
                                     "un adaptateur CPL) est toujours plus stable pour jouer.",
                                     1));
        } else {
            verifs.push_back(constat(cat, cle,
                                     formater(tr("Connecté en Ethernet (%s)"), {c.vitesse}),
                                     "La connexion la plus stable pour jouer.", 0));
        }
    }
    return verifs;
}

std::vector<Verif> testBIOS() {
    std::vector<Verif> verifs{verifBIOS("XMP / EXPO", "bios:xmp", verifierXMP()),
                              verifBIOS("Resizable BAR", "bios:rebar", verifierReBAR())};
    const auto gpu = premierGPU();
    if (!gpu) return verifs;
    const auto oc = lireOC(*gpu);
    if (!oc.erreur && oc.info.Coeur == 0 && oc.info.Memoire == 0) {
        verifs.push_back(constat(catMateriel, "carte:overclock", "Carte graphique sans overclock",
                                 "Un overclock léger donne quelques % de FPS en plus, sans risque "
                                 "pour la carte.",
                                 1, "Overclock", [] { ouvrirOngletOC("RÉGLAGES GPU"); }));
    }
    return verifs;
}
