// A stand-in for a game or a background program in the end-to-end tests, copied under the real
// executable's name: "substitut <class>" sets its own priority class and waits to be ended;
// "substitut lire <name>" prints the priority class of the first process of that name, in
// hexadecimal, or nothing when none runs.
#include <windows.h>

#include <tlhelp32.h>

#include <cstdio>
#include <cstring>

namespace {
struct classeNommee {
    const char* nom;
    DWORD classe;
};
constexpr classeNommee classes[] = {
    {"inactive", IDLE_PRIORITY_CLASS},  {"sousnormale", BELOW_NORMAL_PRIORITY_CLASS},
    {"normale", NORMAL_PRIORITY_CLASS}, {"audessus", ABOVE_NORMAL_PRIORITY_CLASS},
    {"haute", HIGH_PRIORITY_CLASS},
};

DWORD pidDe(const char* nom) {
    const HANDLE liste = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    if (liste == INVALID_HANDLE_VALUE) return 0;
    wchar_t nomW[MAX_PATH] = {};
    MultiByteToWideChar(CP_UTF8, 0, nom, -1, nomW, MAX_PATH);
    PROCESSENTRY32W entree{};
    entree.dwSize = sizeof(entree);
    DWORD pid = 0;
    for (BOOL suite = Process32FirstW(liste, &entree); suite && pid == 0;
         suite = Process32NextW(liste, &entree)) {
        if (_wcsicmp(entree.szExeFile, nomW) == 0) pid = entree.th32ProcessID;
    }
    CloseHandle(liste);
    return pid;
}

int lire(const char* nom) {
    const DWORD pid = pidDe(nom);
    if (pid == 0) return 1;
    const HANDLE processus = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, pid);
    if (!processus) return 2;
    std::printf("%lx\n", GetPriorityClass(processus));
    CloseHandle(processus);
    return 0;
}
}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], "lire") == 0) return lire(argv[2]);
    if (argc != 2) return 3;
    for (const auto& c : classes) {
        if (std::strcmp(argv[1], c.nom) != 0) continue;
        if (!SetPriorityClass(GetCurrentProcess(), c.classe)) return 4;
        Sleep(INFINITE);
    }
    return 3;
}
