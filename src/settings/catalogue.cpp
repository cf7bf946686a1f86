#include "settings/catalogue.h"

#include "settings/generateurs.h"
#include "settings/reglage_groupe.h"
#include "settings/reglage_hibernation.h"
#include "settings/reglage_plan.h"
#include "settings/reglage_powercfg.h"
#include "settings/reglage_protege.h"
#include "settings/reglage_registre.h"
#include "settings/reglage_widgets.h"

namespace {
const std::string HKCU = "HKCU";
const std::string HKLM = "HKLM";

InfoReglage info(std::string id, std::string nom, std::string description, std::string categorie,
                 bool redemarrage, bool recommande) {
    return {std::move(id),
            std::move(nom),
            std::move(description),
            std::move(categorie),
            redemarrage,
            recommande,
            false,
            false};
}

valeurReg texte(const std::string& root, const std::string& path, const std::string& name,
                const std::string& valeur) {
    return {root, path, name, 1, sz(valeur)};
}

valeurReg binaire(const std::string& root, const std::string& path, const std::string& name,
                  Octets octets) {
    return {root, path, name, 3, std::move(octets)};
}

std::shared_ptr<Reglage> reg(InfoReglage i, std::vector<valeurReg> fixe) {
    return std::make_shared<reglageRegistre>(std::move(i), [fixe] { return fixe; });
}

std::shared_ptr<Reglage> genere(InfoReglage i, std::vector<valeurReg> (*valeurs)(),
                                std::vector<lieuReg> lieux) {
    return std::make_shared<reglageRegistre>(std::move(i), valeurs, std::move(lieux));
}

std::shared_ptr<Reglage> service(InfoReglage i, std::vector<std::string> noms) {
    auto lieux = lieuxServices(noms);
    return std::make_shared<reglageRegistre>(
        std::move(i), [noms] { return valeursServices(noms); }, std::move(lieux));
}

std::shared_ptr<Reglage> puissance(InfoReglage i, std::string sous, std::string param,
                                   std::uint32_t valeur) {
    return std::make_shared<reglagePowercfg>(std::move(i), std::move(sous), std::move(param),
                                             valeur);
}

// A power parameter of the processor boost group: its own ID and backup, never shown alone.
std::shared_ptr<Reglage> partie(const std::string& id, std::string sous, std::string param,
                                std::uint32_t valeur) {
    return puissance(info(id, "Boost du processeur", "", "perf", false, false), std::move(sous),
                     std::move(param), valeur);
}

std::shared_ptr<Reglage> protege(std::shared_ptr<Reglage> reglage,
                                 std::string (*test)(const infosProcesseur&),
                                 const infosProcesseur& cpu) {
    return std::make_shared<reglageProtege>(std::move(reglage), [test, cpu] { return test(cpu); });
}
}  // namespace

listeReglages catalogue() { return catalogue(processeur(), aWifi()); }

listeReglages catalogue(const infosProcesseur& cpu, bool wifi) {
    listeReglages liste;
    // 0
    liste.push_back(reg(info("mode-jeu", "Mode Jeu Windows",
                             "Windows donne la priorité au jeu en cours et bloque les mises à jour "
                             "pendant que tu joues.",
                             "perf", false, true),
                        {dw(HKCU, "Software\\Microsoft\\GameBar", "AutoGameModeEnabled", 1),
                         dw(HKCU, "Software\\Microsoft\\GameBar", "AllowAutoGameMode", 1)}));
    // 1
    liste.push_back(protege(std::make_shared<reglagePlan>(
                                info("plan-alim", "Plan d'alimentation Performances élevées",
                                     "Le processeur ne baisse plus sa fréquence. Utile sur les "
                                     "anciens PC de bureau, inutile voire négatif sur portable.",
                                     "perf", false, false)),
                            surCpuSensible, cpu));
    // 2
    liste.push_back(std::make_shared<reglageGroupe>(
        info(
            "boost-processeur", "Boost du processeur",
            "Le processeur reste à haute fréquence et monte en boost instantanément (sur secteur).",
            "perf", false, !cpu.Portable),
        std::vector<std::shared_ptr<Reglage>>{
            partie("boost-cpu-min", "sub_processor", "PROCTHROTTLEMIN", 100),
            partie("boost-cpu-epp", "sub_processor", "PERFEPP", 0),
            partie("boost-cpu-epp1", "sub_processor", "PERFEPP1", 0),
            partie("boost-cpu-max", "sub_processor", "PROCTHROTTLEMAX", 100),
            partie("boost-cpu", "sub_processor", "PERFBOOSTMODE", 2)}));
    // 3
    liste.push_back(reg(
        info("priorite-cpu", "Priorité au premier plan",
             "Le jeu ouvert reçoit plus de temps processeur que les programmes en arrière-plan.",
             "perf", true, true),
        {dw(HKLM, "SYSTEM\\CurrentControlSet\\Control\\PriorityControl", "Win32PrioritySeparation",
            38)}));
    // 4
    liste.push_back(
        reg(info("reactivite", "Moins de processeur pour les tâches de fond",
                 "Réserve 10 % du processeur aux tâches multimédia de fond au lieu de 20 %.",
                 "perf", true, true),
            {dw(HKLM, "SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion\\Multimedia\\SystemProfile",
                "SystemResponsiveness", 10)}));
    // 5
    liste.push_back(reg(info("gpu-priorite", "Priorité GPU et CPU des jeux",
                             "Priorité haute pour les jeux qui utilisent le planificateur "
                             "multimédia de Windows (sans effet sur les autres).",
                             "perf", false, true),
                        {dw(HKLM,
                            "SOFTWARE\\Microsoft\\Windows "
                            "NT\\CurrentVersion\\Multimedia\\SystemProfile\\Tasks\\Games",
                            "GPU Priority", 8),
                         dw(HKLM,
                            "SOFTWARE\\Microsoft\\Windows "
                            "NT\\CurrentVersion\\Multimedia\\SystemProfile\\Tasks\\Games",
                            "Priority", 6),
                         texte(HKLM,
                               "SOFTWARE\\Microsoft\\Windows "
                               "NT\\CurrentVersion\\Multimedia\\SystemProfile\\Tasks\\Games",
                               "Scheduling Category", "High"),
                         texte(HKLM,
                               "SOFTWARE\\Microsoft\\Windows "
                               "NT\\CurrentVersion\\Multimedia\\SystemProfile\\Tasks\\Games",
                               "SFIO Priority", "High")}));
    // 6
    liste.push_back(
        protege(reg(info("power-throttling", "Désactiver le bridage d'énergie",
                         "Windows ne ralentit plus les programmes en arrière-plan pour économiser "
                         "l'énergie (PC de bureau).",
                         "perf", true, !cpu.Portable),
                    {dw(HKLM, "SYSTEM\\CurrentControlSet\\Control\\Power\\PowerThrottling",
                        "PowerThrottlingOff", 1)}),
                hybrideSeulement, cpu));
    // 7
    liste.push_back(
        reg(info("hags", "Planification GPU accélérée",
                 "La carte graphique gère sa mémoire elle-même. Peut réduire la latence (cartes "
                 "récentes).",
                 "perf", true, false),
            {dw(HKLM, "SYSTEM\\CurrentControlSet\\Control\\GraphicsDrivers", "HwSchMode", 2)}));
    // 8
    liste.push_back(
        reg(info("ntfs", "Accès disque allégé",
                 "Windows n'écrit plus la date de dernier accès à chaque fichier ouvert.", "perf",
                 true, true),
            {dw(HKLM, "SYSTEM\\CurrentControlSet\\Control\\FileSystem",
                "NtfsDisableLastAccessUpdate", 0x80000001)}));
    // 9
    liste.push_back(reg(info("distribution", "Bloquer le partage des mises à jour",
                             "Windows n'envoie plus tes mises à jour aux autres PC d'Internet "
                             "(bande passante économisée).",
                             "perf", false, true),
                        {dw(HKLM, "SOFTWARE\\Policies\\Microsoft\\Windows\\DeliveryOptimization",
                            "DODownloadMode", 0)}));
    // 10
    liste.push_back(puissance(
        info("disque-veille", "Disques jamais en veille",
             "Évite le temps de réveil d'un disque dur au chargement d'un jeu (sur secteur).",
             "expert", false, false),
        "sub_disk", "diskidle", 0));
    // 11
    liste.push_back(
        reg(info("demarrage-rapide", "Désactiver le démarrage rapide",
                 "Chaque arrêt devient un vrai redémarrage : pilotes et mémoire repartent à zéro.",
                 "expert", false, false),
            {dw(HKLM, "SYSTEM\\CurrentControlSet\\Control\\Session Manager\\Power",
                "HiberbootEnabled", 0)}));
    // 12
    liste.push_back(reg(info("mpo", "Désactiver le Multiplane Overlay (MPO)",
                             "Seulement si tu as des scintillements ou saccades sur le bureau "
                             "(NVIDIA + plusieurs écrans). Sinon, laisse-le.",
                             "expert", true, false),
                        {dw(HKLM, "SOFTWARE\\Microsoft\\Windows\\Dwm", "OverlayTestMode", 5)}));
    // 13
    liste.push_back(reg(info("hvci", "Désactiver l'intégrité de la mémoire (VBS)",
                             "Peut rapporter plusieurs % de FPS, mais réduit la protection contre "
                             "les pilotes malveillants.",
                             "expert", true, false),
                        {dw(HKLM,
                            "SYSTEM\\CurrentControlSet\\Control\\DeviceGuard\\Scenarios\\Hypervisor"
                            "EnforcedCodeIntegrity",
                            "Enabled", 0)}));
    // 14
    liste.push_back(protege(puissance(info("parking", "Désactiver le parking des cœurs",
                                           "Tous les cœurs du processeur restent réveillés : moins "
                                           "de micro-saccades (sur secteur).",
                                           "expert", false, false),
                                      "sub_processor", "cpmincores", 100),
                            surCpuSensible, cpu));
    // 15
    liste.push_back(puissance(
        info("usb-veille", "USB jamais en veille",
             "Empêche Windows d'endormir la souris, le clavier et le casque (sur secteur).",
             "expert", false, false),
        "2a737441-1930-4402-8d77-b2bebba308a3", "48e6b7a6-50f5-4782-a5d4-53bb8f07e226", 0));
    // 16
    liste.push_back(puissance(
        info("pcie", "PCI Express à pleine puissance",
             "Désactive l'économie d'énergie du lien PCIe de la carte graphique (sur secteur).",
             "expert", false, false),
        "sub_pciexpress", "aspm", 0));
    // 17
    liste.push_back(genere(info("msi", "Mode MSI de la carte graphique",
                                "Interruptions plus rapides entre le GPU et le processeur (déjà "
                                "actif sur beaucoup de cartes).",
                                "expert", true, false),
                           valeursMSI, lieuxMSI()));
    // 18
    liste.push_back(
        reg(info("noyau-ram", "Garder le noyau Windows en RAM",
                 "Le cœur de Windows n'est jamais envoyé sur le disque. À éviter avec moins de 8 "
                 "Go de RAM.",
                 "expert", true, false),
            {dw(HKLM, "SYSTEM\\CurrentControlSet\\Control\\Session Manager\\Memory Management",
                "DisablePagingExecutive", 1)}));
    // 19
    liste.push_back(std::make_shared<reglageHibernation>(
        info("hibernation", "Désactiver l'hibernation",
             "Supprime le fichier hiberfil.sys (souvent plusieurs Go) et le démarrage rapide.",
             "expert", false, false)));
    // 20
    liste.push_back(reg(info("game-dvr", "Désactiver l'enregistrement en arrière-plan",
                             "Coupe le Game DVR de la Xbox Game Bar, qui enregistre en continu "
                             "pendant que tu joues.",
                             "jeux", false, true),
                        {dw(HKCU, "System\\GameConfigStore", "GameDVR_Enabled", 0),
                         dw(HKCU, "Software\\Microsoft\\Windows\\CurrentVersion\\GameDVR",
                            "AppCaptureEnabled", 0)}));
    // 21
    liste.push_back(
        reg(info("plein-ecran", "Vrai plein écran",
                 "Désactive les « optimisations plein écran » pour tous les jeux. Utile sur "
                 "certains jeux anciens, à tester jeu par jeu.",
                 "jeux", false, false),
            {dw(HKCU, "System\\GameConfigStore", "GameDVR_FSEBehaviorMode", 2),
             dw(HKCU, "System\\GameConfigStore", "GameDVR_HonorUserFSEBehaviorMode", 1),
             dw(HKCU, "System\\GameConfigStore", "GameDVR_FSEBehavior", 2),
             dw(HKCU, "System\\GameConfigStore", "GameDVR_DXGIHonorFSEWindowsCompatible", 1)}));
    // 22
    liste.push_back(genere(info("jeux-fenetres", "Optimisation des jeux en fenêtré",
                                "Les jeux en fenêtré / sans bordure utilisent le mode moderne de "
                                "Windows 11 : moins de latence.",
                                "jeux", false, true),
                           valeursJeuxFenetres, lieuxJeuxFenetres()));
    // 23
    liste.push_back(
        reg(info("gamebar", "Bloquer la Xbox Game Bar",
                 "Le bouton Xbox de la manette ne l'ouvre plus et ses captures sont bloquées. "
                 "Garde-la si tu t'en sers pour enregistrer.",
                 "jeux", false, false),
            {dw(HKCU, "Software\\Microsoft\\GameBar", "UseNexusForGameBarEnabled", 0),
             dw(HKLM, "SOFTWARE\\Policies\\Microsoft\\Windows\\GameDVR", "AllowGameDVR", 0)}));
    // 24
    liste.push_back(
        reg(info("touches-remanentes", "Pas de pop-up « Touches rémanentes »",
                 "Appuyer 5 fois sur Maj en jeu n'ouvrira plus la fenêtre des touches rémanentes.",
                 "jeux", false, true),
            {texte(HKCU, "Control Panel\\Accessibility\\StickyKeys", "Flags", "506"),
             texte(HKCU, "Control Panel\\Accessibility\\ToggleKeys", "Flags", "58"),
             texte(HKCU, "Control Panel\\Accessibility\\Keyboard Response", "Flags", "122")}));
    // 25
    liste.push_back(
        reg(info("son-attenuation", "Ne plus baisser le son pendant les appels",
                 "Windows ne réduit plus le volume du jeu quand Discord ou une autre appli vocale "
                 "détecte une communication.",
                 "son", false, true),
            {dw(HKCU, "Software\\Microsoft\\Multimedia\\Audio", "UserDuckingPreference", 3)}));
    // 26
    liste.push_back(reg(
        info("son-demarrage", "Couper le son de démarrage de Windows",
             "Plus de son à l'ouverture de session.", "son", false, false),
        {dw(HKLM,
            "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Authentication\\LogonUI\\BootAnimation",
            "DisableStartupSound", 1)}));
    // 27
    liste.push_back(reg(info("son-priorite", "Priorité audio pour les jeux",
                             "Le planificateur multimédia de Windows traite le son en priorité « "
                             "Haute » : moins de craquements quand le processeur est très chargé.",
                             "son", false, true),
                        {texte(HKLM,
                               "SOFTWARE\\Microsoft\\Windows "
                               "NT\\CurrentVersion\\Multimedia\\SystemProfile\\Tasks\\Audio",
                               "Scheduling Category", "High"),
                         dw(HKLM,
                            "SOFTWARE\\Microsoft\\Windows "
                            "NT\\CurrentVersion\\Multimedia\\SystemProfile\\Tasks\\Audio",
                            "Priority", 6)}));
    // 28
    liste.push_back(reg(info("accel-souris", "Désactiver l'accélération de la souris",
                             "Mouvements 1:1, indispensable pour viser précisément dans les FPS.",
                             "entrees", true, true),
                        {texte(HKCU, "Control Panel\\Mouse", "MouseSpeed", "0"),
                         texte(HKCU, "Control Panel\\Mouse", "MouseThreshold1", "0"),
                         texte(HKCU, "Control Panel\\Mouse", "MouseThreshold2", "0")}));
    // 29
    liste.push_back(
        reg(info("clavier", "Clavier plus réactif",
                 "Délai de répétition minimum et vitesse maximum.", "entrees", true, false),
            {texte(HKCU, "Control Panel\\Keyboard", "KeyboardDelay", "0"),
             texte(HKCU, "Control Panel\\Keyboard", "KeyboardSpeed", "31")}));
    // 30
    liste.push_back(
        reg(info("animations", "Désactiver les animations",
                 "Fenêtres et barre des tâches sans animation : Windows paraît plus rapide.",
                 "visuel", true, true),
            {texte(HKCU, "Control Panel\\Desktop\\WindowMetrics", "MinAnimate", "0"),
             dw(HKCU, "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Advanced",
                "TaskbarAnimations", 0)}));
    // 31
    liste.push_back(
        reg(info("menus", "Menus instantanés",
                 "Les menus s'ouvrent sans délai (400 ms par défaut).", "visuel", true, true),
            {texte(HKCU, "Control Panel\\Desktop", "MenuShowDelay", "0")}));
    // 32
    liste.push_back(reg(
        info("fermeture-rapide", "Arrêt et fermeture plus rapides",
             "Windows attend moins longtemps les programmes bloqués à la fermeture et à l'arrêt.",
             "visuel", false, true),
        {texte(HKCU, "Control Panel\\Desktop", "WaitToKillAppTimeout", "2000"),
         texte(HKCU, "Control Panel\\Desktop", "HungAppTimeout", "1000"),
         texte(HKLM, "SYSTEM\\CurrentControlSet\\Control", "WaitToKillServiceTimeout", "2000")}));
    // 33
    liste.push_back(
        reg(info("effets-perf", "Effets visuels en mode performance",
                 "Comme « Ajuster afin d'obtenir les meilleures performances », en gardant le "
                 "texte lisse.",
                 "visuel", true, false),
            {dw(HKCU, "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\VisualEffects",
                "VisualFXSetting", 3),
             binaire(HKCU, "Control Panel\\Desktop", "UserPreferencesMask",
                     {0x90, 0x12, 0x03, 0x80, 0x10, 0x00, 0x00, 0x00}),
             texte(HKCU, "Control Panel\\Desktop", "FontSmoothing", "2")}));
    // 34
    liste.push_back(
        reg(info("dossiers", "Dossiers qui s'ouvrent instantanément",
                 "Windows n'analyse plus le contenu des dossiers pour deviner leur type "
                 "(Téléchargements bien plus rapide).",
                 "visuel", false, true),
            {texte(HKCU,
                   "Software\\Classes\\Local "
                   "Settings\\Software\\Microsoft\\Windows\\Shell\\Bags\\AllFolders\\Shell",
                   "FolderType", "NotSpecified")}));
    // 35
    liste.push_back(
        reg(info("survol", "Infobulles et aperçus instantanés",
                 "Les aperçus de la barre des tâches et les infobulles apparaissent sans délai.",
                 "visuel", true, false),
            {texte(HKCU, "Control Panel\\Mouse", "MouseHoverTime", "10")}));
    // 36
    liste.push_back(
        reg(info("delai-demarrage", "Pas d'attente au démarrage des applis",
                 "Les programmes de démarrage se lancent tout de suite (Windows attend ~10 s par "
                 "défaut).",
                 "visuel", false, false),
            {dw(HKCU, "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Serialize",
                "StartupDelayInMSec", 0)}));
    // 37
    liste.push_back(
        reg(info("transparence", "Désactiver la transparence",
                 "Supprime les effets de transparence. Petit gain sur les PC modestes.", "visuel",
                 false, false),
            {dw(HKCU, "Software\\Microsoft\\Windows\\CurrentVersion\\Themes\\Personalize",
                "EnableTransparency", 0)}));
    // 38
    liste.push_back(reg(
        info("telemetrie", "Réduire la télémétrie",
             "Limite les données envoyées à Microsoft au strict minimum.", "arriereplan", false,
             true),
        {dw(HKLM, "SOFTWARE\\Policies\\Microsoft\\Windows\\DataCollection", "AllowTelemetry", 0)}));
    // 39
    liste.push_back(
        reg(info("pubs", "Supprimer les suggestions et pubs",
                 "Plus d'applis suggérées ni d'installations automatiques dans le menu Démarrer.",
                 "arriereplan", false, true),
            {dw(HKCU, "Software\\Microsoft\\Windows\\CurrentVersion\\ContentDeliveryManager",
                "SubscribedContent-338388Enabled", 0),
             dw(HKCU, "Software\\Microsoft\\Windows\\CurrentVersion\\ContentDeliveryManager",
                "SubscribedContent-338389Enabled", 0),
             dw(HKCU, "Software\\Microsoft\\Windows\\CurrentVersion\\ContentDeliveryManager",
                "SystemPaneSuggestionsEnabled", 0),
             dw(HKCU, "Software\\Microsoft\\Windows\\CurrentVersion\\ContentDeliveryManager",
                "SilentInstalledAppsEnabled", 0)}));
    // 40
    liste.push_back(reg(
        info("bing", "Recherche Windows sans Bing",
             "La recherche du menu Démarrer cherche uniquement sur ton PC : plus rapide.",
             "arriereplan", true, true),
        {dw(HKCU, "Software\\Microsoft\\Windows\\CurrentVersion\\Search", "BingSearchEnabled", 0),
         dw(HKCU, "Software\\Policies\\Microsoft\\Windows\\Explorer", "DisableSearchBoxSuggestions",
            1)}));
    // 41
    liste.push_back(reg(info("maj-reboot", "Pas de redémarrage forcé par Windows Update",
                             "Windows ne redémarre plus tout seul quand tu es connecté (fini les "
                             "PC qui redémarrent en pleine partie).",
                             "arriereplan", false, true),
                        {dw(HKLM, "SOFTWARE\\Policies\\Microsoft\\Windows\\WindowsUpdate\\AU",
                            "NoAutoRebootWithLoggedOnUsers", 1)}));
    // 42
    liste.push_back(std::make_shared<reglageWidgets>(
        info("widgets", "Désactiver les widgets",
             "Supprime le panneau Actualités et centres d'intérêt, qui tourne en fond et consomme "
             "de la RAM.",
             "arriereplan", true, true)));
    // 43
    liste.push_back(
        reg(info("copilot", "Désactiver Copilot",
                 "Retire le bouton Copilot de la barre des tâches et bloque le Copilot intégré à "
                 "Windows.",
                 "arriereplan", true, true),
            {dw(HKCU, "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Advanced",
                "ShowCopilotButton", 0),
             dw(HKCU, "Software\\Policies\\Microsoft\\Windows\\WindowsCopilot",
                "TurnOffWindowsCopilot", 1),
             dw(HKLM, "SOFTWARE\\Policies\\Microsoft\\Windows\\WindowsCopilot",
                "TurnOffWindowsCopilot", 1)}));
    // 44
    liste.push_back(reg(
        info("recall", "Désactiver Recall",
             "Empêche Windows de prendre des captures d'écran en continu (PC Copilot+).",
             "arriereplan", true, true),
        {dw(HKCU, "Software\\Policies\\Microsoft\\Windows\\WindowsAI", "DisableAIDataAnalysis", 1),
         dw(HKLM, "SOFTWARE\\Policies\\Microsoft\\Windows\\WindowsAI", "DisableAIDataAnalysis", 1),
         dw(HKLM, "SOFTWARE\\Policies\\Microsoft\\Windows\\WindowsAI", "AllowRecallEnablement",
            0)}));
    // 45
    liste.push_back(reg(
        info("historique", "Désactiver l'historique d'activité",
             "Windows n'enregistre plus tout ce que tu ouvres.", "arriereplan", false, true),
        {dw(HKLM, "SOFTWARE\\Policies\\Microsoft\\Windows\\System", "EnableActivityFeed", 0),
         dw(HKLM, "SOFTWARE\\Policies\\Microsoft\\Windows\\System", "PublishUserActivities", 0),
         dw(HKLM, "SOFTWARE\\Policies\\Microsoft\\Windows\\System", "UploadUserActivities", 0)}));
    // 46
    liste.push_back(
        reg(info("edge-fond", "Edge ne tourne plus en arrière-plan",
                 "Edge se ferme vraiment quand tu le fermes (il garde sinon des processus ouverts "
                 "en permanence).",
                 "arriereplan", false, true),
            {dw(HKLM, "SOFTWARE\\Policies\\Microsoft\\Edge", "StartupBoostEnabled", 0),
             dw(HKLM, "SOFTWARE\\Policies\\Microsoft\\Edge", "BackgroundModeEnabled", 0)}));
    // 47
    liste.push_back(reg(
        info("cortana", "Désactiver Cortana",
             "Retire Cortana de la recherche (Windows 10 : sur Windows 11, Cortana n'existe plus).",
             "arriereplan", true, false),
        {dw(HKLM, "SOFTWARE\\Policies\\Microsoft\\Windows\\Windows Search", "AllowCortana", 0)}));
    // 48
    liste.push_back(
        reg(info("rapports-erreurs", "Désactiver les rapports d'erreurs",
                 "Windows n'envoie plus de rapport à Microsoft à chaque plantage d'un programme.",
                 "arriereplan", false, true),
            {dw(HKLM, "SOFTWARE\\Microsoft\\Windows\\Windows Error Reporting", "Disabled", 1)}));
    // 49
    liste.push_back(reg(
        info("pub-id", "Désactiver l'identifiant publicitaire",
             "Les applis ne peuvent plus te suivre pour te montrer des pubs ciblées.",
             "arriereplan", false, true),
        {dw(HKCU, "Software\\Microsoft\\Windows\\CurrentVersion\\AdvertisingInfo", "Enabled", 0)}));
    // 50
    liste.push_back(
        reg(info("astuces", "Désactiver les astuces et notifications de Windows",
                 "Plus de « Bienvenue », de conseils ni de propositions Microsoft 365 / OneDrive.",
                 "arriereplan", false, true),
            {dw(HKCU, "Software\\Microsoft\\Windows\\CurrentVersion\\ContentDeliveryManager",
                "SubscribedContent-338393Enabled", 0),
             dw(HKCU, "Software\\Microsoft\\Windows\\CurrentVersion\\ContentDeliveryManager",
                "SubscribedContent-353694Enabled", 0),
             dw(HKCU, "Software\\Microsoft\\Windows\\CurrentVersion\\ContentDeliveryManager",
                "SubscribedContent-353696Enabled", 0),
             dw(HKCU, "Software\\Microsoft\\Windows\\CurrentVersion\\ContentDeliveryManager",
                "SoftLandingEnabled", 0),
             dw(HKCU, "Software\\Microsoft\\Windows\\CurrentVersion\\UserProfileEngagement",
                "ScoobeSystemSettingEnabled", 0),
             dw(HKCU, "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Advanced",
                "ShowSyncProviderNotifications", 0)}));
    // 51
    liste.push_back(
        reg(info("verrouillage", "Écran de verrouillage sans pub",
                 "Plus d'« anecdotes et astuces » ni de publicités sur l'écran de verrouillage.",
                 "arriereplan", false, true),
            {dw(HKCU, "Software\\Microsoft\\Windows\\CurrentVersion\\ContentDeliveryManager",
                "RotatingLockScreenOverlayEnabled", 0),
             dw(HKCU, "Software\\Microsoft\\Windows\\CurrentVersion\\ContentDeliveryManager",
                "SubscribedContent-338387Enabled", 0)}));
    // 52
    liste.push_back(
        reg(info("apps-fond", "Bloquer les applis en arrière-plan",
                 "Les applis du Store ne tournent plus en fond (certaines notifications peuvent "
                 "manquer).",
                 "arriereplan", false, false),
            {dw(HKCU, "Software\\Microsoft\\Windows\\CurrentVersion\\BackgroundAccessApplications",
                "GlobalUserDisabled", 1),
             dw(HKLM, "SOFTWARE\\Policies\\Microsoft\\Windows\\AppPrivacy",
                "LetAppsRunInBackground", 2)}));
    // 53
    liste.push_back(
        reg(info("throttling", "Désactiver la limitation réseau",
                 "Windows bride le réseau pendant la lecture multimédia. Ce réglage enlève cette "
                 "limite.",
                 "reseau", true, true),
            {dw(HKLM, "SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion\\Multimedia\\SystemProfile",
                "NetworkThrottlingIndex", 0xFFFFFFFF)}));
    // 54
    liste.push_back(genere(info("nagle", "Désactiver l'algorithme de Nagle",
                                "Accuse réception des paquets sans attendre. Aide les jeux en TCP "
                                "(MMO) ; sans effet sur ceux en UDP (Valorant, CS2…).",
                                "reseau", true, true),
                           valeursNagle, lieuxNagle()));
    // 55
    liste.push_back(genere(info("latence-carte", "Optimisation de la carte réseau",
                                "Coupe le regroupement des paquets et l'économie d'énergie de ta "
                                "carte Ethernet / Wi-Fi : ping plus bas et plus stable.",
                                "reseau", true, true),
                           valeursLatenceCarte, lieuxLatenceCarte()));
    // 56
    liste.push_back(puissance(info("wifi-perf", "Wi-Fi en performances maximales",
                                   "Le Wi-Fi ne se met plus en économie d'énergie entre deux "
                                   "paquets (sur secteur) : moins de pics de ping.",
                                   "reseau", false, wifi),
                              "19cbb8fa-5279-450e-9fac-8a3d5fedd0c1",
                              "12bbebe6-58d6-4636-95bb-3217ef867c1a", 0));
    // 57
    liste.push_back(genere(info("carte-reseau", "Carte réseau toujours réveillée",
                                "Windows n'éteint plus ta carte Ethernet / Wi-Fi pour économiser "
                                "l'énergie (micro-coupures).",
                                "reseau", true, true),
                           valeursCartesReseau, lieuxCartesReseau()));
    // 58
    liste.push_back(genere(
        info(
            "dns", "DNS Cloudflare (1.1.1.1)",
            "Un DNS rapide et fiable. Accélère l'ouverture des sites et la connexion aux serveurs.",
            "reseau", true, false),
        valeursDNS, lieuxDNS()));
    // 59
    liste.push_back(
        service(info("svc-telemetrie", "Service de télémétrie",
                     "Arrête le service qui collecte et envoie les données d'utilisation.",
                     "services", true, true),
                {"DiagTrack", "dmwappushservice"}));
    // 60
    liste.push_back(
        service(info("svc-inutiles", "Services inutiles",
                     "Fax, cartes hors ligne et mode démo magasin.", "services", true, true),
                {"Fax", "MapsBroker", "RetailDemo"}));
    // 61
    liste.push_back(
        service(info("svc-inutiles-2", "Autres services inutiles",
                     "Windows Insider, Wallet, registre à distance, partage Windows Media.",
                     "services", true, true),
                {"wisvc", "WalletService", "RemoteRegistry", "WMPNetworkSvc"}));
    // 62
    liste.push_back(service(info("svc-geoloc", "Service de géolocalisation",
                                 "Seulement si tu n'utilises pas la position (météo, cartes…).",
                                 "services", true, false),
                            {"lfsvc"}));
    // 63
    liste.push_back(service(info("svc-sysmain", "SysMain (Superfetch)",
                                 "Inutile avec un SSD. À garder si Windows est sur un disque dur.",
                                 "services", true, false),
                            {"SysMain"}));
    // 64
    liste.push_back(
        service(info("svc-recherche", "Indexation de la recherche",
                     "Moins d'accès disque en fond, mais la recherche Windows sera plus lente.",
                     "services", true, false),
                {"WSearch"}));
    // 65
    liste.push_back(service(info("svc-xbox", "Services Xbox",
                                 "Seulement si tu n'utilises ni l'appli Xbox ni le Game Pass.",
                                 "services", true, false),
                            {"XblAuthManager", "XblGameSave", "XboxNetApiSvc", "XboxGipSvc"}));
    // 66
    liste.push_back(service(info("svc-impression", "Spouleur d'impression",
                                 "Seulement si tu n'as pas d'imprimante.", "services", true, false),
                            {"Spooler"}));
    return liste;
}
