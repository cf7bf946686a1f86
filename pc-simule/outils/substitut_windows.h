#pragma once
// The whole main of a stand-in tool under Wine: its arguments as UTF-8, the shared simulation,
// the answer on standard output as raw bytes, the tool's exit code.
#include "core/utf.h"
#include "substitut.h"

#include <windows.h>

#include <fcntl.h>
#include <io.h>
#include <shellapi.h>

#include <cstdio>
#include <string>
#include <vector>

// Split by the same rules the program's quoting follows, without the program's own name.
inline std::vector<std::string> argumentsUtf8() {
    int nombre = 0;
    LPWSTR* liste = CommandLineToArgvW(GetCommandLineW(), &nombre);
    std::vector<std::string> arguments;
    for (int i = 1; liste && i < nombre; ++i) {
        const std::wstring argument(liste[i]);
        arguments.push_back(enUtf8(std::u16string(argument.begin(), argument.end())));
    }
    LocalFree(liste);
    return arguments;
}

inline int principalSubstitut(const std::string& outil, const EffetsOutil& effets = {}) {
    const auto reponse = executerSubstitut(cheminEtatSimule(), outil, argumentsUtf8(), effets);
    if (reponse.attenteMs > 0) Sleep(reponse.attenteMs);
    // The program reads the bytes as they come: no CR added in front of each LF.
    _setmode(_fileno(stdout), _O_BINARY);
    std::fwrite(reponse.sortie.data(), 1, reponse.sortie.size(), stdout);
    std::fflush(stdout);
    return static_cast<int>(reponse.code);
}
