/*
 * Gathers one-off questions to Windows behind a single service object: accounts, folders, memory,
 * disks, clocks, processors, power, network adapters and the instance lock. Each call asks the
 * system afresh and turns a refusal into an empty string, an empty optional, a null pointer or an
 * error code, so callers never see an exception thrown for it here. What is costly or fixed for
 * the run, such as late-bound functions and the counter frequency, sits in function-local statics
 * filled on first use. Text crosses the boundary through the UTF-16 helpers, and buffers the
 * system allocates are held by owners that know the matching release call. The memory-list calls
 * go through ntdll, and the purge depends on a privilege enabled beforehand.
 */
#include "plateforme/windows/chemin_executable.h"
#include "plateforme/windows/liaison.h"
#include "plateforme/windows/ntdll.h"
#include "plateforme/windows/plateforme_windows.h"
#include "plateforme/windows/poignees_noyau.h"
#include "plateforme/windows/utf16.h"

#include <windows.h>

#include <iphlpapi.h>
#include <knownfolders.h>
#include <shellapi.h>
#include <shlobj.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>

// In kernel32 since Windows 10, but missing from the MinGW headers; the records are read as
// bytes, so the buffer needs no type of its own.
extern "C" __declspec(dllimport) BOOL WINAPI
    GetSystemCpuSetInformation(void* information, ULONG taille, PULONG tailleRendue,
                               HANDLE processus, ULONG options);

namespace {
// NameDisplay of the EXTENDED_NAME_FORMAT enumeration.
constexpr int nomAffiche = 3;

// Outside the known libraries: bound from the system folder.
struct FonctionsSecur32 {
    // The format is declared as a plain int, so the enumeration's own header is not needed. The
    // pointer stays null until the binding fills it.
    BOOLEAN(WINAPI* GetUserNameExW)(int format, LPWSTR nom, PULONG taille) = nullptr;
};
const Resultat<FonctionsSecur32>& fonctionsSecur32() {
    // The lambda runs once, on the first call, and its result is kept for the run. A failed
    // binding is kept too and is not tried again.
    static const auto table = [] {
        Liaison secur32(L"secur32.dll");
        FonctionsSecur32 fonctions;
        secur32.lier(fonctions.GetUserNameExW, "GetUserNameExW");
        return secur32.fin(fonctions);
    }();
    return table;
}

// Larger answers are not believed.
constexpr ULONG tailleMaxEnsembles = 0xFFFFF;

// SHGetKnownFolderPath allocates its string with the COM task allocator, so only CoTaskMemFree may
// release it.
void libererTacheCom(PWSTR memoire) { CoTaskMemFree(memoire); }
// CommandLineToArgvW puts the pointers and the strings in one block, so a single LocalFree on the
// array releases them all.
void libererLocale(LPWSTR* memoire) { LocalFree(memoire); }

using FonctionAdaptateurs = decltype(&::GetAdaptersInfo);

// Null when missing: the list then answers a system error code like any other refusal.
FonctionAdaptateurs adaptateurs() {
    // Looked up once; a null found here is also kept, and adaptateursReseau tests for it before
    // calling.
    static const auto fonction = [] {
        Liaison iphlpapi(L"iphlpapi.dll");
        FonctionAdaptateurs lue = nullptr;
        iphlpapi.lier(lue, "GetAdaptersInfo");
        return lue;
    }();
    return fonction;
}

constexpr ULONG informationsListesMemoire = 80;  // SystemMemoryListInformation
constexpr ULONG commandePurgeVeille = 4;         // MemoryPurgeStandbyList

// Set once the token holds the privilege; never cleared, as the token keeps it.
std::atomic<bool> privilegeMemoire = false;

bool activerPrivilegeProfil() {
    HANDLE brut = nullptr;
    if (!OpenProcessToken(GetCurrentProcess(), TOKEN_ADJUST_PRIVILEGES | TOKEN_QUERY, &brut)) {
        return false;
    }
    // Owned from here on, so the later returns need no explicit close.
    const PoigneeNoyau jeton(brut);
    TOKEN_PRIVILEGES privileges{};
    privileges.PrivilegeCount = 1;
    privileges.Privileges[0].Attributes = SE_PRIVILEGE_ENABLED;
    // The number behind a privilege name is local to the machine and may change at each start, so
    // it is looked up by name rather than written as a constant.
    if (!LookupPrivilegeValueW(nullptr, L"SeProfileSingleProcessPrivilege",
                               &privileges.Privileges[0].Luid)) {
        return false;
    }
    // The call succeeds with ERROR_NOT_ALL_ASSIGNED when the token lacks the privilege: only
    // the last error tells.
    SetLastError(ERROR_SUCCESS);
    const BOOL appel = AdjustTokenPrivileges(jeton.get(), FALSE, &privileges, 0, nullptr, nullptr);
    return appel && GetLastError() == ERROR_SUCCESS;
}

const KNOWNFOLDERID& identifiant(DossierConnu quel) {
    switch (quel) {
        case DossierConnu::DonneesLocales:
            return FOLDERID_LocalAppData;
        case DossierConnu::Programmes:
            return FOLDERID_UserProgramFiles;
        case DossierConnu::Bureau:
            return FOLDERID_Desktop;
        case DossierConnu::MenuDemarrerProgrammes:
            return FOLDERID_Programs;
        case DossierConnu::Systeme:
            return FOLDERID_System;
    }
    // Reached only by a value outside the enumeration; the function returns a reference, so it
    // must still name an existing identifier.
    return FOLDERID_System;
}

std::optional<std::string> dossierConnu(const KNOWNFOLDERID& identifiant) {
    // The owner exists before the call, so a string the system handed over is released on the
    // failure path as well as after the conversion.
    Poignee<PWSTR, libererTacheCom> chemin;
    if (FAILED(SHGetKnownFolderPath(identifiant, 0, nullptr, chemin.recevoir()))) {
        return std::nullopt;
    }
    return depuisUtf16(chemin.get());
}

std::uint64_t valeur(const FILETIME& temps) {
    // The high half is widened before the shift, since shifting a 32-bit value by 32 is undefined.
    // A high half of 1 and a low half of 5 give 4294967301.
    return (static_cast<std::uint64_t>(temps.dwHighDateTime) << 32) | temps.dwLowDateTime;
}

// Ownership of a mutex belongs to the thread that acquired it: the lock must be released
// on that thread, which for the instance lock is the interface thread, for the whole run.
class VerrouInstanceWindows final : public VerrouInstance {
  public:
    // The mutex must already be acquired by the calling thread: the destructor releases it without
    // checking.
    explicit VerrouInstanceWindows(PoigneeNoyau mutex) : mutex_(std::move(mutex)) {}
    // The body runs before the members are destroyed, so the handle is still open for the release
    // and is closed afterwards.
    ~VerrouInstanceWindows() override { ReleaseMutex(mutex_.get()); }
    VerrouInstanceWindows(const VerrouInstanceWindows&) = delete;
    VerrouInstanceWindows& operator=(const VerrouInstanceWindows&) = delete;

  private:
    PoigneeNoyau mutex_;
};

class SystemeWindows final : public ServiceSysteme {
  public:
    bool estAdministrateur() override { return IsUserAnAdmin() != FALSE; }

    // A variable that is missing, one that is empty and a name that does not convert all give an
    // empty string; the caller cannot tell them apart.
    std::string variable(const std::string& nom) override {
        auto nomW = versUtf16(nom);
        if (!nomW) return {};
        std::wstring texte(256, L'\0');
        DWORD n = GetEnvironmentVariableW(nomW->c_str(), texte.data(), texte.size());
        // On success the count leaves out the terminator; when the buffer is too small it is the
        // size needed, terminator included. A value of 300 characters first answers 301, the
        // buffer grows to 301, and the second call answers 300.
        if (n >= texte.size()) {
            texte.resize(n);
            n = GetEnvironmentVariableW(nomW->c_str(), texte.data(), texte.size());
        }
        // If the value grew between the two calls, the count again reaches the buffer size and the
        // result is empty rather than cut short.
        texte.resize(n < texte.size() ? n : 0);
        return depuisUtf16(texte);
    }

    std::string nomAfficheCompte() override {
        const auto& secur32 = fonctionsSecur32();
        if (!secur32) return {};
        std::wstring texte(256, L'\0');
        // In: the room in characters. Out, on success: the length without the terminator, unlike
        // GetUserNameW below. A name too long for the buffer fails and gives an empty string.
        ULONG n = static_cast<ULONG>(texte.size());
        if (!secur32->GetUserNameExW(nomAffiche, texte.data(), &n)) return {};
        texte.resize(std::min<std::size_t>(n, texte.size()));
        return depuisUtf16(texte);
    }

    std::string nomUtilisateur() override {
        std::wstring texte(257, L'\0');
        DWORD n = static_cast<DWORD>(texte.size());
        if (!GetUserNameW(texte.data(), &n) || n == 0) return {};
        // This count includes the terminator: "abc" answers 4 and keeps 3. The test for zero above
        // keeps the subtraction from wrapping round.
        texte.resize(std::min<std::size_t>(n - 1, texte.size()));
        return depuisUtf16(texte);
    }

    std::optional<std::string> dossier(DossierConnu quel) override {
        auto chemin = dossierConnu(identifiant(quel));
        // Systems that do not name the user's programs folder (Wine among them) still
        // have it in its fixed place.
        if (!chemin && quel == DossierConnu::Programmes) {
            // Built from the local data folder; if that one is unknown too, the answer stays
            // empty.
            chemin = dossierConnu(FOLDERID_LocalAppData);
            if (chemin) *chemin += "\\Programs";
        }
        return chemin;
    }

    std::optional<std::string> dossierTemporaire() override {
        std::wstring texte(MAX_PATH + 1, L'\0');
        const DWORD n = GetTempPathW(static_cast<DWORD>(texte.size()), texte.data());
        // Zero is a failure, and a count that reaches the buffer size is the room needed, not a
        // length. Neither leaves a usable path, and there is no second try.
        if (n == 0 || n >= texte.size()) return std::nullopt;
        texte.resize(n);
        return depuisUtf16(texte);
    }

    std::string cheminExecutable() override { return depuisUtf16(cheminExecutableW()); }

    std::vector<std::string> arguments() override {
        int n = 0;
        Poignee<LPWSTR*, libererLocale> liste(CommandLineToArgvW(GetCommandLineW(), &n));
        std::vector<std::string> arguments;
        // Starts at 1 to leave out the program's own name. A command line that could not be split
        // gives a null list, which ends the loop at once.
        for (int i = 1; liste && i < n; ++i) arguments.push_back(depuisUtf16(liste.get()[i]));
        return arguments;
    }

    std::optional<EtatMemoire> memoire() override {
        MEMORYSTATUSEX etat{};
        // The size of the structure: two 32-bit fields and seven 64-bit ones, 8 + 56 bytes. The
        // call fails unless it is set beforehand.
        etat.dwLength = 64;
        if (!GlobalMemoryStatusEx(&etat)) return std::nullopt;
        return EtatMemoire{etat.dwMemoryLoad, etat.ullTotalPhys, etat.ullAvailPhys};
    }

    std::optional<EspaceDisque> espaceDisque(const std::string& racine) override {
        auto racineW = versUtf16(racine);
        ULARGE_INTEGER libre{};
        ULARGE_INTEGER total{};
        // The first figure is what the calling user may still write, which a quota can make
        // smaller than the free space of the volume. The null skips that volume-wide figure.
        if (!racineW || !GetDiskFreeSpaceExW(racineW->c_str(), &libre, &total, nullptr)) {
            return std::nullopt;
        }
        return EspaceDisque{libre.QuadPart, total.QuadPart};
    }

    std::optional<TempsSysteme> tempsSysteme() override {
        FILETIME inactif{};
        FILETIME noyau{};
        FILETIME utilisateur{};
        if (!GetSystemTimes(&inactif, &noyau, &utilisateur)) return std::nullopt;
        // Running totals in units of 100 ns, so a load figure needs the difference between two
        // readings. Kernel time already includes idle time: busy time is kernel plus user minus
        // idle.
        return TempsSysteme{valeur(inactif), valeur(noyau), valeur(utilisateur)};
    }

    std::unique_ptr<VerrouInstance> verrouInstance(int attenteMs) override {
        // Created without ownership, so a new mutex and one that already exists are both acquired
        // by the wait below. The Local prefix limits the name to the user's session.
        PoigneeNoyau mutex(CreateMutexW(nullptr, FALSE, L"Local\\Vellumtide-instance"));
        if (!mutex) return nullptr;
        // A copy that died holding the lock leaves it abandoned: ours all the same.
        const DWORD attente = WaitForSingleObject(mutex.get(), static_cast<DWORD>(attenteMs));
        // On a timeout or a failed wait the handle is closed without a release, as this thread
        // does not own the mutex.
        if (attente != WAIT_OBJECT_0 && attente != WAIT_ABANDONED) return nullptr;
        return std::make_unique<VerrouInstanceWindows>(std::move(mutex));
    }

    std::int64_t heureUnix() override {
        using namespace std::chrono;
        return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
    }

    std::uint32_t identifiantProcessus() override { return GetCurrentProcessId(); }

    void patienter(std::chrono::milliseconds duree) override { std::this_thread::sleep_for(duree); }

    DateLocale dateLocale(std::int64_t heure) override {
        // 100 ns intervals since 1601, the unit of FILETIME.
        const auto intervalles =
            static_cast<std::uint64_t>(heure + 11'644'473'600LL) * 10'000'000ULL;
        // The 64-bit count is cut into two halves. Hour 0, the start of 1970, gives
        // 116444736000000000 intervals.
        const FILETIME f{static_cast<DWORD>(intervalles), static_cast<DWORD>(intervalles >> 32)};
        SYSTEMTIME utc{};
        SYSTEMTIME t{};
        if (!FileTimeToSystemTime(&f, &utc) ||
            !SystemTimeToTzSpecificLocalTime(nullptr, &utc, &t)) {
            // A time that cannot be converted is answered with the present local time, so the
            // caller gets a valid date but no sign of the failure.
            GetLocalTime(&t);
        }
        return {t.wYear, t.wMonth, t.wDay, t.wHour, t.wMinute};
    }

    std::int64_t horlogeMicro() override {
        LARGE_INTEGER n{};
        QueryPerformanceCounter(&n);
        // Seconds and the remainder apart: the count times a million would overflow after
        // some weeks of uptime at a 10 MHz frequency.
        const std::int64_t f = frequence();
        // At 10 MHz a count of 25000003 gives 2 whole seconds, or 2000000, plus 5000003 * 1000000
        // / 10000000 = 500000: 2500000 microseconds.
        return n.QuadPart / f * 1'000'000 + n.QuadPart % f * 1'000'000 / f;
    }

    void dormirUneMilliseconde() override { Sleep(1); }

    std::optional<std::vector<std::uint8_t>> ensemblesProcesseurs() override {
        ULONG taille = 0;
        // Without a buffer this call is expected to fail; only the size it writes matters, so its
        // result is ignored.
        GetSystemCpuSetInformation(nullptr, 0, &taille, nullptr, 0);
        if (taille == 0 || taille > tailleMaxEnsembles) return std::nullopt;
        std::vector<std::uint8_t> octets(taille);
        if (!GetSystemCpuSetInformation(octets.data(), taille, &taille, nullptr, 0)) {
            return std::nullopt;
        }
        // The second call rewrites the size. The vector may shrink to what was really written but
        // never grows past what was allocated.
        octets.resize(std::min<std::size_t>(taille, octets.size()));
        return octets;
    }

    // What GetFirmwareType answers, as Windows records it at start-up: importing that function
    // ends the process under Wine, which lacks it.
    std::optional<std::uint32_t> typeFirmware() override {
        DWORD type = 0;
        DWORD taille = sizeof type;
        if (RegGetValueW(HKEY_LOCAL_MACHINE, L"SYSTEM\\CurrentControlSet\\Control",
                         L"PEFirmwareType", RRF_RT_REG_DWORD, nullptr, &type,
                         &taille) != ERROR_SUCCESS) {
            return std::nullopt;
        }
        return type;
    }

    std::optional<std::uint8_t> drapeauBatterie() override {
        SYSTEM_POWER_STATUS etat{};
        if (!GetSystemPowerStatus(&etat)) return std::nullopt;
        // Passed on raw: Windows reports an unknown state as 255, so an empty optional means only
        // that the call failed.
        return etat.BatteryFlag;
    }

    std::optional<std::uint8_t> secteur() override {
        SYSTEM_POWER_STATUS etat{};
        if (!GetSystemPowerStatus(&etat)) return std::nullopt;
        return etat.ACLineStatus;
    }

    std::uint64_t depuisDemarrage() override { return GetTickCount64(); }

    ReponseAdaptateurs adaptateursReseau(std::uint32_t taille) override {
        // Whole records keep the list's alignment; the system is told the size asked for.
        std::vector<IP_ADAPTER_INFO> tampon((taille + sizeof(IP_ADAPTER_INFO) - 1) /
                                            sizeof(IP_ADAPTER_INFO));
        // A size of 0 passes no buffer: the system then refuses with the size it needs in
        // `tailleRequise`, and the caller can ask again with that.
        IP_ADAPTER_INFO* premier = tampon.empty() ? nullptr : tampon.data();
        ULONG longueur = taille;
        ReponseAdaptateurs reponse;
        const auto lister = adaptateurs();
        // When the function is missing, `longueur` keeps the value asked for, so the required size
        // then says nothing new.
        reponse.code = lister ? lister(premier, &longueur) : ERROR_MOD_NOT_FOUND;
        reponse.tailleRequise = longueur;
        if (reponse.code != ERROR_SUCCESS) return reponse;
        // The records are chained by pointers into `tampon`, so they are read before it goes; only
        // the types leave.
        for (const IP_ADAPTER_INFO* a = premier; a != nullptr; a = a->Next) {
            reponse.types.push_back(a->Type);
        }
        return reponse;
    }

    bool activerPrivilegeMemoire() override {
        // Only success is remembered: after a refusal the next call tries again.
        if (!privilegeMemoire && activerPrivilegeProfil()) privilegeMemoire = true;
        return privilegeMemoire;
    }

    std::optional<ListesMemoire> listesMemoire() override {
        const auto interroger = fonctionsNt().interroger;
        if (!interroger) return std::nullopt;
        ListesMemoire listes{};
        ULONG rendu = 0;
        // Zero is the success status; anything else is taken as a refusal. The size passed must be
        // exactly that of the structure the system fills.
        if (interroger(informationsListesMemoire, listes.data(), sizeof(listes), &rendu) != 0) {
            return std::nullopt;
        }
        return listes;
    }

    bool purgerListeVeille() override {
        const auto regler = fonctionsNt().regler;
        ULONG commande = commandePurgeVeille;
        // The system refuses this command without the privilege, so activerPrivilegeMemoire must
        // have succeeded first. The command is passed by address, with its size.
        return regler && regler(informationsListesMemoire, &commande, sizeof(commande)) == 0;
    }

  private:
    static std::int64_t frequence() {
        // The frequency is fixed while the system runs, so one reading serves. The fallback of 1
        // keeps horlogeMicro from dividing by zero.
        static const std::int64_t f = [] {
            LARGE_INTEGER q{};
            QueryPerformanceFrequency(&q);
            return q.QuadPart > 0 ? q.QuadPart : 1;
        }();
        return f;
    }
};
}  // namespace

std::unique_ptr<ServiceSysteme> systemeWindows() { return std::make_unique<SystemeWindows>(); }
