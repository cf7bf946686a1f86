// schtasks.exe under Wine: Wine's own tool does the work; its task store then gets back the
// triggers, principals and actions Wine leaves out, taken from the definition it was given.
#include "core/texte.h"
#include "core/utf.h"
#include "substitut_windows.h"
#include "taches_simulees.h"
#include "tools/definition_tache.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>

namespace {
std::optional<std::string> lireOctets(const std::string& chemin) {
    const auto u16 = enUtf16(chemin);
    std::ifstream f(std::filesystem::path(std::wstring(u16.begin(), u16.end())), std::ios::binary);
    if (!f) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(f), {});
}

bool ecrireOctets(const std::string& chemin, const std::string& octets) {
    const auto u16 = enUtf16(chemin);
    std::ofstream f(std::filesystem::path(std::wstring(u16.begin(), u16.end())),
                    std::ios::binary | std::ios::trunc);
    return static_cast<bool>(f.write(octets.data(), static_cast<std::streamsize>(octets.size())));
}

// Wine's own tool, which scripts/prefixe.sh copies beside this stand-in under another name.
// Its standard handles are NUL: what it starts at its first call (Wine's desktop process)
// would otherwise hold the caller's output pipe open long after it ended.
DWORD lancerSchtasksDeWine() {
    std::wstring ligne = GetCommandLineW();
    SECURITY_ATTRIBUTES heritable{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    HANDLE nul =
        CreateFileW(L"NUL", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                    &heritable, OPEN_EXISTING, 0, nullptr);
    STARTUPINFOW demarrage{};
    demarrage.cb = sizeof(demarrage);
    demarrage.dwFlags = STARTF_USESTDHANDLES;
    demarrage.hStdInput = demarrage.hStdOutput = demarrage.hStdError = nul;
    PROCESS_INFORMATION infos{};
    wchar_t systeme[MAX_PATH];
    GetSystemDirectoryW(systeme, MAX_PATH);
    const std::wstring programme = std::wstring(systeme) + L"\\schtasks-wine.exe";
    if (!CreateProcessW(programme.c_str(), ligne.data(), nullptr, nullptr, TRUE, 0, nullptr,
                        nullptr, &demarrage, &infos)) {
        CloseHandle(nul);
        return 1;
    }
    CloseHandle(nul);
    WaitForSingleObject(infos.hProcess, 60000);
    DWORD code = 1;
    GetExitCodeProcess(infos.hProcess, &code);
    CloseHandle(infos.hThread);
    CloseHandle(infos.hProcess);
    return code;
}
}  // namespace

int main() {
    const auto arguments = argumentsUtf8();
    const DWORD code = lancerSchtasksDeWine();
    if (code != 0 || arguments.empty() || minuscules(arguments[0]) != "/create") {
        return static_cast<int>(code);
    }
    std::string nom, xml;
    for (std::size_t i = 1; i + 1 < arguments.size(); ++i) {
        const auto option = minuscules(arguments[i]);
        if (option == "/tn") nom = arguments[i + 1];
        if (option == "/xml") xml = arguments[i + 1];
    }
    wchar_t systeme[MAX_PATH];
    GetSystemDirectoryW(systeme, MAX_PATH);
    const std::wstring systemeW(systeme);
    const std::string stockee =
        enUtf8(std::u16string(systemeW.begin(), systemeW.end())) + "\\tasks\\" + nom;
    const auto source = lireOctets(xml);
    const auto gardee = lireOctets(stockee);
    if (nom.empty() || !source || !gardee) return 0;
    const std::string marque = "\xEF\xBB\xBF";
    const auto complete = completerTacheWine(texteTache(*gardee), texteTache(*source));
    return ecrireOctets(stockee, marque + complete) ? 0 : 1;
}
