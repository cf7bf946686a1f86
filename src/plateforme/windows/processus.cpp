#include "plateforme/windows/bloc_environnement.h"
#include "plateforme/windows/erreur_systeme.h"
#include "plateforme/windows/ligne_commande.h"
#include "plateforme/windows/ntdll.h"
#include "plateforme/windows/plateforme_windows.h"
#include "plateforme/windows/poignees_noyau.h"
#include "plateforme/windows/resolution_outil.h"
#include "plateforme/windows/utf16.h"

#include <windows.h>

#include <cwchar>

#include <tlhelp32.h>
#include <winternl.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <future>
#include <thread>

namespace {
constexpr DWORD sansConsole = 0x08000000;

// Every child runs in a job of its own, so that at its time limit it is ended with every
// process it started.
struct Enfant {
    PoigneeNoyau processus;
    PoigneeNoyau travail;
};

STARTUPINFOW demarrageCache() {
    STARTUPINFOW demarrage{};
    demarrage.cb = sizeof(demarrage);
    demarrage.dwFlags = STARTF_USESHOWWINDOW;
    demarrage.wShowWindow = SW_HIDE;
    return demarrage;
}

// The child was started suspended: it runs once it is in its job, so nothing it starts can
// escape it.
Resultat<Enfant> dansUnTravail(const PROCESS_INFORMATION& infos) {
    Enfant enfant{PoigneeNoyau(infos.hProcess), PoigneeNoyau(CreateJobObjectW(nullptr, nullptr))};
    PoigneeNoyau fil(infos.hThread);
    if (!enfant.travail || !AssignProcessToJobObject(enfant.travail.get(), infos.hProcess)) {
        auto erreur = derniereErreur();
        TerminateProcess(infos.hProcess, 1);
        return erreur;
    }
    ResumeThread(fil.get());
    return enfant;
}

DWORD millisecondes(std::chrono::milliseconds delai) {
    return static_cast<DWORD>(
        std::clamp<std::chrono::milliseconds::rep>(delai.count(), 0, INFINITE - 1));
}

void arreter(const Enfant& enfant) {
    TerminateJobObject(enfant.travail.get(), 1);
    WaitForSingleObject(enfant.processus.get(), 5000);
}

Statut statutSortie(const Enfant& enfant, std::chrono::milliseconds delai) {
    if (WaitForSingleObject(enfant.processus.get(), millisecondes(delai)) != WAIT_OBJECT_0) {
        arreter(enfant);
        return delaiEcoule();
    }
    DWORD code = 0;
    if (!GetExitCodeProcess(enfant.processus.get(), &code)) return derniereErreur();
    if (code != 0) return echec(texteStatutSortie(code));
    return {};
}

// Both ends of the pipe the child writes its stdout and stderr into.
struct Tuyau {
    PoigneeNoyau lecture;
    PoigneeNoyau ecriture;
};

Resultat<Tuyau> creerTuyau() {
    SECURITY_ATTRIBUTES heritable{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    Tuyau tuyau;
    if (!CreatePipe(tuyau.lecture.recevoir(), tuyau.ecriture.recevoir(), &heritable, 0)) {
        return derniereErreur();
    }
    if (!SetHandleInformation(tuyau.lecture.get(), HANDLE_FLAG_INHERIT, 0)) {
        return derniereErreur();
    }
    return tuyau;
}

// Only the pipe's writing end is handed down, so children started at the same time by
// other threads never hold each other's pipe open.
class ListeHeritage {
  public:
    explicit ListeHeritage(HANDLE* heritee) {
        SIZE_T taille = 0;
        InitializeProcThreadAttributeList(nullptr, 1, 0, &taille);
        memoire_.resize(taille / sizeof(std::uint64_t) + 1);
        auto* liste = reinterpret_cast<LPPROC_THREAD_ATTRIBUTE_LIST>(memoire_.data());
        if (!InitializeProcThreadAttributeList(liste, 1, 0, &taille)) return;
        if (!UpdateProcThreadAttribute(liste, 0, PROC_THREAD_ATTRIBUTE_HANDLE_LIST, heritee,
                                       sizeof(HANDLE), nullptr, nullptr)) {
            DeleteProcThreadAttributeList(liste);
            return;
        }
        liste_ = liste;
    }
    ~ListeHeritage() {
        if (liste_) DeleteProcThreadAttributeList(liste_);
    }
    ListeHeritage(const ListeHeritage&) = delete;
    ListeHeritage& operator=(const ListeHeritage&) = delete;

    LPPROC_THREAD_ATTRIBUTE_LIST liste() const { return liste_; }

  private:
    std::vector<std::uint64_t> memoire_;
    LPPROC_THREAD_ATTRIBUTE_LIST liste_ = nullptr;
};

Resultat<Enfant> demarrerCapture(const std::wstring& programme, std::wstring ligne, HANDLE ecriture,
                                 std::wstring* environnement) {
    ListeHeritage heritage(&ecriture);
    STARTUPINFOEXW demarrage{};
    demarrage.StartupInfo = demarrageCache();
    demarrage.StartupInfo.dwFlags |= STARTF_USESTDHANDLES;
    demarrage.StartupInfo.hStdOutput = ecriture;
    demarrage.StartupInfo.hStdError = ecriture;
    DWORD drapeaux =
        sansConsole | CREATE_SUSPENDED | (environnement ? CREATE_UNICODE_ENVIRONMENT : 0);
    // Should the system refuse the list, the child inherits every inheritable handle.
    if (heritage.liste()) {
        demarrage.StartupInfo.cb = sizeof(demarrage);
        demarrage.lpAttributeList = heritage.liste();
        drapeaux |= EXTENDED_STARTUPINFO_PRESENT;
    }
    PROCESS_INFORMATION infos{};
    if (!CreateProcessW(programme.c_str(), ligne.data(), nullptr, nullptr, TRUE, drapeaux,
                        environnement ? environnement->data() : nullptr, nullptr,
                        &demarrage.StartupInfo, &infos)) {
        return derniereErreur();
    }
    return dansUnTravail(infos);
}

std::string lireJusquAuBout(HANDLE lecture) {
    std::string sortie;
    char tampon[4096];
    DWORD lus = 0;
    while (ReadFile(lecture, tampon, sizeof(tampon), &lus, nullptr) && lus > 0) {
        sortie.append(tampon, lus);
    }
    return sortie;
}

Resultat<std::vector<std::wstring>> argumentsUtf16(const std::vector<std::string>& arguments) {
    std::vector<std::wstring> convertis;
    for (const auto& argument : arguments) {
        auto converti = versUtf16(argument);
        if (!converti) return converti.erreur();
        convertis.push_back(std::move(*converti));
    }
    return convertis;
}

class ProcessusDemarreWindows final : public ProcessusDemarre {
  public:
    explicit ProcessusDemarreWindows(Enfant enfant) : enfant_(std::move(enfant)) {}
    Statut attendre(std::chrono::milliseconds delai) override {
        return statutSortie(enfant_, delai);
    }

  private:
    Enfant enfant_;
};

// The signed-in user's rights as the desktop shell has them, never elevated: the token of the
// shell window's process, duplicated for a new process.
Resultat<PoigneeNoyau> jetonUtilisateur() {
    DWORD pid = 0;
    const HWND bureau = GetShellWindow();
    if (!bureau || !GetWindowThreadProcessId(bureau, &pid) || pid == 0) {
        return Erreur{"impossible de trouver la session de l'utilisateur"};
    }
    PoigneeNoyau shell(OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, pid));
    PoigneeNoyau jeton;
    if (!shell || !OpenProcessToken(shell.get(), TOKEN_DUPLICATE, jeton.recevoir())) {
        return derniereErreur();
    }
    constexpr DWORD acces = TOKEN_QUERY | TOKEN_DUPLICATE | TOKEN_ASSIGN_PRIMARY |
                            TOKEN_ADJUST_DEFAULT | TOKEN_ADJUST_SESSIONID;
    PoigneeNoyau primaire;
    if (!DuplicateTokenEx(jeton.get(), acces, nullptr, SecurityImpersonation, TokenPrimary,
                          primaire.recevoir())) {
        return derniereErreur();
    }
    return primaire;
}

Resultat<Enfant> demarrerSansCapture(const std::wstring& programme, std::wstring ligne,
                                     Jeton jeton) {
    STARTUPINFOW demarrage = demarrageCache();
    PROCESS_INFORMATION infos{};
    if (jeton == Jeton::utilisateur) {
        auto utilisateur = jetonUtilisateur();
        if (!utilisateur) return utilisateur.erreur();
        if (!CreateProcessWithTokenW(utilisateur->get(), 0, programme.c_str(), ligne.data(),
                                     CREATE_SUSPENDED, nullptr, nullptr, &demarrage, &infos)) {
            return derniereErreur();
        }
    } else if (!CreateProcessW(programme.c_str(), ligne.data(), nullptr, nullptr, FALSE,
                               sansConsole | CREATE_SUSPENDED, nullptr, nullptr, &demarrage,
                               &infos)) {
        return derniereErreur();
    }
    return dansUnTravail(infos);
}

constexpr ULONG informationsProcessus = 5;                       // SystemProcessInformation
constexpr LONG tamponTropPetit = static_cast<LONG>(0xC0000004);  // STATUS_INFO_LENGTH_MISMATCH

// The whole list in one call, each entry with its creation time, so no process is opened.
std::vector<std::uint8_t> listeNative() {
    const auto interroger = fonctionsNt().interroger;
    if (!interroger) return {};
    std::vector<std::uint8_t> tampon(256 * 1024);
    for (int essai = 0; essai < 4; ++essai) {
        ULONG requis = 0;
        const LONG statut = interroger(informationsProcessus, tampon.data(),
                                       static_cast<ULONG>(tampon.size()), &requis);
        if (statut == 0) return tampon;
        if (statut != tamponTropPetit) return {};
        // Processes start between two calls: room for some more.
        tampon.resize(std::max<std::size_t>(requis, tampon.size()) + 64 * 1024);
    }
    return {};
}

std::vector<ProcessusVu> lireListe(const std::vector<std::uint8_t>& tampon) {
    std::vector<ProcessusVu> vus;
    std::size_t position = 0;
    while (position + sizeof(SYSTEM_PROCESS_INFORMATION) <= tampon.size()) {
        SYSTEM_PROCESS_INFORMATION entree;
        std::memcpy(&entree, tampon.data() + position, sizeof(entree));
        const auto nom = std::wstring(entree.ImageName.Buffer ? entree.ImageName.Buffer : L"",
                                      entree.ImageName.Length / sizeof(wchar_t));
        vus.push_back(
            {static_cast<std::uint32_t>(reinterpret_cast<ULONG_PTR>(entree.UniqueProcessId)),
             static_cast<std::uint64_t>(entree.CreateTime.QuadPart), depuisUtf16(nom)});
        if (entree.NextEntryOffset == 0) break;
        position += entree.NextEntryOffset;
    }
    return vus;
}

std::uint64_t creationDe(HANDLE processus) {
    FILETIME creation{}, fin{}, noyau{}, utilisateur{};
    if (!GetProcessTimes(processus, &creation, &fin, &noyau, &utilisateur)) return 0;
    return (std::uint64_t{creation.dwHighDateTime} << 32) | creation.dwLowDateTime;
}

class ProcessusOuvertWindows final : public ProcessusOuvert {
  public:
    explicit ProcessusOuvertWindows(PoigneeNoyau processus) : processus_(std::move(processus)) {}
    std::optional<std::uint32_t> classePriorite() override {
        const DWORD classe = GetPriorityClass(processus_.get());
        if (classe == 0) return std::nullopt;
        return classe;
    }
    bool changerClassePriorite(std::uint32_t classe) override {
        return SetPriorityClass(processus_.get(), classe) != FALSE;
    }

  private:
    PoigneeNoyau processus_;
};

class ProcessusWindows final : public ServiceProcessus {
  public:
    std::vector<ProcessusVu> instantaneProcessus() override { return lireListe(listeNative()); }

    std::unique_ptr<ProcessusOuvert> ouvrirProcessus(std::uint32_t pid,
                                                     std::uint64_t creation) override {
        PoigneeNoyau processus(
            OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION | PROCESS_SET_INFORMATION, FALSE, pid));
        // Held open, the identifier stays this process's: the creation time read now says
        // whether it is the one listed.
        if (!processus || creationDe(processus.get()) != creation) return nullptr;
        return std::make_unique<ProcessusOuvertWindows>(std::move(processus));
    }

    std::vector<std::string> nomsProcessus() override {
        std::vector<std::string> noms;
        auto instantane = fichierOuvert(CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0));
        if (!instantane) return noms;
        PROCESSENTRY32W entree{};
        entree.dwSize = sizeof(entree);
        for (BOOL suite = Process32FirstW(instantane.get(), &entree); suite;
             suite = Process32NextW(instantane.get(), &entree)) {
            noms.push_back(depuisUtf16(entree.szExeFile));
        }
        return noms;
    }

    SortieOutil lancer(const std::string& programme, const std::vector<std::string>& arguments,
                       std::chrono::milliseconds delai) override {
        return lancerCapture(programme, arguments, nullptr, delai);
    }

    SortieOutil lancerAvecVariables(const std::string& programme,
                                    const std::vector<std::string>& arguments,
                                    const VariablesEnvironnement& variables,
                                    std::chrono::milliseconds delai) override {
        auto bloc = blocEnvironnement(variables);
        if (!bloc) return {{}, bloc.erreur()};
        return lancerCapture(programme, arguments, &*bloc, delai);
    }

    Resultat<std::unique_ptr<ProcessusDemarre>> demarrerBrut(const std::string& programme,
                                                             const std::string& ligneDeCommande,
                                                             Jeton jeton) override {
        auto chemin = resoudreOutil(programme);
        if (!chemin) return chemin.erreur();
        auto ligne = versUtf16(ligneDeCommande);
        if (!ligne) return ligne.erreur();
        auto enfant = demarrerSansCapture(*chemin, std::move(*ligne), jeton);
        if (!enfant) return enfant.erreur();
        return std::unique_ptr<ProcessusDemarre>(
            std::make_unique<ProcessusDemarreWindows>(std::move(*enfant)));
    }

  private:
    static SortieOutil lancerCapture(const std::string& programme,
                                     const std::vector<std::string>& arguments,
                                     std::wstring* environnement, std::chrono::milliseconds delai) {
        auto chemin = resoudreOutil(programme);
        if (!chemin) return {{}, chemin.erreur()};
        auto argumentsW = argumentsUtf16(arguments);
        if (!argumentsW) return {{}, argumentsW.erreur()};
        auto tuyau = creerTuyau();
        if (!tuyau) return {{}, tuyau.erreur()};
        auto enfant = demarrerCapture(*chemin, ligneDeCommande(*chemin, *argumentsW),
                                      tuyau->ecriture.get(), environnement);
        // Our copy of the writing end must go, or the read below would never see the end.
        tuyau->ecriture = PoigneeNoyau();
        if (!enfant) return {{}, enfant.erreur()};
        const auto fin = std::chrono::steady_clock::now() + delai;
        std::promise<std::string> lue;
        auto sortie = lue.get_future();
        std::thread lecteur(
            [&lue, lecture = tuyau->lecture.get()] { lue.set_value(lireJusquAuBout(lecture)); });
        auto statut = statutSortie(*enfant, delai);
        // A process the child started may still hold the pipe open.
        if (sortie.wait_until(fin) != std::future_status::ready) {
            arreter(*enfant);
            statut = delaiEcoule();
        }
        lecteur.join();
        return {sortie.get(), std::move(statut)};
    }
};
}  // namespace

std::unique_ptr<ServiceProcessus> processusWindows() {
    return std::make_unique<ProcessusWindows>();
}
