// A stand-in for the chat program: serves "\\.\pipe\discord-ipc-N" for one client at a time
// and records in a journal what it gets. Arguments: the index N, the journal, then one word
// per connection, a letter per frame received: n answers a small frame, g answers a frame of
// 1 MiB, m answers nothing and waits for the client to go. After its word a connection is
// answered with n until the client goes; after the last word the program ends.
// Journal lines: "<ms> pret", "<ms> connexion <k> client <pid> niveau <level or ?>",
// "<ms> trame <opcode> <payload>", "<ms> fin <k>".
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {
FILE* journal = nullptr;

void noter(const std::string& ligne) {
    std::fprintf(journal, "%llu %s\n", static_cast<unsigned long long>(GetTickCount64()),
                 ligne.c_str());
    std::fflush(journal);
}

bool lireTout(HANDLE tube, char* tampon, DWORD n) {
    for (DWORD fait = 0; fait < n;) {
        DWORD venus = 0;
        if (!ReadFile(tube, tampon + fait, n - fait, &venus, nullptr) || venus == 0) return false;
        fait += venus;
    }
    return true;
}

void ecrireTrame(HANDLE tube, std::uint32_t longueur) {
    std::string trame(8 + longueur, ' ');
    trame[0] = 1;
    for (int i = 0; i < 4; ++i) trame[4 + i] = static_cast<char>((longueur >> (8 * i)) & 0xFF);
    DWORD ecrits = 0;
    WriteFile(tube, trame.data(), static_cast<DWORD>(trame.size()), &ecrits, nullptr);
}

// The level the client allowed, when the system lets it be seen.
std::string niveau(HANDLE tube) {
    std::string vu = "?";
    if (!ImpersonateNamedPipeClient(tube)) return vu;
    HANDLE jeton = nullptr;
    if (OpenThreadToken(GetCurrentThread(), TOKEN_QUERY, TRUE, &jeton)) {
        SECURITY_IMPERSONATION_LEVEL n{};
        DWORD taille = 0;
        if (GetTokenInformation(jeton, TokenImpersonationLevel, &n, sizeof n, &taille)) {
            vu = std::to_string(static_cast<int>(n));
        }
        CloseHandle(jeton);
    }
    RevertToSelf();
    return vu;
}

// One frame received and recorded; false when the client went.
bool recevoir(HANDLE tube) {
    char entete[8];
    if (!lireTout(tube, entete, 8)) return false;
    std::uint32_t mots[2] = {};
    for (int m = 0; m < 2; ++m) {
        for (int i = 3; i >= 0; --i) {
            mots[m] = (mots[m] << 8) | static_cast<unsigned char>(entete[4 * m + i]);
        }
    }
    std::string charge(mots[1], '\0');
    if (!lireTout(tube, charge.data(), mots[1])) return false;
    noter("trame " + std::to_string(mots[0]) + " " + charge);
    return true;
}
}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) return 2;
    journal = std::fopen(argv[2], "ab");
    if (!journal) return 2;
    const std::string nom = std::string("\\\\.\\pipe\\discord-ipc-") + argv[1];
    HANDLE tube = CreateNamedPipeA(nom.c_str(), PIPE_ACCESS_DUPLEX,
                                   PIPE_TYPE_BYTE | PIPE_READMODE_BYTE | PIPE_WAIT, 1, 65536, 65536,
                                   0, nullptr);
    if (tube == INVALID_HANDLE_VALUE) return 1;
    noter("pret");
    for (int k = 3; k < argc; ++k) {
        if (!ConnectNamedPipe(tube, nullptr) && GetLastError() != ERROR_PIPE_CONNECTED) return 1;
        ULONG client = 0;
        GetNamedPipeClientProcessId(tube, &client);
        const std::string mot = argv[k];
        bool premiere = true;
        for (std::size_t i = 0;; ++i) {
            if (!recevoir(tube)) break;
            if (premiere) {
                noter("connexion " + std::to_string(k - 2) + " client " + std::to_string(client) +
                      " niveau " + niveau(tube));
                premiere = false;
            }
            const char lettre = i < mot.size() ? mot[i] : 'n';
            if (lettre == 'g') ecrireTrame(tube, 1U << 20);
            if (lettre == 'n') ecrireTrame(tube, 2);
        }
        noter("fin " + std::to_string(k - 2));
        DisconnectNamedPipe(tube);
    }
    CloseHandle(tube);
    return 0;
}
